; The orchestra that every sound shares. Instruments run in the order in which they are defined:
; the sequencer starts the notes, the kick ducks whatever follows it, and the mixer comes last.

sr = 44100
ksmps = 21 ; divides the 735 samples of a game frame, so lengths come out exact
nchnls = 2
0dbfs = 1

seed 1

#include "sequencer.orc"
#include "bus.orc"
#include "percussion.orc"
#include "voices.orc"
#include "mixer.orc"
