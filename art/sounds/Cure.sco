; Level 3, Glowworm Grotto. E minor, 144 bpm: glass bells drip over a broken beat in a large, wet
; room, and the chorus zigzags like the wave.
#include "notation.sco"
$TEMPO(25'0)
i "Mixer" 0 44 1.1 0.88 3

#define HOOK #"E5:2 B5 G5 B5:1 E6:3 B5:2 G5 Fs5 | E5:2 B5 G5 B5:1 C6:3 B5:2 G5:4 | E5:2 A5 E5 A5:1 C6:3 B5:2 A5 G5 | Fs5:3 B5 Fs5:2 Ds5:4 B4"#
#define VERSE_A #"B5:1 B5 r:2 G5 E5 r B5 A5 G5 | B5:1 B5 r:2 G5 D5:6 r:4 | A5:1 A5 r:2 Fs5 D5 r A5 G5 Fs5 | E5:3 A5 C6:6 r:4"#
#define VERSE_B #"B5:1 B5 r:2 G5 E5 r B5 A5 G5 | B5:1 B5 r:2 D6 G6:6 Fs6:2 D6 | E6:3 C6 G5:2 Fs5:3 A5 D6:2 | B5:8 Gs5:4 r"#
#define CHORUS_A #"E5:2 A5 E5 C6:6 B5:2 A5 | Fs5:4 A5:2 D5:6 r:2 Fs5 | D5:2 G5 D5 B5:6 A5:2 G5 | E5:4 G5:2 C5:6 r:2 E5"#
#define CHORUS_B #"E5:2 A5 C6 E6:6 D6:2 C6 | B5:4 Fs5:2 Ds6:6 B5:2 Fs5 | G5:4 B5:2 E6:10 | r:4 B5:2 A5 G5 Fs5 E5 D5"#

#define DRIVE(BARS) #
i "Play" 0 $BARS "Pad"     0  0 "*:16"
i "Play" 0 $BARS "Pluck"   2  0 "1:1 3 5 2 4 6 3 5"
i "Play" 0 $BARS "Growl"   0  0 "R:3 R O:2 R:3 R O:2"
i "Beat" 0 $BARS "Kick"    0  0 "x..."
i "Beat" 0 $BARS "Snare"  -1  0 ".... x..o .o.. x..."
i "Beat" 0 $BARS "Clap"   -3  0 ".... x..."
i "Beat" 0 $BARS "OpenHat" 0  0 "..x."
i "Beat" 0 $BARS "Hat"     0  0 "xo.o"
#

#define CHORUS #
$IMPACT
$DRIVE(8)
i "Chords" 0 8 "Ami | D | G | C | Ami | B | Emi | Emi"
i "Play" 0 4 "Glow"     0  0 $CHORUS_A
i "Play" 4 4 "Glow"     0  0 $CHORUS_B
i "Beat" 7 1 "Tom"     -1  0 ".... .... 33.2 2.11"
#

$SECTION(1) ; intro
i "Chords" 0 4 "Emi | C | Ami | B"
i "Play" 0 4 "Bell"     0  0 $HOOK
i "Play" 0 4 "Pad"     -3  0 "*:16"
i "Play" 0 4 "Growl"   -2  0 "R:6 r:4 R O:2"
i "Beat" 0 4 "Kick"     0  0 "x... .... x.o. ...."
i "Beat" 0 4 "Snare"   -4  0 ".... x..."
i "Beat" 0 4 "Hat"     -1  0 "x.o."
i "Beat" 0 4 "Woodblock" -3 0 "...o ..x. .... ..o."
i "Beat" 3 1 "Snare"   -4  0 ".... .... ..o. .oxx"

$SECTION(5) ; verse
i "Crash" 0 1 0.6
i "Riser" 6 2 1
i "Chords" 0 8 "Emi | G | D | Ami | Emi | G | C D | Esus4 E"
i "Play" 0 4 "Kalimba"  1  0 $VERSE_A
i "Play" 4 4 "Kalimba"  1  0 $VERSE_B
i "Play" 0 8 "Glow"    -7  0 "r:16 | r:10 G4:2 A4 B4 | A4:8 r | r:10 E5:2 D5 C5 | B4:16 | D5 | E5:8 Fs5 | E5:12 r:4"
i "Play" 0 8 "Pluck"   -1  0 "r:2 *:1 r:2 *:1 r:4 *:1 r:2 *:1 r:2"
i "Play" 0 8 "Pad"     -4  0 "*:8"
i "Play" 0 8 "Growl"    0  0 "R:3 R:2 r:1 O:2 R R:3 r:1 V:2"
i "Beat" 0 8 "Kick"     0  0 "x... .... x.x. .... x... ..x. x... ...."
i "Beat" 0 7 "Snare"   -1  0 ".... x..o .o.. x... .... x... .o.. x..o"
i "Beat" 0 8 "Hat"      0  0 "x.xo x.x. xox. x.xo"
i "Beat" 4 4 "Shaker"   0  0 "ooxo"
i "Beat" 7 1 "Snare"   -1  6 ".... x..o x.xx xx=="

$SECTION(13) ; chorus
$CHORUS

$SECTION(21) ; breakdown: the tune jumps between octaves as the player does between portals
i "Crash" 0 1 0.6
i "Chords" 0 8 "Cmaj7 | Cmaj7 | Emi7 | Emi7 | Fmaj7 | Fmaj7 | Bsus4 | B"
i "Play" 0 4 "Bell"    -1  0 "G4:3 G5 E6:6 B5:4 | E5:3 E6 G6:10 | B4:3 B5 G6:6 D6:4 | G5:3 D6 B5:10"
i "Play" 4 4 "Bell"    -1  0 "A4:3 A5 E6:6 C6:4 | E5:3 E6 A6:10 | B4:3 B5 Fs6:6 E6:4 | Ds6:6 B5 Fs5:4"
i "Play" 0 8 "Marimba" -9  0 "r:2 1 3 r:1 2 r:2 4 3 2"
i "Play" 0 8 "Pad"      0  0 "*:16"
i "Play" 0 8 "Bass"    -3  0 "R:9 r:1 R:4 r:2"
i "Beat" 0 8 "Kick"    -2  0 "x... .... ..o. ...."
i "Beat" 0 8 "Clap"    -3  0 ".... .... x... ...."
i "Beat" 0 8 "Woodblock" -3 0 ".... x..o .... x.o."
i "Beat" 0 8 "Shaker"  -1  0 "x.o."
i "Beat" 4 4 "Conga"   -2  0 "1..2 ..3. ...2 .33."

$SECTION(29) ; build
i "Crash" 0 1 0.6
i "Riser" 0 4 1.1
i "Chords" 0 4 "C | D | Esus4 | E"
i "Play" 0 4 "Glow"    -2  0 "C5:2 E5 C5 G5:6 r:4 | D5:2 Fs5 D5 A5:6 r:4 | E5:2 A5 E5 B5 E5 A5 E5 B5 | Gs5:2 B5 Gs5 B5 E6:4 r"
i "Play" 0 4 "Pluck"    0  0 "1:1 3 5 2 4 6 3 5"
i "Play" 0 4 "Pad"      0  0 "*:16"
i "Play" 0 3.75 "Growl" -2 0 "R:2"
i "Beat" 0 3.75 "Kick" -1  0 "x..."
i "Beat" 0 4 "Snare"   -2 12 "x... x... x... x... x.x. x.x. x.x. x.x. xxxx xxxx xxxx xxxx xxxx xxxx ==== x..."

$SECTION(33) ; second chorus
$CHORUS
i "Play" 0 4 "Blaze"   -8 -1 $CHORUS_A
i "Play" 4 4 "Blaze"   -8 -1 $CHORUS_B
i "Play" 0 8 "Bell"    -6  0 "E6:16 | r:8 A6:2 Fs6 D6:4 | D6:16 | r:8 G6:2 E6 C6:4 | A6:16 | Fs6 | r:8 B6:2 G6 E6:4 | B5:16"
i "Beat" 0 8 "Shaker"   0  0 "ooxo"

$SECTION(41) ; finale
$IMPACT
$DRIVE(4)
i "Riser" 2 2 0.8
i "Chords" 0 5 "Emi | C | Ami | B | Emi"
i "Play" 0 4 "Bell"     0  0 $HOOK
i "Play" 0 4 "Glow"    -4 -1 $HOOK
i "Beat" 0 4 "Shaker"   0  0 "ooxo"
i "Beat" 3 1 "Tom"     -1  4 "3..3 ..3. 2.22 1111"

$SECTION(45) ; last chord
$IMPACT
i "Kick" 0 1 1
i "Play" 0 0.75 "Glow" -2  0 "E5:12"
i "Play" 0 1 "Bell"    -5  0 "E5:1 G5 B5 E6 Fs6 B6:11"
i "Play" 0 1 "Pad"      1  0 "*:16"
i "Play" 0 0.5 "Growl" -1  0 "R:8"
