; What the instruments are built from, and how they reach the mixer.
; Every instrument takes its amplitude in p4 and its pitch in p5. An opcode has no p-fields of
; its own beyond p3, so it asks for these with p().

gaDry[] init 2
gaReverb[] init 2
gaEcho init 0
gaDuck init 0 ; rises to 1 under each kick

; Sends a stereo sound to the mixer. iDuck is how much of it gives way to the kick.
opcode SendStereo, 0, aaiii
  aLeft, aRight, iReverb, iEcho, iDuck xin
  aGain = p(4) * (1 - iDuck * gaDuck)
  aLeft *= aGain
  aRight *= aGain
  gaDry[0] = gaDry[0] + aLeft
  gaDry[1] = gaDry[1] + aRight
  gaReverb[0] = gaReverb[0] + aLeft * iReverb
  gaReverb[1] = gaReverb[1] + aRight * iReverb
  gaEcho += (aLeft + aRight) * iEcho / 2
endop

; The same for a mono sound. iPan runs from -1 (left) to 1 (right).
opcode Send, 0, aiiii
  aSound, iPan, iReverb, iEcho, iDuck xin
  SendStereo aSound * sqrt(1 - iPan), aSound * sqrt(1 + iPan), iReverb, iEcho, iDuck
endop

; Makes the note last iSeconds whatever its written length. Returns an envelope that only keeps
; its two ends from clicking.
opcode Ring, a, i
  iSeconds xin
  p3 = iSeconds
  xout linseg:a(0, 0.001, 1, iSeconds * 0.75 - 0.002, 1, iSeconds * 0.25, 0)
endop

; The envelope of a note that is held for its written length and then let go.
opcode Hold, a, ii
  iAttack, iRelease xin
  iHeld = max(p3 - 0.02, iAttack + 0.005)
  p3 = iHeld + iRelease
  xout transeg:a(0, iAttack, -1, 1, iHeld - iAttack, 0, 1, iRelease - 0.001, -4, 0)
endop

; Falls from 1 by 60 dB in iSeconds.
opcode Decay, a, i
  iSeconds xin
  xout expon:a(1, iSeconds, 0.001)
endop

; One dying partial of a struck body; silent if it would be too high to sample.
opcode Partial, a, iii
  iLevel, iHertz, iSeconds xin
  xout oscili:a(Decay(iSeconds) * (iHertz < 16000 ? iLevel : 0), iHertz)
endop

opcode NoiseBand, a, kk
  kLow, kHigh xin
  xout butterlp(butterhp(random:a(-1, 1), kLow), kHigh)
endop

; The note's frequency, scooped from iScoop semitones below, with a vibrato that only long notes reach.
opcode Sung, k, ii
  iScoop, iVibrato xin
  kDepth = linseg:k(0, 0.16, 0, 0.25, iVibrato)
  xout mtof:i(p(5)) * 2 ^ ((oscili:k(kDepth, 5.4) - expon:k(1, 0.09, 0.01) * iScoop) / 12)
endop

; A band-limited sawtooth that starts at a random phase, so that stacks of them do not flange.
opcode Saw, a, k
  kHertz xin
  xout vco2(1, kHertz, 0, 0.5, random:i(0, 1))
endop

; Spreads an instrument's notes from left to right like the keys of a keyboard.
opcode KeyPan, i, i
  iCentre xin
  xout limit:i(iCentre + (p(5) - 76) / 50, -0.7, 0.7)
endop
