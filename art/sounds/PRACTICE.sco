; Practice. E flat major, 90 bpm: a steady pulse and a tune with room between its phrases, for
; hearing many times over. It loops: the last bar leads back to the first.
#include "notation.sco"
$TEMPO(40'0.14)
i "Mixer" 0 16 4.3 0.86 4

#define PULSE #
i "Play" 0 8 "Keys"     0  0 "*:6 *:2 *:7 r:1"
i "Play" 0 8 "Bass"    -3  0 "R:5 r:1 R:2 R:5 r:1 V:2"
i "Beat" 0 8 "Kick"    -3  0 "x... ...o x... ...."
i "Beat" 0 8 "Woodblock" -3 0 ".... x..."
i "Beat" 0 8 "Shaker"  -1  0 "x.oo x.o."
i "Beat" 7 1 "Conga"   -3  0 ".... .... ...3 .21."
#

$SECTION(1)
$PULSE
i "Chords" 0 8 "Ebmaj7 | Gmi7 | Abmaj7 | Bb | Cmi7 | Gmi7 | Abmaj7 | Bbsus4 Bb"
i "Play" 0 4 "Marimba" -1  0 "r:2 G4 Bb4 D5:4 Bb4:2 G5:4 | F5:6 D5:2 Bb4:8 | r:2 Ab4 C5 Eb5:4 C5:2 G5:4 | F5:12 r:4"
i "Play" 4 4 "Marimba" -1  0 "r:2 C5 Eb5 G5:4 Eb5:2 Bb5:4 | G5:6 F5:2 D5:8 | Eb5:4 C5:2 Eb5:4 G5:2 Eb5:4 | F5:8 D5"
i "Play" 0 8 "Bell"   -11  0 "r:16 | r:12 D6:4 | r:16 | r:6 Bb5:2 D6:4 F6"
i "Play" 0 8 "Pad"     -5  0 "*:8"

$SECTION(9)
$PULSE
i "Chords" 0 8 "Abmaj7 | Gmi7 | Fmi7 | Ebmaj7 | Abmaj7 | Gmi7 Cmi7 | Fmi7 | Bbsus4 Bb"
i "Play" 0 4 "Flute"   -4  0 "C5:4 Eb5 G5:8 | F5:6 D5:2 D5:6 r:2 | Ab4:4 C5 Eb5:8 | D5:6 Bb4:2 Bb4:6 r:2"
i "Play" 4 4 "Flute"   -4  0 "C5:4 Eb5 G5:6 Ab5:2 | Bb5:8 G5:6 Eb5:2 | F5:6 Eb5:2 C5:4 Eb5 | Bb4:12 r:4"
i "Play" 0 8 "Kalimba" -10 0 "1:2 3 4 3:1 5:3 4:2 3 2"
i "Play" 0 8 "Pad"     -4  0 "*:8"
i "Beat" 0 8 "Hat"     -5  0 "..x."
