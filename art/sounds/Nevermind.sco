; Level 1, Lantern River. D major, 133 1/3 bpm: a marimba skips over a plain four-to-the-floor,
; and a flute takes the chorus.
#include "notation.sco"
$TEMPO(27'0)
i "Mixer" 0 40 0.8 0.82 3

#define HOOK #"D5:3 A4 D5:2 Fs5 A5:4 Fs5:2 | B5:3 A5 Fs5:2 D5:4 r:2 Fs5 | G5:3 D5 B4:2 D5 G5:4 Fs5:2 | E5:3 Cs5 A4:2 E5:4 r"#
#define VERSE_A #"Fs5:2 Fs5 r E5 D5:4 A4 | Cs5:2 Cs5 r E5 Fs5:6 r:2 | G5:2 G5 r Fs5 D5:4 B4 | A4:2 B4 D5 E5 Fs5:6 r:2"#
#define VERSE_B #"G5:2 G5 r Fs5 E5:4 B4 | D5:2 D5 r Fs5 B5:6 A5:2 | G5:3 Fs5 D5:2 B4:4 D5 | E5:8 r"#
#define CHORUS_A #"B5:6 A5:2 G5:4 B5 | A5:6 E5:2 E5:4 Fs5:2 G5 | A5:6 Fs5:2 Cs6:4 A5 | B5:3 A5 Fs5:6 D5:2 Fs5"#
#define CHORUS_B #"G5:6 Fs5:2 E5:4 B5 | A5:6 E5:2 Cs6:4 A5:2 Cs6 | D6:3 A5 Fs5:2 A5:8 | r:8 D5:2 Fs5 G5 A5"#

#define CHORUS #
$IMPACT
i "Chords" 0 8 "G | A | Fsmi | Bmi | Emi7 | A | D | D"
i "Play" 0 4 "Flute"    0  0 $CHORUS_A
i "Play" 4 4 "Flute"    0  0 $CHORUS_B
i "Play" 0 8 "Marimba" -9  0 "1:2 3:1 4:2 3:1 2:2"
i "Play" 0 8 "Pad"      0  0 "*:16"
i "Play" 0 8 "Pluck"    0  0 "r:2 *"
i "Play" 0 8 "Bass"     0  0 "R:2 O R O R O:1 R V:2 O"
i "Beat" 0 8 "Kick"     0  0 "x..."
i "Beat" 0 8 "Clap"     0  0 ".... x..."
i "Beat" 0 8 "OpenHat"  0  0 "..x."
i "Beat" 0 8 "Shaker"   0  0 "xoxo"
i "Beat" 7 1 "Tom"     -2  0 ".... .... 3.33 2.11"
#

$SECTION(1) ; intro
i "Chords" 0 4 "D | Bmi | G | A"
i "Play" 0 4 "Marimba"  0  0 $HOOK
i "Play" 0 4 "Pad"     -4  0 "*:16"
i "Play" 0 4 "Bass"    -1  0 "R:3 R r:2 r R V O"
i "Beat" 0 4 "Kick"    -1  0 "x..."
i "Beat" 0 4 "Woodblock" 0 0 ".... x..."
i "Beat" 0 4 "Shaker"   0  0 "o.xo"
i "Beat" 3 1 "Conga"    2  0 ".... .... ..33 2.1."

$SECTION(5) ; verse
i "Crash" 0 1 0.6
i "Chords" 0 8 "D | Fsmi | G | D | Emi7 | Bmi | G | A"
i "Play" 0 4 "Marimba"  0  0 $VERSE_A
i "Play" 4 4 "Marimba"  0  0 $VERSE_B
i "Play" 0 8 "Bell"    -7  0 "r:16 | r:10 A5:2 Cs6:4 | r:16 | r:10 A5:2 D6:4 | r:16 | r | r | r:6 A5:2 B5 Cs6 E6:4"
i "Play" 0 8 "Pluck"   -1  0 "r:2 * r * r:3 *:1 r:2 *"
i "Play" 4 4 "Pad"     -3  0 "*:16"
i "Play" 0 8 "Bass"     0  0 "R:3 R r:2 r R V O"
i "Beat" 0 8 "Kick"     0  0 "x..."
i "Beat" 0 8 "Clap"    -2  0 ".... x..."
i "Beat" 0 8 "Hat"      0  0 "..x."
i "Beat" 0 8 "Shaker"  -1  0 "o.xo"
i "Beat" 4 4 "Conga"   -2  0 "...3 ..2. ...3 .21."
i "Beat" 7 1 "Snare"   -4  0 ".... .... ..o. x.xx"

$SECTION(13) ; build
i "Crash" 0 1 0.6
i "Riser" 0 4 1
i "Chords" 0 4 "Emi7 | Fsmi | G | Asus4 A"
i "Play" 0 4 "Marimba"  0  0 "B4:2 E5 G5:4 B4:2 E5 G5:4 | Cs5:2 Fs5 A5:4 Cs5:2 Fs5 A5:4 | D5:2 G5 B5 G5 D5 G5 B5 G5 | A5:2 D6 A5 D6 Cs6:4 r"
i "Play" 0 4 "Pad"      0  0 "*:16"
i "Play" 0 3.75 "Bass" -1  0 "R:2"
i "Beat" 0 3.75 "Kick" -1  0 "x..."
i "Beat" 0 4 "Shaker"   0  0 "xoxo"
i "Beat" 0 4 "Snare"   -3 12 "x... x... x... x... x... x... x... x... x.x. x.x. x.x. x.x. xxxx xxxx xxxx x..."

$SECTION(17) ; chorus
$CHORUS

$SECTION(25) ; calm
i "Crash" 0 1 0.5
i "Riser" 2 2 0.9
i "Chords" 0 4 "G | Fsmi7 | Emi7 | Asus4 A"
i "Play" 0 4 "Bell"    -2  0 "B5:3 G5 B5:2 D6:8 | Cs6:3 A5 Fs5:2 A5:8 | B5:3 G5 E5:2 G5:4 B5 | A5:8 E5:2 Fs5 G5 A5"
i "Play" 0 4 "Kalimba" -8  0 "1:2 2 3 4 5 4 3 2"
i "Play" 0 4 "Pad"     -2  0 "*:8"
i "Play" 0 4 "Bass"    -5  0 "R:14 r:2"
i "Beat" 0 4 "Kick"    -5  0 "x... ...."
i "Beat" 0 4 "Woodblock" -1 0 ".... x..."
i "Beat" 0 4 "Shaker"  -2  0 "o.x."
i "Beat" 3 1 "Snare"   -3 10 "x.x. x.x. xxxx xxxx"

$SECTION(29) ; second chorus
$CHORUS
i "Play" 0 8 "Bell"    -7  0 "r:4 D6 B5 G6 | r E6 Cs6 A5 | r Cs6 A5 Fs6 | r D6 B5 Fs6 | r E6 B5 G6 | r E6 A6 E6 | Fs6:8 r:2 E6 D6 A5 | D6:16"
i "Play" 0 4 "Glow"   -10 -1 $CHORUS_A
i "Play" 4 3 "Glow"   -10 -1 $CHORUS_B
i "Beat" 0 7 "Conga"    0  0 "...3 ..2. ...3 .21."

$SECTION(37) ; finale
$IMPACT
i "Riser" 2 2 0.8
i "Chords" 0 5 "D | Bmi | G | A | D"
i "Play" 0 4 "Marimba"  0  0 $HOOK
i "Play" 0 4 "Bell"    -8  1 $HOOK
i "Play" 0 4 "Flute"   -4  0 "A5:16 | B5 | D6 | Cs6:8 A5:2 B5 Cs6:4"
i "Play" 0 4 "Pad"      0  0 "*:16"
i "Play" 0 4 "Pluck"    0  0 "r:2 *"
i "Play" 0 4 "Bass"     0  0 "R:2 O R O R O:1 R V:2 O"
i "Beat" 0 4 "Kick"     0  0 "x..."
i "Beat" 0 4 "Clap"     0  0 ".... x..."
i "Beat" 0 4 "OpenHat"  0  0 "..x."
i "Beat" 0 4 "Shaker"   0  0 "xoxo"
i "Beat" 0 3 "Conga"    0  0 "...3 ..2. ...3 .21."
i "Beat" 3 1 "Tom"     -1  4 "3..3 ..3. 2.22 1111"

$SECTION(41) ; last chord
$IMPACT
i "Kick" 0 1 1
i "Play" 0 0.75 "Flute" -2 0 "D6:12"
i "Play" 0 1 "Marimba" -5  1 "*:16"
i "Play" 0 1 "Bell"    -7  0 "D5:1 Fs5 A5 D6 Fs6 A6:11"
i "Play" 0 1 "Pad"      0  0 "*:16"
i "Play" 0 0.5 "Bass"  -1  0 "R:8"
