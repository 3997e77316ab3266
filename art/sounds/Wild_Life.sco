; Level 4, Firefly Jungle. A dorian, 150 bpm: a steel pan over a carnival beat, congas and a
; log-drum bass.
#include "notation.sco"
$TEMPO(24'0)
i "Mixer" 0 48 0.4 0.8 3

#define HOOK #"A5:1 A5 r A5 r:2 G5 E5:3 G5 A5:2 | Fs5:3 D5 A4:2 r D5:1 E5 Fs5:2 D5 | A5:1 A5 r A5 r:2 G5 E5:3 A5 C6:2 | B5:3 G5 D5:2 E5:3 G5 B5:2"#
#define VERSE_A #"E5:10 D5:2 C5 E5 | D5:3 Fs5 A5:6 r:4 | G5:10 E5:2 D5 C5 | B4:3 D5 E5:6 r:4"#
#define VERSE_B #"G5:10 E5:2 G5 C6 | A5:10 Fs5:2 A5 D6 | B5:3 G5 E5:2 G5:3 B5 D6:2 | B5:8 r:2 D5 E5 Fs5"#
#define CHORUS_A #"G5:3 G5 E5:2 G5 C6:4 G5:2 | B5:3 B5 G5:2 D5:4 r:2 G5 | A5:3 A5 Fs5:2 A5 D6:4 B5:2 | C6:3 B5:1 A5:2 E5:6 r:2 E5"#
#define CHORUS_B #"G5:3 G5 E5:2 G5 C6:4 E6:2 | D6:3 D6 B5:2 G5:4 A5:2 B5 | A5:3 Fs5 A5:2 D6:3 C6 B5:2 | A5:10 r:6"#
#define CONGAS #"1.33 .2.3 1.3. 22.3"#

#define DRIVE(BARS) #
i "Play" 0 $BARS "Pad"    -1  0 "*:8"
i "Play" 0 $BARS "Pluck"   0  0 "r:2 *:1 *"
i "Play" 0 $BARS "LogBass" 0  0 "R:3 R O:2 R:3 V O:1 R"
i "Beat" 0 $BARS "Kick"    0  0 "x..."
i "Beat" 0 $BARS "Snare"  -3  0 "...x ..x."
i "Beat" 0 $BARS "Clap"   -3  0 ".... x..."
i "Beat" 0 $BARS "OpenHat" 0  0 "..x."
i "Beat" 0 $BARS "Shaker"  1  0 "xoxx"
i "Beat" 0 $BARS "Conga"  -1  0 $CONGAS
#

#define CHORUS #
$IMPACT
$DRIVE(8)
i "Chords" 0 8 "C | G | D | Ami | C | G | D | Ami"
i "Play" 0 4 "Pan"      0  0 $CHORUS_A
i "Play" 4 4 "Pan"      0  0 $CHORUS_B
i "Play" 0 4 "Blaze"   -7 -1 $CHORUS_A
i "Play" 4 4 "Blaze"   -7 -1 $CHORUS_B
i "Play" 7 1 "Marimba" -3  0 "r:6 E6:1 D6 C6:2 A5 G5 E5"
i "Beat" 7 1 "Tom"      0  0 ".... ..33 .22. 1.11"
#

$SECTION(1) ; intro
i "Chords" 0 4 "Ami7 | D | Ami7 | G Emi"
i "Play" 0 4 "Pan"      0  0 $HOOK
i "Play" 0 4 "Pluck"   -3  0 "r:2 *"
i "Play" 0 4 "LogBass" -1  0 "R:3 R r:2 R:3 V O:2"
i "Beat" 0 4 "Kick"     0  0 "x..."
i "Beat" 0 4 "Conga"    0  0 $CONGAS
i "Beat" 0 4 "Woodblock" -2 0 "x..x ..x. ..x. x..."
i "Beat" 0 4 "Shaker"   0  0 "xoxo"
i "Beat" 3 1 "Tom"     -2  0 ".... .... .33. 2.11"

$SECTION(5) ; verse: long notes for long holds
i "Crash" 0 1 0.6
i "Riser" 6 2 1
i "Chords" 0 8 "Ami7 | D | Ami7 | Emi7 | C | D | Emi7 | G"
i "Play" 0 4 "Pipes"   -1  0 $VERSE_A
i "Play" 4 4 "Pipes"   -1  0 $VERSE_B
i "Play" 0 8 "Marimba" -8  0 "1:1 r 3 4 r 3 2:2 1:1 r 3 5 r 4 3:2"
i "Play" 0 4 "Pan"     -4  0 "r:16 | r:10 A5:1 B5 D6:2 A5 | r:16 | r:10 G5:1 A5 B5:2 G5"
i "Play" 4 4 "Pad"     -2  0 "*:16"
i "Play" 0 8 "LogBass"  0  0 "R:3 R r:2 R:3 V O:2"
i "Beat" 0 8 "Kick"     0  0 "x..."
i "Beat" 0 7 "Snare"   -5  0 "...x ..x."
i "Beat" 0 8 "Conga"   -1  0 $CONGAS
i "Beat" 0 8 "Hat"      0  0 "..x."
i "Beat" 0 8 "Shaker"   0  0 "xoxo"
i "Beat" 7 1 "Snare"   -1  6 "...x ..x. x.xx xx=="

$SECTION(13) ; chorus
$CHORUS

$SECTION(21) ; mirror bridge: every second bar is the one before it, backwards
i "Crash" 0 1 0.6
i "Chords" 0 8 "Fmaj7 | Fmaj7 | Emi7 | Emi7 | Dmi7 | Dmi7 | Esus4 | E"
i "Play" 0 8 "Marimba"  0  0 "A4:2 C5 E5:4 G5:2 E5 A5:4 | r:16 | G4:2 B4 D5:4 E5:2 D5 G5:4 | r:16 | A4:2 D5 F5:4 A5:2 F5 C6:4 | r:16 | B4:2 E5 B5:4 A5:2 B5 E6:4 | r:16"
i "Play" 0 8 "Koto"     0  0 "r:16 | A5:4 E5:2 G5 E5:4 C5:2 A4 | r:16 | G5:4 D5:2 E5 D5:4 B4:2 G4 | r:16 | C6:4 F5:2 A5 F5:4 D5:2 A4 | r:16 | E6:4 B5:2 Gs5 B5:4 E5:2 B4"
i "Play" 4 4 "Flute"   -8  0 "F5:16 | A5 | B5 | Gs5"
i "Play" 0 8 "Pad"      0  0 "*:16"
i "Play" 0 8 "LogBass" -1  0 "R:6 R V:4 | V:4 R:6 R"
i "Beat" 0 8 "Kick"    -1  0 "x... ..x. x... ...."
i "Beat" 0 8 "Clap"    -2  0 ".... x..."
i "Beat" 0 8 "Hat"     -1  0 "x.xo"
i "Beat" 0 8 "Conga"   -3  0 "1..2 ..3. 3.2. .... .... .2.3 .3.. 2..1"
i "Beat" 7 1 "Tom"     -1  6 ".... .... 1122 3333"

$SECTION(29) ; drum break: toms call, congas answer, and the hook creeps back
$IMPACT
i "Riser" 4 4 1.1
i "Chords" 0 8 "Ami | Ami | Ami | Ami | Ami | Ami | F | G"
i "Play" 0 4 "Pan"     -1  0 "A5:1 A5 r A5 r:12 | r:10 E5:2 G5 G5"
i "Play" 4 4 "Pan"      0  0 "A5:1 A5 r A5 r:2 G5 E5:3 G5 A5:2 | C6:1 C6 r C6 r:2 A5 E5:3 A5 C6:2 | C6:1 C6 r C6 r:2 A5 F5:3 A5 C6:2 | D6:2 B5 D6 B5 D6:4 r"
i "Play" 4 4 "Pluck"   -1  0 "r:2 *:1 *"
i "Play" 6 2 "Pad"      0  0 "*:16"
i "Play" 0 7.75 "LogBass" 0 0 "R:1 R r R r:2 O R:3 V O:2"
i "Beat" 0 7.75 "Kick"  0  0 "x..."
i "Beat" 0 6 "Tom"      2  0 "1..1 ..2. 3.32 .21. 1... .... .... ..11"
i "Beat" 0 8 "Conga"    4  0 ".... .... .... .... .332 .32. 1233 21.."
i "Beat" 0 8 "Woodblock" 0 0 "x..x ..x. ..x. x..."
i "Beat" 0 6 "Clap"    -1  0 ".... x... .... x.x."
i "Beat" 0 8 "Shaker"   2  0 "xoxx"
i "Beat" 6 2 "Snare"   -1 10 "x.x. x.x. xxxx xxxx xxxx xxxx ==== x..."

$SECTION(37) ; second chorus
$CHORUS
i "Play" 0 8 "Pipes"   -6  0 "E6:16 | D6:8 B5:4 D6 | Fs6:16 | E6:8 C6:4 D6 | E6:8 G6 | G6:8 D6 | Fs6:8 D6 | E6:12 r:4"
i "Play" 0 7 "Marimba" -11  0 "1:1 r 3 4 r 3 2:2 1:1 r 3 5 r 4 3:2"

$SECTION(45) ; finale
$IMPACT
$DRIVE(4)
i "Riser" 2 2 0.8
i "Chords" 0 5 "Ami7 | D | Ami7 | G Emi | A"
i "Play" 0 4 "Pan"      0  0 $HOOK
i "Play" 0 4 "Blaze"   -5 -1 $HOOK
i "Play" 0 4 "Pipes"   -6  0 "C6:16 | D6 | E6 | D6:8 B5"
i "Beat" 3 1 "Tom"      0  4 "3..3 ..3. 2.22 1111"

$SECTION(49) ; last chord, in the major
$IMPACT
i "Kick" 0 1 1
i "Play" 0 0.75 "Pipes" -3 0 "Cs6:12"
i "Play" 0 1 "Pan"     -3  0 "A5:1 E5 A5 Cs6 E6 A6:11"
i "Play" 0 0.5 "Blaze" -9  0 "*:8"
i "Play" 0 1 "Pad"      1  0 "*:16"
i "Play" 0 0.5 "LogBass" 0 0 "R:8"
