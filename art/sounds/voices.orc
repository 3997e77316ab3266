; The pitched instruments. Their levels are set so that 0 dB in a score is each one's usual place
; in the mix: in front for the struck, plucked and blown ones, behind for the chords.

giCosine ftgen 0, 0, 16384, 11, 1
giFluteWave ftgen 0, 0, 16384, 10, 1, 0.36, 0.17, 0.06, 0.03, 0.01
giPipeWave ftgen 0, 0, 16384, 10, 1, 0.05, 0.3, 0.02, 0.09, 0, 0.025

; ---- Struck and plucked

instr Marimba
  iHertz = mtof:i(p5)
  iSeconds = 0.95 * sqrt(440 / iHertz)
  aEdge = Ring(iSeconds)
  aBar = Partial(1, iHertz, iSeconds * 1.2) + Partial(0.12, iHertz * 2, iSeconds / 2)
  aBar += Partial(0.42, iHertz * 4, iSeconds / 3.5) + Partial(0.1, iHertz * 9.9, iSeconds / 12)
  aMallet = 0.5 * NoiseBand(600, 3000) * Decay(0.02)
  Send (aBar + aMallet) * aEdge * 0.22, KeyPan(0), 0.2, 0.13, 0.1
endin

instr Kalimba
  iHertz = mtof:i(p5)
  aEdge = Ring(1)
  aTine = Partial(1, iHertz, 1.2) + Partial(0.22, iHertz * 2, 0.5) + Partial(0.1, iHertz * 3, 0.3)
  aTine += Partial(0.22, iHertz * 6.27, 0.09)
  aThumb = 0.5 * NoiseBand(200, 1200) * Decay(0.03)
  Send (aTine + aThumb) * aEdge * 0.17, KeyPan(-0.1), 0.26, 0.18, 0.15
endin

; A small glass bell. Its doubled fundamental beats slowly.
instr Bell
  iHertz = mtof:i(p5)
  iSeconds = limit:i(0.7 + 2.2 * p3, 0.9, 2.8)
  aEdge = Ring(iSeconds)
  aGlass = Partial(0.75, iHertz, iSeconds * 1.1) + Partial(0.25, iHertz + 1.7, iSeconds)
  aGlass += Partial(0.36, iHertz * 2, iSeconds / 1.6) + Partial(0.16, iHertz * 3.01, iSeconds / 3)
  aGlass += Partial(0.14, iHertz * 5.43, 0.2) + Partial(0.06, iHertz * 8.9, 0.07)
  Send aGlass * aEdge * 0.17, KeyPan(0.05), 0.38, 0.24, 0.15
endin

; A steel pan: the overtones bloom just after the stroke.
instr Pan
  iHertz = mtof:i(p5)
  iSeconds = limit:i(0.5 + p3, 0.6, 1.6)
  aEdge = Ring(iSeconds)
  aBloom = Partial(0.75, iHertz * 2.003, iSeconds * 0.8) + Partial(0.32, iHertz * 2.996, iSeconds / 2)
  aBloom += Partial(0.16, iHertz * 4.02, iSeconds / 3)
  aSteel = Partial(1, iHertz, iSeconds * 1.1) + aBloom * (1 - 0.8 * Decay(0.08))
  aStick = Partial(0.25, iHertz * 1.41, 0.06) + 0.4 * NoiseBand(800, 4000) * Decay(0.02)
  Send (aSteel + aStick) * aEdge * 0.19, KeyPan(0), 0.22, 0.12, 0.1
endin

; A string plucked near its bridge: the upper harmonics die first.
instr Koto
  iHertz = mtof:i(p5)
  iSeconds = limit:i(0.35 + 1.8 * p3, 0.5, 2.4)
  aEdge = Ring(iSeconds)
  kBrightness = 0.4 + 0.42 * expon:k(1, 0.3, 0.25)
  aString = gbuzz(1, Sung(-0.15, 0.1), int(11000 / iHertz), 1, kBrightness, giCosine)
  aString -= delay(aString, 0.22 / iHertz)
  aPick = 0.4 * NoiseBand(1500, 5000) * Decay(0.015)
  Send (aString * Decay(iSeconds * 1.3) + aPick) * aEdge * 0.3, KeyPan(0.1), 0.24, 0.17, 0.1
endin

; ---- Blown and sustained

instr Flute
  aEnvelope = Hold(0.03, 0.14)
  kHertz = Sung(0.5, 0.16)
  aBreath = butterbp(NoiseBand(500, 6000), kHertz * 2, kHertz) * (0.14 + 0.8 * Decay(0.15))
  aTone = oscili:a(1, kHertz, giFluteWave) * linseg:a(1, 0.15, 0.82, 0.5, 0.9)
  Send (aTone + aBreath) * aEnvelope * 0.13, -0.05, 0.32, 0.16, 0.15
endin

