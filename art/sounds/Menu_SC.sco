; The menus. F major, 112.5 bpm, lightly swung: a kalimba strolls, and a flute joins it.
; It loops: the last bar leads back to the first.
#include "notation.sco"
$TEMPO(32'0.22)
i "Mixer" 0 24 3.1 0.84 4

#define TUNE_A #"A5:2 C6 r A5:1 G5 F5:3 G5:1 A5:4 | G5:2 E5 r C5 E5:6 r:2 | F5:2 A5 r F5:1 E5 D5:3 F5:1 Bb5:4 | A5:2 G5 r E5 G5:6 r:2"#
#define TUNE_B #"A5:2 C6 r A5:1 G5 F5:3 A5:1 D6:4 | C6:2 A5 r F5 A5:6 r:2 | Bb5:3 A5:1 G5:2 D5 E5:3 G5:1 C6:2 E5 | F5:10 r:6"#

#define STROLL #
i "Play" 0 8 "Keys"     0  0 "*:3 r *:2 *:5 r:1 *:2"
i "Play" 0 8 "Bass"    -1  0 "R:3 r R:2 R:3 r:1 V:2 O:1 r"
i "Beat" 0 8 "Kick"    -2  0 "x... ..o. x... ...."
i "Beat" 0 8 "Woodblock" -1 0 ".... x... .... x..o"
i "Beat" 0 8 "Shaker"   0  0 "x.xo"
i "Beat" 7 1 "Conga"    1  0 ".... .... .3.3 2.1."
#

#define THEME #
$STROLL
i "Chords" 0 8 "F | Ami7 | Bb | C | F | Dmi7 | Gmi7 C | F"
i "Play" 0 4 "Kalimba"  1  0 $TUNE_A
i "Play" 4 4 "Kalimba"  1  0 $TUNE_B
#

$SECTION(1) ; theme
$THEME
i "Play" 0 8 "Pad"     -7  0 "*:8"
i "Play" 7 1 "Flute"   -3  0 "r:10 F5:2 G5 A5"

$SECTION(9) ; the flute's answer
$STROLL
i "Crash" 0 1 0.35
i "Chords" 0 8 "Bbmaj7 | C | Ami7 | Dmi7 | Gmi7 | Ami7 | Bb | Csus4 C"
i "Play" 0 4 "Flute"   -2  0 "D6:6 C6:2 A5:4 F5 | G5:6 A5:2 G5:4 E5 | C6:6 A5:2 G5:4 E5 | F5:3 G5:1 A5:8 r:4"
i "Play" 4 4 "Flute"   -2  0 "Bb5:6 A5:2 G5:4 D5 | E5:4 G5 C6:6 A5:2 | D6:6 C6:2 Bb5:4 F5 | G5:12 r:4"
i "Play" 0 8 "Marimba" -9  0 "1:2 3:1 4 r:2 3 5:3 4:1 3:2 2"
i "Play" 0 8 "Pad"     -3  0 "*:8"
i "Beat" 0 8 "Clap"    -6  0 ".... x..."
i "Beat" 0 7 "Conga"   -3  0 "..3. ...2 ..3. .1.."

$SECTION(17) ; theme, with company
$THEME
i "Play" 0 8 "Flute"   -8  0 "C5:12 A4:4 | G4:8 r:2 A4 C5 E5 | D5:12 Bb4:4 | C5:8 r:2 G4 Bb4 E5 | F5:8 C5 | D5:8 r:2 F5 E5 C5 | Bb4:8 G4 | A4:12 r:4"
i "Play" 0 8 "Bell"   -10  0 "r:16 | r:10 G6:2 E6:4 | r:16 | r:10 E6:2 C6:4 | r:16 | r:10 F6:2 D6:4 | r:16 | r:6 F6:2 C6 A5 G5:4"
i "Play" 0 8 "Pad"     -5  0 "*:8"
i "Beat" 0 8 "Clap"    -6  0 ".... x..."
i "Beat" 0 8 "Hat"     -3  0 "..x."
