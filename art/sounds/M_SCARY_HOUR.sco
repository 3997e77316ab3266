; The dodging game. C minor with a flattened second, 180 bpm, 1935 frames long like the game's
; timetable. The screen flashes on frames 10, 30, 50 and so on, so the music starts half a beat in,
; and some bars are cut short so that each section starts on the beat nearest to its attack.
#include "notation.sco"
$TEMPO(20'0)
i "Mixer" 0 [1815 / 80] 1.0 0.84 2

#define SECTION_AT(FRAME) #
b [$FRAME / 80]
#

#define HOOK #"C5:2 G5 C5 Ab5 G5:3 Eb5 C5:2 | Db5:2 Ab5 Db5 Bb5 Ab5:3 F5 Db5:2 | C5:2 G5 C5 Ab5 G5:3 C6 Eb6:2 | D6:3 B5 G5:2 Ab5 G5 F5 D5"#
#define CLIMAX_A #"G5:6 C6 Eb6:4 | Db6:6 Ab5 F5:4 | G5:6 C6 Eb6:2 D6 | C6:6 Ab5 Eb5:4"#
#define CLIMAX_B #"F5:6 Ab5 C6:4 | Db6:6 F6 Db6:4 | D6:3 B5 G5:2 D6:3 B5 G5:2 | B5:2 D6 F6 D6 B5 G5"#

$SECTION_AT(10) ; opening
$IMPACT
i "Chords" 0 4 "Cmi | Db | Cmi | G"
i "Play" 0 4 "Bell"     0  0 $HOOK
i "Play" 0 4 "Pad"     -2  0 "*:16"
i "Play" 0 4 "Growl"    0  0 "r:2 R"
i "Beat" 0 4 "Kick"     0  0 "x..."
i "Beat" 0 4 "Woodblock" -2 0 "x.o."
i "Beat" 0 4 "Hat"      0  0 "..x."
i "Beat" 3 1 "Snare"   -1  8 ".... x.x. x.xx xxxx"

$SECTION_AT(330) ; columns
$IMPACT
i "Chords" 0 5 "Cmi | Db | Cmi | G | G"
i "Play" 0 4 "Glow"    -1  0 $HOOK
i "Play" 0 4 "Koto"    -5 -1 $HOOK
i "Play" 4 0.5 "Glow"  -1  0 "G5:2 F5 D5 B4"
i "Play" 0 4.5 "Pluck"  0  0 "*:3 * *:2"
i "Play" 0 4.5 "Pad"   -2  0 "*:16"
i "Play" 0 4.5 "Growl"  0  0 "R:2 O:1 R"
i "Beat" 0 4.5 "Kick"   0  0 "x..."
i "Beat" 0 4 "Snare"   -1  0 ".... x..."
i "Beat" 0 4 "OpenHat"  0  0 "..x."
i "Beat" 4 0.5 "Tom"    0  0 "3322 1111"

$SECTION_AT(690) ; a heartbeat, and a slow climb
i "Boom" 0 1 1.4
i "Riser" 0.6875 4 1.3
i "Chords" 0 5 "Cmi | Db | Fmi | G | G"
i "Play" 0 4.5 "Pipes" -4  0 "G4:16 | Ab4 | C5 | D5:8 F5 | G5:8"
i "Play" 0 4 "Bell"    -6  0 "C6:6 G6 Eb6:4 | Db6:6 Ab6 F6:4 | C6:6 Ab6 F6:4 | B5:4 D6 G6 D6"
i "Play" 0 4.5 "Pad"   -1  0 "*:16"
i "Play" 0 4.5 "Growl" -4  0 "R:16"
i "Beat" 0 2 "Kick"    -2  0 "x.o. ...."
i "Beat" 2 2.5 "Kick"  -1  5 "x..."
i "Beat" 0 4.5 "Woodblock" -3 0 "x..."
i "Beat" 2 2.5 "Snare" -1 14 "x.x. x.x. x.x. x.x. xxxx xxxx xxxx xxxx xxxx ===="

$SECTION_AT(1065) ; the attack comes a sixteenth before the beat
$IMPACT

$SECTION_AT(1070) ; climax
i "Crash" 4 1 0.8
i "Chords" 0 8 "Cmi | Db | Cmi | Ab | Fmi | Db | G | G"
i "Play" 0 4 "Blaze"   -1  0 $CLIMAX_A
i "Play" 4 3.75 "Blaze" -1 0 $CLIMAX_B
i "Play" 0 4 "Glow"    -5 -1 $CLIMAX_A
i "Play" 4 3.75 "Glow" -5 -1 $CLIMAX_B
i "Play" 0 7.75 "Koto" -8  0 "6:1 4 3 4"
i "Play" 0 7.75 "Pad"   1  0 "*:16"
i "Play" 0 7.75 "Growl" 1  0 "R:2 O:1 R"
i "Beat" 0 7.75 "Kick"  0  0 "x..."
i "Beat" 0 7.75 "Snare" -1 0 ".... x..o .o.. x..."
i "Beat" 0 7.75 "Clap" -3  0 ".... x..."
i "Beat" 0 7.75 "OpenHat" 1 0 "..x."
i "Beat" 0 7.75 "Hat"   0  0 "xo.o"
i "Beat" 7 0.75 "Tom"   0  3 "3.33 2.22 1111"

$SECTION_AT(1690) ; winding down
$IMPACT
i "Chords" 0 3 "Cmi | Db | Cmi"
i "Play" 0 2 "Bell"    -2  0 "C6:2 G5 Eb5 Ab5 G5:8 | F5:4 Ab5 Db5:8"
i "Play" 2 1 "Bell"    -3  0 "C5:16"
i "Play" 0 2.5 "Pad"   -2  0 "*:16"
i "Play" 0 2.25 "Bass" -5  0 "R:16"
i "Beat" 0 2.25 "Kick" -12 -12 "x..."