; Stopped bamboo pipes: odd harmonics, and a hard puff at the start.
instr Pipes
  aEnvelope = Hold(0.018, 0.12)
  kHertz = Sung(0.9, 0.2)
  aNoise = NoiseBand(600, 7000)
  aBreath = (butterbp(aNoise, kHertz * 3, kHertz / 2) + 0.15 * aNoise) * (0.25 + 2 * Decay(0.16))
  aTone = oscili:a(1, kHertz, giPipeWave) * linseg:a(1, 0.2, 0.75)
  Send (aTone + aBreath) * aEnvelope * 0.125, 0.05, 0.36, 0.2, 0.15
endin

; A hollow, gliding pulse wave.
instr Glow
  aEnvelope = Hold(0.008, 0.1)
  kHertz = Sung(1.2, 0.2)
  aPulse = vco2(1, kHertz, 2, 0.42 + oscili:k(0.07, 1.3)) + oscili:a(0.4, kHertz / 2)
  aTone = butterhp(zdf_2pole(aPulse, 2200 + 3200 * Decay(0.6), 0.9), 150)
  Send aTone * aEnvelope * 0.085, 0, 0.24, 0.24, 0.2
endin

; A wide stack of sawtooths.
instr Blaze
  aEnvelope = Hold(0.006, 0.12) * 0.085
  kHertz = Sung(0.3, 0.14)
  aCentre = 1.3 * Saw(kHertz)
  aLeft = aCentre + 0.6 * (Saw(kHertz * 0.9935) + Saw(kHertz * 1.003))
  aRight = aCentre + 0.6 * (Saw(kHertz * 1.0065) + Saw(kHertz * 0.997))
  aCutoff = 3200 + 4000 * Decay(0.7)
  SendStereo zdf_2pole(aLeft, aCutoff, 0.7) * aEnvelope,
             zdf_2pole(aRight, aCutoff, 0.7) * aEnvelope, 0.24, 0.18, 0.25
endin

; ---- Chords

instr Pad
  aEnvelope = Hold(0.12, 0.4) * 0.034
  iHertz = mtof:i(p5)
  kCutoff = 1500 + oscili:k(400, 0.35)
  aLeft = zdf_2pole(Saw(iHertz * 0.996) + 0.7 * Saw(iHertz * 1.002) + 0.35 * Saw(iHertz * 2.003), kCutoff, 0.6)
  aRight = zdf_2pole(Saw(iHertz * 1.004) + 0.7 * Saw(iHertz * 0.998) + 0.35 * Saw(iHertz * 1.997), kCutoff, 0.6)
  SendStereo aLeft * aEnvelope, aRight * aEnvelope, 0.4, 0, 0.65
endin

; A synthetic pluck, for off-beat chords and arpeggios.
instr Pluck
  aEnvelope = Hold(0.003, 0.12) * Decay(1.1) * 0.065
  iHertz = mtof:i(p5)
  aCutoff = iHertz * 1.6 + 4500 * Decay(0.4)
  aCentre = vco2(0.5, iHertz, 10)
  SendStereo zdf_2pole(aCentre + Saw(iHertz * 0.996), aCutoff, 0.9) * aEnvelope,
             zdf_2pole(aCentre + Saw(iHertz * 1.004), aCutoff, 0.9) * aEnvelope, 0.22, 0.16, 0.4
endin

; An electric piano, swaying between the speakers.
instr Keys
  aEnvelope = Hold(0.004, 0.25) * Decay(5) * 0.055
  iHertz = mtof:i(p5)
  aTine = foscili(1, iHertz, 1, 1.0005, 0.5 + expon:k(1.3, 0.5, 0.3), -1) + Partial(0.08, iHertz * 7, 0.15)
  aTone = butterhp(aTine, 80) * aEnvelope
  aSway = oscili:a(0.3, 2.4)
  SendStereo aTone * (1 + aSway), aTone * (1 - aSway), 0.3, 0.06, 0.3
endin

; ---- Basses. Each has enough overtones to be heard on a small speaker.

instr Bass
  aEnvelope = Hold(0.004, 0.04) * (0.7 + 0.3 * Decay(0.5))
  iHertz = mtof:i(p5)
  aString = zdf_2pole(vco2(1, iHertz), 380 + 1500 * Decay(0.35), 1.1)
  Send tanh(1.3 * aString + oscili:a(0.35, iHertz)) * aEnvelope * 0.2, 0, 0, 0, 0.7
endin

; A hollow log, struck.
instr LogBass
  aEnvelope = Hold(0.003, 0.06) * (0.45 + 0.55 * Decay(0.8))
  aWood = foscili(1, Sung(-1.5, 0), 1, 2, 0.7 + expon:k(3, 0.15, 0.4), -1)
  Send tanh(1.4 * aWood) * aEnvelope * 0.2, 0, 0.02, 0, 0.6
endin

; Two sawtooths grinding above a steady sine.
instr Growl
  aEnvelope = Hold(0.005, 0.04)
  iHertz = mtof:i(p5)
  aGrind = tanh(1.5 * (Saw(iHertz * 0.993) + Saw(iHertz * 1.007)))
  aGrind = butterhp(zdf_2pole(aGrind, 650 + 1700 * Decay(0.5), 1.2), iHertz * 2)
  Send (oscili:a(1, iHertz) + 0.9 * aGrind) * aEnvelope * 0.125, 0, 0, 0, 0.75
endin
