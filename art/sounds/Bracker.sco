; Level 5, Ember Festival. F minor, 163.6 bpm: big drums, a racing koto and a blazing lead. The last
; drop climbs a tone halfway through, and the song ends in G major.
#include "notation.sco"
$TEMPO(22'0)
i "Mixer" 0 56 0.5 0.82 3

#define HOOK #"F5:2 F5:1 F5 C6:2 F5 Eb5 F5 Ab5:3 Bb5:1 | C6:2 Bb5:1 Ab5 F5:2 Ab5 C5:4 r:2 Eb5 | F5:2 F5:1 F5 Db6:2 F5 Eb5 F5 Ab5:3 F5:1 | G5:2 Bb5 Eb6 Bb5 G5:3 Eb5 G5:2"#
#define VERSE_A #"C5:2 F5 r F5 Ab5 G5 F5 C5 | Eb5:3 C5 Ab4:2 C5:4 r | Db5:2 F5 r F5 Bb5 Ab5 F5 Db5 | C5:3 F5 Ab5:6 r:4"#
#define VERSE_B #"Ab5:2 F5 r F5 Db6 C6 Ab5 F5 | Eb5:3 Ab5 C6:2 Eb6:4 C6 | Db6:3 C6 Bb5:2 F5:3 Bb5 Db6:2 | C6:4 G5 E5 r"#
#define DROP_A #"C6:4 F5:2 C6:4 Bb5:2 Ab5 G5 | Ab5:4 F5:2 Ab5:6 F5:2 Ab5 | C6:4 Eb5:2 C6:4 Db6:2 Eb6 C6 | Bb5:4 G5:2 Bb5:6 r:2 C6"#
#define DROP_B #"Db6:4 F5:2 Db6:4 Eb6:2 F6:4 | C6:4 Ab5:2 C6:6 Bb5:2 Ab5 | F5:2 Ab5 Db6:4 G5:2 Bb5 Eb6:4"#
#define DROP_TURN #"C6:8 G5:2 E5 G5 Bb5"#
#define DROP_LIFT #"C6:4 G5:2 C6 D6 A5 Fs5 A5"#
#define DESCANT #"F6:8 Ab6 | F6:8 Db6 | Eb6:8 Ab6 | G6:8 Eb6 | F6:8 Bb6 | Ab6:8 F6 | F6:8 G6"#
#define BIG_DRUMS #"1..1 ..2. 1... 2.33"#

#define DRIVE(BARS) #
i "Play" 0 $BARS "Pad"     1  0 "*:8"
i "Play" 0 $BARS "Pluck"   0  0 "*:3 * *:2"
i "Play" 0 $BARS "Growl"   1  0 "R:2 O:1 R"
i "Beat" 0 $BARS "Kick"    0  0 "x..."
i "Beat" 0 $BARS "Snare"  -2  0 ".... x..."
i "Beat" 0 $BARS "Clap"   -2  0 ".... x..."
i "Beat" 0 $BARS "OpenHat" 1  0 "..x."
i "Beat" 0 $BARS "Hat"     0  0 "xo.o"
#

#define DROP(LAST_CHORDS'LAST_NOTES) #
$IMPACT
$DRIVE(8)
i "Crash" 4 1 0.6
i "Chords" 0 7 "Fmi | Db | Ab | Eb | Bbmi | Fmi | Db Eb"
i "Chords" 7 1 $LAST_CHORDS
i "Play" 0 4 "Blaze"   -1  0 $DROP_A
i "Play" 4 3 "Blaze"   -1  0 $DROP_B
i "Play" 7 1 "Blaze"   -1  0 $LAST_NOTES
i "Play" 0 4 "Glow"    -5 -1 $DROP_A
i "Play" 4 3 "Glow"    -5 -1 $DROP_B
i "Play" 7 1 "Glow"    -5 -1 $LAST_NOTES
i "Play" 0 8 "Koto"    -9  0 "4:1 3 2 3 5 4 3 4"
i "Beat" 7 1 "Tom"      0  3 ".... 3.33 2.22 1111"
#

#define BUILD #
i "Crash" 0 1 0.7
i "Riser" 0 4 1.2
i "Chords" 0 4 "Bbmi | Db | Csus4 | C"
i "Play" 0 4 "Blaze"   -3  0 "F5:4 Bb4:2 F5:6 r:4 | Ab5:4 Db5:2 Ab5:6 r:4 | G5:2 C5 G5 C5 F5 G5 F5 G5 | E5:2 G5 Bb5 G5 C6:4 r"
i "Play" 0 3.75 "Koto" -8  0 "1:1 2 3 4"
i "Play" 0 4 "Pad"      0  0 "*:16"
i "Play" 0 3.75 "Growl" -2 0 "R:2"
i "Beat" 0 3.75 "Kick" -1  0 "x..."
i "Beat" 0 4 "Snare"   -2 12 "x... x... x... x... x.x. x.x. x.x. x.x. xxxx xxxx xxxx xxxx xxxx xxxx ==== x..."
i "Beat" 3 1 "Tom"      1  0 ".... .... .... 2.11"
#

$SECTION(1) ; intro
i "Chords" 0 4 "Fmi | Fmi | Db | Eb"
i "Play" 0 4 "Koto"     0  0 $HOOK
i "Play" 0 4 "Marimba" -7 -1 $HOOK
i "Play" 0 4 "Pad"     -3  0 "*:16"
i "Play" 0 4 "Growl"    0  0 "r:2 R"
i "Beat" 0 4 "Kick"     0  0 "x..."
i "Beat" 0 3 "Tom"     -3  0 $BIG_DRUMS
i "Beat" 0 4 "Woodblock" -2 0 "x.oo"
i "Beat" 0 4 "Hat"      0  0 "..x."
i "Beat" 3 1 "Tom"     -1  3 "1..1 ..2. 3.33 2211"

$SECTION(5) ; verse
i "Crash" 0 1 0.7
i "Chords" 0 8 "Fmi | Ab | Bbmi | Fmi | Db | Ab | Bbmi | C"
i "Play" 0 4 "Koto"     0  0 $VERSE_A
i "Play" 4 4 "Koto"     0  0 $VERSE_B
i "Play" 4 4 "Flute"   -5  0 $VERSE_B
i "Play" 0 4 "Flute"   -3  0 "r:16 | r:10 Ab5:2 C6 Eb6 | Db6:8 r | r:10 F6:2 Eb6 C6"
i "Play" 0 8 "Pluck"    0  0 "r:2 *"
i "Play" 0 8 "Pad"     -4  0 "*:16"
i "Play" 0 8 "Growl"    0  0 "R:3 R O:2 r R V O"
i "Beat" 0 8 "Kick"     0  0 "x... .... x.x. ...."
i "Beat" 0 8 "Snare"   -1  0 ".... x..o .o.. x..."
i "Beat" 0 8 "Hat"      0  0 "x.xo"
i "Beat" 0 8 "Conga"   -1  0 "..3. .2.3 ...3 .21."
i "Beat" 7 1 "Tom"     -1  0 ".... .... 33.2 2.11"

$SECTION(13) ; build
$BUILD

$SECTION(17) ; drop
$DROP("Csus4 C"'$DROP_TURN)

$SECTION(25) ; half-time bridge
$IMPACT
i "Chords" 0 8 "Dbmaj7 | Eb | Cmi7 | Fmi | Dbmaj7 | Eb | Ab | Fmi"
i "Play" 0 4 "Flute"    0  0 "Ab5:8 F5:4 Ab5 | Bb5:12 G5:4 | G5:8 Eb5:4 G5 | Ab5:6 G5:2 F5:8"
i "Play" 4 4 "Flute"    0  0 "Ab5:8 C6:4 F6 | Eb6:12 Bb5:4 | C6:6 Db6:2 Eb6:4 C6 | Ab5:6 G5:2 F5:8"
i "Play" 0 8 "Bell"   -10  0 "4:2 5 6 7 6 5"
i "Play" 0 8 "Pad"      1  0 "*:16"
i "Play" 0 8 "Growl"   -2  0 "R:10 R:4 O:2"
i "Beat" 0 8 "Kick"     0  0 "x... .... .... .... x... ..x. .... ...."
i "Beat" 0 8 "Snare"    0  0 ".... .... x... ...."
i "Beat" 0 8 "Clap"    -1  0 ".... .... x... ...."
i "Beat" 0 8 "Hat"      0  0 "x.o. x.o. x.o. x.== x.o. x.o. x.o. xooo"
i "Beat" 0 8 "Tom"     -2  0 ".... .... .... ..1. .... .... ...3 2.11"

$SECTION(33) ; build
$BUILD

$SECTION(37) ; last drop
$DROP("C D"'$DROP_LIFT)
i "Beat" 0 7 "Conga"    0  0 "..3. .2.3 ...3 .21."
i "Riser" 6 2 1

$SECTION(45) ; and again, a tone higher
i "Key" 0 1 2
$DROP("Csus4 C"'$DROP_TURN)
i "Play" 0 7 "Bell"    -5  0 $DESCANT
i "Beat" 0 7 "Tom"     -5  0 $BIG_DRUMS
i "Beat" 0 8 "Shaker"   1  0 "ooxo"

$SECTION(53) ; finale
$IMPACT
$DRIVE(4)
i "Riser" 2 2 1
i "Chords" 0 5 "Fmi | Fmi | Db | Eb | F"
i "Play" 0 4 "Blaze"   -1  0 $HOOK
i "Play" 0 4 "Koto"    -3 -1 $HOOK
i "Play" 0 4 "Flute"   -5  0 "C6:16 | F6:8 C6 | Db6:16 | Eb6"
i "Beat" 0 3 "Tom"     -4  0 $BIG_DRUMS
i "Beat" 3 1 "Tom"      0  4 "3.33 3.33 2222 1111"

$SECTION(57) ; last chord
$IMPACT
i "Kick" 0 1 1
i "Play" 0 1 "Blaze"   -3  0 "F5:16"
i "Play" 0 1 "Blaze"  -10  0 "*:16"
i "Play" 0 1 "Bell"    -5  0 "F5:1 A5 C6 F6 G6 A6:11"
i "Play" 0 1.25 "Pad"   1  0 "*:20"
i "Play" 0 0.75 "Growl" -1 0 "R:12"
