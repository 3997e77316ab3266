; Level 2, Moonlit Peaks. G minor, 120 bpm, swung: a koto whose verse climbs and then falls by the
; same steps, and bamboo pipes for the chorus.
#include "notation.sco"
$TEMPO(30'0.18)
i "Mixer" 0 36 1.2 0.86 3

#define HOOK #"G4:2 D5:4 C5:1 D5 G5:4 F5:2 D5 | Eb5:2 Bb4:4 G4:1 Bb4 G5:6 r:2 | F4:2 D5:4 C5:1 D5 F5:4 D5:2 Bb4 | C5:3 D5:1 C5:2 A4 F4:4 r"#
#define VERSE_A #"r:2 G4 Bb4 C5 D5:3 F5 D5:2 | r:2 F5 D5 C5 A4:3 F4 A4:2 | r:2 G4 Bb4 C5 Eb5:3 G5 Eb5:2 | F5:3 D5 Bb4:6 r:4"#
#define VERSE_B #"r:2 C5 Eb5 F5 G5:3 Bb5 G5:2 | r:2 Bb5 G5 F5 D5:3 Bb4 D5:2 | Eb5:3 G5 Bb5:2 G5:4 Eb5 | D5:6 A4:2 Fs5:4 A5"#
#define CHORUS_A #"G5:2 Bb5:4 G5:2 Bb5:3 C6 Bb5:2 | A5:2 F5:4 C5:2 F5:6 r:2 | G5:2 Bb5:4 G5:2 D6:3 C6 Bb5:2 | D6:2 Bb5:4 F5:2 F5:6 r:2"#
#define CHORUS_B #"G5:2 C6:4 G5:2 Eb6:3 D6 C6:2 | D6:2 A5:4 F5:2 A5:4 C6 | Bb5:3 G5 Bb5:2 C6:3 A5 F5:2 | G5:12 r:4"#

#define DRIVE(BARS) #
i "Play" 0 $BARS "Pad"     0  0 "*:8"
i "Play" 0 $BARS "Pluck"   0  0 "r:2 *:1 r:2 *:1 r:4 *:2 r:1 *:2 r:1"
i "Play" 0 $BARS "Bass"    0  0 "R:3 O:1 r:2 R R:3 O:1 r:1 R V:2"
i "Beat" 0 $BARS "Kick"    0  0 "x..."
i "Beat" 0 $BARS "Clap"   -1  0 ".... x..."
i "Beat" 0 $BARS "Snare"  -4  0 ".... x... .... x..o"
i "Beat" 0 $BARS "OpenHat" 0  0 "..x."
i "Beat" 0 $BARS "Hat"    -1  0 "oo.x"
#

#define CHORUS #
$IMPACT
$DRIVE(8)
i "Chords" 0 8 "Eb | F | Gmi | Bb | Cmi7 | Dmi7 | Eb F | Gmi"
i "Play" 0 4 "Pipes"    0  0 $CHORUS_A
i "Play" 4 4 "Pipes"    0  0 $CHORUS_B
i "Play" 0 8 "Koto"    -7  0 "1:2 3:1 4 r 3 5:2"
i "Beat" 7 1 "Tom"     -1  0 ".... .... 3.32 .211"
#

$SECTION(1) ; intro
i "Chords" 0 4 "Gmi | Eb | Bb | F"
i "Play" 0 4 "Koto"     0  0 $HOOK
i "Play" 0 4 "Pad"     -3  0 "*:16"
i "Play" 0 4 "Bass"    -1  0 "R:5 r:1 R:2 R:4 r:2 V"
i "Beat" 0 4 "Kick"     0  0 "x... ..o. x... ...."
i "Beat" 0 4 "Woodblock" 0 0 ".... x... .... x..o"
i "Beat" 0 4 "Clap"    -5  0 ".... x..."
i "Beat" 0 4 "Shaker"   1  0 "x.xo"
i "Beat" 3 1 "Tom"     -3  0 ".... .... ...3 2.1."

$SECTION(5) ; verse
i "Crash" 0 1 0.6
i "Riser" 6 2 1
i "Chords" 0 8 "Gmi | Dmi7 | Eb | Bb | Cmi7 | Gmi | Eb | Dsus4 D"
i "Play" 0 4 "Koto"     0  0 $VERSE_A
i "Play" 4 4 "Koto"     0  0 $VERSE_B
i "Play" 3 1 "Bell"    -6  0 "r:8 F6:2 D6:1 C6 Bb5:4"
i "Play" 4 4 "Flute"   -9  0 "Bb4:16 | G4 | Bb4 | A4:8 D5"
i "Play" 0 8 "Keys"     0  0 "*:5 r:1 *:2 r *:4 r:2"
i "Play" 0 8 "Bass"     0  0 "R:5 r:1 R:2 R:3 O:1 r:2 V"
i "Beat" 0 8 "Kick"     0  0 "x... ..x. x... ...."
i "Beat" 0 7 "Snare"   -2  0 ".... x..o .... x..."
i "Beat" 0 8 "Hat"      0  0 "x.xo"
i "Beat" 4 4 "Conga"   -2  0 "..3. .2.. ..33 .1.."
i "Beat" 7 1 "Snare"   -1  6 ".... x..o x.xo xxxx"

$SECTION(13) ; chorus
$CHORUS

$SECTION(21) ; floating bridge
i "Crash" 0 1 0.5
i "Riser" 2 2 1
i "Chords" 0 4 "Ebmaj7 | Bbmaj7 | Cmi7 | Dsus4 D"
i "Play" 0 4 "Flute"   -2  0 "Bb5:8 D6:6 C6:2 | A5:8 F5:6 D5:2 | G5:8 Bb5:6 C6:2 | D6:8 A5:4 Fs5"
i "Play" 0 4 "Kalimba" -8  0 "1:1 2 3 4 5 6 7 6 5 4 3 2 4 5 6 5"
i "Play" 0 4 "Pad"      0  0 "*:8"
i "Play" 0 4 "Bass"    -5  0 "R:15 r:1"
i "Beat" 0 4 "Kick"    -4  0 "x... ...."
i "Beat" 0 4 "Shaker"  -1  0 "x.oo"
i "Beat" 3 1 "Snare"   -2 12 "x.x. x.xx xxxx xxxx"

$SECTION(25) ; second chorus
$CHORUS
i "Play" 0 4 "Glow"    -9 -1 $CHORUS_A
i "Play" 4 4 "Glow"    -9 -1 $CHORUS_B
i "Play" 0 8 "Bell"    -6  0 "Eb6:16 | r:8 C6:2 F6 A6:4 | G6:16 | r:8 D6:2 F6 Bb6:4 | G6:16 | F6 | Eb6:8 F6 | r:4 G6:2 F6 D6 C6 Bb5:4"
i "Beat" 0 7 "Conga"    0  0 "..3. .2.. ..33 .1.."

$SECTION(33) ; finale
$IMPACT
$DRIVE(4)
i "Riser" 2 2 0.8
i "Chords" 0 5 "Gmi | Eb | Bb | F | Gmi"
i "Play" 0 4 "Koto"     0  0 $HOOK
i "Play" 0 4 "Bell"    -7  1 $HOOK
i "Play" 0 4 "Pipes"   -4  0 "Bb5:16 | G5:8 Bb5 | D6:16 | C6:8 A5:4 F5"
i "Beat" 0 3 "Conga"    0  0 "..3. .2.. ..33 .1.."
i "Beat" 3 1 "Tom"     -1  4 "3..3 ..3. 2.22 1111"

$SECTION(37) ; last chord
$IMPACT
i "Kick" 0 1 1
i "Play" 0 0.75 "Pipes" -2 0 "G5:12"
i "Play" 0 1 "Koto"    -4  0 "G4:1 Bb4 D5 G5 A5 D6:11"
i "Play" 0 1 "Bell"    -7  1 "*:16"
i "Play" 0 1 "Pad"      0  0 "*:16"
i "Play" 0 0.5 "Bass"  -1  0 "R:8"
