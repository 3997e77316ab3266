; Drums and effects. Toms and congas come in three sizes: p5 is 0, 1 or 2, from low to high.

instr Kick
  aEdge = Ring(0.26)
  aHertz = 50 + 110 * Decay(0.16) + 260 * Decay(0.025)
  aBody = tanh(1.7 * oscili:a(Decay(0.55), aHertz))
  aBeater = NoiseBand(1500, 5000) * Decay(0.025)
  Send (aBody + 0.35 * aBeater) * aEdge * 0.33, 0, 0, 0, 0
  gaDuck = max(gaDuck, linseg:a(0, 0.004, 1, 0.045, 1, 0.15, 0))
endin

instr Snare
  aEdge = Ring(0.26)
  aShell = oscili:a(Decay(0.17), 185 + 70 * Decay(0.04)) + Partial(0.45, 335, 0.11)
  aWires = NoiseBand(1100, 7500) * Decay(0.3)
  Send tanh(0.8 * aShell + 1.7 * aWires) * aEdge * 0.28, 0, 0.16, 0, 0
endin

; Three hands, not quite together.
instr Clap
  aEdge = Ring(0.28)
  aHands = expseg:a(1, 0.009, 0.15, 0.001, 1, 0.009, 0.15, 0.001, 1, 0.26, 0.002)
  aShared = NoiseBand(850, 2600)
  aLevel = aHands * aEdge * 0.62
  SendStereo (aShared + 0.4 * NoiseBand(1400, 6000)) * aLevel,
             (aShared + 0.4 * NoiseBand(1400, 6000)) * aLevel, 0.25, 0, 0
endin

; Noise that rings at a few unrelated frequencies.
opcode Cymbal, a, i
  iLow xin
  aNoise = NoiseBand(iLow, 12000)
  xout aNoise + 1.5 * (butterbp(aNoise, 5310, 250) + butterbp(aNoise, 7420, 300) + butterbp(aNoise, 9130, 350))
endop

instr Hat
  aEdge = Ring(0.08)
  Send Cymbal(7000) * Decay(0.1) * aEdge * 0.15, 0.3, 0.04, 0, 0
endin

instr OpenHat
  aEdge = Ring(0.18)
  Send Cymbal(6500) * Decay(0.4) * aEdge * 0.09, 0.25, 0.08, 0, 0
endin

instr Shaker
  aEdge = Ring(0.09)
  Send NoiseBand(4500, 9000) * expseg:a(0.1, 0.012, 1, 0.078, 0.02) * aEdge * 0.12, -0.45, 0.08, 0, 0
endin

instr Crash
  aEdge = Ring(2.6)
  aLevel = Decay(3.4) * aEdge * 0.09
  SendStereo Cymbal(3200) * aLevel, Cymbal(3200) * aLevel, 0.2, 0, 0.2
endin

instr Woodblock
  aEdge = Ring(0.1)
  aWood = Partial(1, 830, 0.08) + Partial(0.5, 1370, 0.05) + NoiseBand(1500, 5000) * Decay(0.02)
  Send aWood * aEdge * 0.21, -0.3, 0.2, 0.05, 0
endin

; A drumhead: its pitch sags as the stroke dies.
opcode Membrane, a, iii
  iHertz, iSag, iSeconds xin
  aHertz = iHertz * (1 + iSag * Decay(iSeconds / 3))
  aHead = oscili:a(Decay(iSeconds), aHertz)
  aHead += oscili:a(0.45 * Decay(iSeconds / 2), aHertz * 1.59)
  aHead += oscili:a(0.3 * Decay(iSeconds / 3), aHertz * 2.3)
  xout aHead + 0.9 * NoiseBand(500, 3500) * Decay(0.05)
endop

instr Conga
  aEdge = Ring(0.22)
  Send Membrane(196 * 1.335 ^ p5, 0.12, 0.24) * aEdge * 0.12, 0.5 - 0.4 * p5, 0.12, 0, 0
endin

instr Tom
  aEdge = Ring(0.45)
  Send tanh(1.3 * Membrane(82 * 1.335 ^ p5, 0.5, 0.5)) * aEdge * 0.2, 0.3 * p5 - 0.3, 0.22, 0, 0.3
endin

; The low thud under a section's first beat.
instr Boom
  aEdge = Ring(1.4)
  aThud = oscili:a(Decay(1.6), 42 + 45 * Decay(0.8)) + 2 * NoiseBand(80, 700) * Decay(1.2)
  Send aThud * aEdge * 0.2, 0, 0.3, 0, 0.7
endin

; Wind that climbs for the note's whole length.
instr Riser
  kCentre = expon:k(350, p3, 7000)
  aLevel = transeg:a(0, p3 - 0.02, 1.5, 0.11, 0.019, 0, 0)
  SendStereo NoiseBand(kCentre * 0.7, kCentre * 1.3) * aLevel,
             NoiseBand(kCentre * 0.7, kCentre * 1.3) * aLevel, 0.4, 0, 0.35
endin

; A paper lantern bursting: the skin gives, the air leaves, the scraps flutter down.
instr Burst
  aEdge = Ring(0.5)
  aPop = oscili:a(Decay(0.16), 210 + 750 * Decay(0.07))
  aAir = oscili:a(0.8 * Decay(0.32), 62 + 90 * Decay(0.2))
  aTear = 1.8 * NoiseBand(500, expon:k(5000, 0.2, 1200)) * Decay(0.17)
  aBody = tanh(aPop + aAir + aTear)
  aFlutter = expseg:a(0.01, 0.04, 0.55, 0.46, 0.01)
  aLeft = NoiseBand(1200, 4200) * aFlutter * randi:a(1, 70, 0.3) ^ 2
  aRight = NoiseBand(1200, 4200) * aFlutter * randi:a(1, 83, 0.7) ^ 2
  SendStereo (aBody + aLeft) * aEdge * 0.5, (aBody + aRight) * aEdge * 0.5, 0.04, 0, 0
endin
