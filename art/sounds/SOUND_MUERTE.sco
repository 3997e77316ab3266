; A death: the lantern pops and three sparks fall. They are too short to clash with any song's key.
#include "notation.sco"
$TEMPO(12'0)
i "Mixer" 0 0.25 2.5 0.45 0.55

i "Burst" 0 1 1
i "Play" 0 0.25 "Marimba" -5 0 "r:1 D6 A5 D5"
