; What every score starts from. Times are in bars, counted from the start of the section.
;
;   i "Chords" start bars                     "D | Bmi7 | Asus4 A"
;   i "Play"   start bars "Voice" dB octaves  "Fs5:3 A5 r:2 Bb4:8 | ..."
;   i "Beat"   start bars "Drum"  dB swell    "x..o x.== ..."
;
; Each pattern repeats until its bars are filled.
;
; Chords: one or two to a bar; major, mi, mi7, maj7 or sus4, set before they are played. (Minor is
; not a plain m because Csound reads that as a statement, even inside a string.)
;
; Play: a note is a name (s is sharp, b flat; C4 is middle C) and, after a colon, a length in
; sixteenths, which holds until the next one given. r is a rest. A bar line is checked against the
; lengths before it. In place of a name, these follow the chords:
;   R V O    the bass's root, fifth and octave
;   1 to 9   the chord's tones, upward through three octaves
;   *        the whole chord
;
; Beat: one character to a sixteenth, spaces aside. The line starts `swell` decibels below its level.
;   x o      a stroke, a soft stroke
;   =        two quick strokes
;   1 2 3    the low, middle and high drum of a set
;   .        nothing

; A beat lasts a whole number of the game's frames, so that course and music stay together.
#define TEMPO(FRAMES'SWING) #
t 0 [900 / $FRAMES]
i "Tempo" 0 1 $SWING
#

#define SECTION(BAR) #
b [$BAR - 1]
#

; Opens a section.
#define IMPACT #
i "Crash" 0 1 1
i "Boom"  0 1 1
#
