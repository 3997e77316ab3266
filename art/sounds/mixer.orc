; Echo, reverb and the limiter.

#define CEILING #0.78# ; leaves room for the peaks that Vorbis adds
#define LOOKAHEAD #4#  ; control blocks: 2 ms

; Dotted-eighth repeats that cross from left to right and darken as they go.
opcode Echo, aa, a
  aInput xin
  aRight init 0
  aLeft = delay(butterlp(butterhp(aInput + 0.5 * aRight, 300), 3800), 3 * giStepSeconds)
  aRight = delay(0.65 * aLeft, 3 * giStepSeconds)
  xout aLeft, aRight
endop

; Delays the sound just long enough to turn it down smoothly before a peak arrives.
opcode Limit, aa, aa
  aLeft, aRight xin
  kNeeded[] init $LOOKAHEAD
  kHeld[] init $LOOKAHEAD
  kCut init 0
  kSlot init 0
  kPeak = max_k(maxabs(aLeft, aRight), 1, 1)
  kNeeded[kSlot] = 1 - $CEILING / max(kPeak, $CEILING)
  kCut = max(maxarray(kNeeded), kCut * exp(-1 / (0.06 * kr)))
  kHeld[kSlot] = kCut
  kSlot = (kSlot + 1) % $LOOKAHEAD
  aGain = 1 - interp(sumarray(kHeld) / $LOOKAHEAD)
  xout delay(aLeft, $LOOKAHEAD / kr) * aGain, delay(aRight, $LOOKAHEAD / kr) * aGain
endop

; Lasts as long as the music. p4: decibels, p5: the room's size, from 0 to 1, p6: seconds added
; for the last notes to ring out.
instr Mixer
  aFade = linseg:a(1, p3 + p6 / 2, 1, p6 / 2 - 0.001, 0)
  p3 += p6
  event_i "e", 0, p3
  aEchoLeft, aEchoRight Echo gaEcho
  aRoomLeft, aRoomRight reverbsc butterhp(gaReverb[0] + 0.3 * aEchoLeft, 250),
                                 butterhp(gaReverb[1] + 0.3 * aEchoRight, 250), p5, 7000, sr, 0.4
  aWet = 1 - 0.4 * gaDuck
  aLeft = butterhp(gaDry[0] + (aEchoLeft + 0.85 * aRoomLeft) * aWet, 28)
  aRight = butterhp(gaDry[1] + (aEchoRight + 0.85 * aRoomRight) * aWet, 28)
  aLeft, aRight Limit aLeft * ampdb(p4), aRight * ampdb(p4)
  outs aLeft * aFade, aRight * aFade

  aSilence = 0
  gaDry[0] = aSilence
  gaDry[1] = aSilence
  gaReverb[0] = aSilence
  gaReverb[1] = aSilence
  clear gaEcho, gaDuck
endin
