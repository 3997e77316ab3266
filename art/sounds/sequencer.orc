; Turns the scores' notation, which notation.sco describes, into notes.
; A step is a sixteenth note. Pitches are MIDI numbers.

#define STEPS_PER_BAR #16#
#define MAX_STEPS #1024#
#define BASS_FLOOR #33#  ; A1: roots lie in the octave above this
#define CHORD_FLOOR #55# ; G3: so do chords, in whichever inversion fits, which keeps their voices close

giStepSeconds init 0
giSwing init 0
giKeyShift init 0

; The harmony at each step of the song: the root, then three chord tones from the bottom up.
giHarmony[][] init $MAX_STEPS, 4

opcode Fail, 0, SS
  SProblem, SText xin
  prints "error: %s: %s\n", SProblem, SText
  exitnow 1
endop

; Splits text at the first separator. The rest is empty if there is none.
opcode Split, SS, SS
  SText, SSeparator xin
  iAt = strindex(SText, SSeparator)
  if iAt < 0 then
    SHead strcpy SText
    SRest strcpy ""
  else
    SHead strsub SText, 0, iAt
    SRest strsub SText, iAt + strlen(SSeparator)
  endif
  xout SHead, SRest
endop

; Reads the letter and accidental that start a note or chord name.
opcode ReadPitchClass, iS, S
  SName xin
  iClass = strindex("C D EF G A B", strsub(SName, 0, 1))
  if iClass < 0 then
    Fail "not a note", SName
  endif
  SRest strsub SName, 1
  if strindex(SRest, "b") == 0 then
    iClass -= 1
    SRest strsub SName, 2
  elseif strindex(SRest, "s") == 0 && strindex(SRest, "sus") != 0 then
    iClass += 1
    SRest strsub SName, 2
  endif
  xout iClass, SRest
endop

; Seventh chords leave their root to the bass, so every chord has three tones.
opcode ChordIntervals, i[], S
  SQuality xin
  if strlen(SQuality) == 0 then
    iIntervals[] fillarray 0, 4, 7
  elseif strcmp(SQuality, "mi") == 0 then
    iIntervals[] fillarray 0, 3, 7
  elseif strcmp(SQuality, "sus4") == 0 then
    iIntervals[] fillarray 0, 5, 7
  elseif strcmp(SQuality, "mi7") == 0 then
    iIntervals[] fillarray 3, 7, 10
  elseif strcmp(SQuality, "maj7") == 0 then
    iIntervals[] fillarray 4, 7, 11
  else
    Fail "not a chord quality", SQuality
  endif
  xout iIntervals
endop

opcode AtOrAbove, i, ii
  iClass, iFloor xin
  xout iFloor + (iClass + 120 - iFloor) % 12
endop

opcode SetHarmony, 0, Sii
  SChord, iStep, iEnd xin
  iRoot, SQuality ReadPitchClass SChord
  iIntervals[] ChordIntervals SQuality
  iA = AtOrAbove(iRoot + iIntervals[0], $CHORD_FLOOR)
  iB = AtOrAbove(iRoot + iIntervals[1], $CHORD_FLOOR)
  iC = AtOrAbove(iRoot + iIntervals[2], $CHORD_FLOOR)
  while iStep < iEnd do
    giHarmony[iStep][0] = AtOrAbove(iRoot, $BASS_FLOOR)
    giHarmony[iStep][1] = min(iA, iB, iC)
    giHarmony[iStep][2] = iA + iB + iC - min(iA, iB, iC) - max(iA, iB, iC)
    giHarmony[iStep][3] = max(iA, iB, iC)
    iStep += 1
  od
endop

; The pitch of a note name, or of a symbol that stands for a part of the step's chord.
opcode ReadPitch, i, Si
  SNote, iStep xin
  iTone = strindex("123456789", SNote)
  if iTone >= 0 then
    iPitch = giHarmony[iStep][1 + iTone % 3] + 12 * int(iTone / 3)
  elseif strcmp(SNote, "R") == 0 then
    iPitch = giHarmony[iStep][0]
  elseif strcmp(SNote, "V") == 0 then
    iPitch = giHarmony[iStep][0] + 7
  elseif strcmp(SNote, "O") == 0 then
    iPitch = giHarmony[iStep][0] + 12
  else
    iClass, SOctave ReadPitchClass SNote
    iPitch = iClass + 12 * (strtol(SOctave) + 1)
  endif
  xout iPitch
endop

; The steps that the calling score line covers.
opcode Span, ii, 0
  xout round(p2 / giStepSeconds), round((p2 + p3) / giStepSeconds)
endop

; Starts a note. Its level varies a little, as a player's would.
opcode Strike, 0, Siiii
  SVoice, iStep, iSteps, iDecibels, iPitch xin
  iInstrument = nstrnum(SVoice)
  if iInstrument < 1 || iInstrument > nstrnum("Mixer") then
    Fail "not an instrument", SVoice
  endif
  iStart = (iStep + (iStep % 2 == 1 ? giSwing : 0)) * giStepSeconds
  iLength = (iStep + iSteps) * giStepSeconds - iStart
  iLevel = ampdb(iDecibels + random:i(-0.5, 0.5))
  schedule iInstrument, max(iStart - p2, 0), iLength, iLevel, iPitch
endop

; Lasts one bar. p4: how late every second step comes, in steps.
instr Tempo
  giStepSeconds = p3 / $STEPS_PER_BAR
  giSwing = p4
endin

; p4: semitones by which every later Play line is shifted.
instr Key
  giKeyShift = p4
endin

; p4: the chords.
instr Chords
  iStep, iEnd Span
  SRest strcpy ""
  while iStep < iEnd do
    if strlen(SRest) == 0 then
      SRest strget p4
    endif
    SBar, SRest Split SRest, " | "
    SFirst, SSecond Split SBar, " "
    SetHarmony SFirst, iStep, iStep + $STEPS_PER_BAR
    if strlen(SSecond) > 0 then
      SetHarmony SSecond, iStep + $STEPS_PER_BAR / 2, iStep + $STEPS_PER_BAR
    endif
    iStep += $STEPS_PER_BAR
  od
endin

; p4: voice, p5: decibels, p6: octaves up, p7: the notes.
instr Play
  SVoice strget p4
  iShift = 12 * p6 + giKeyShift
  iFirst, iEnd Span
  iStep = iFirst
  iSteps = 1
  SRest strcpy ""
  while iStep < iEnd do
    if strlen(SRest) == 0 then
      SRest strget p7
    endif
    SWord, SRest Split SRest, " "
    SNote, SLength Split SWord, ":"
    if strlen(SLength) > 0 then
      iSteps = strtol(SLength)
    endif

    if strcmp(SNote, "|") == 0 then
      if (iStep - iFirst) % $STEPS_PER_BAR != 0 then
        Fail "a bar of the wrong length comes before", SRest
      endif
    else
      iHeld = min(iSteps, iEnd - iStep)
      iDecibels = p5 - ((iStep - iFirst) % 2 == 1 && iSteps == 1 ? 2.5 : 0)
      if strcmp(SNote, "*") == 0 then
        Strike SVoice, iStep, iHeld, iDecibels, giHarmony[iStep][1] + iShift
        Strike SVoice, iStep, iHeld, iDecibels, giHarmony[iStep][2] + iShift
        Strike SVoice, iStep, iHeld, iDecibels, giHarmony[iStep][3] + iShift
      elseif strcmp(SNote, "r") != 0 then
        Strike SVoice, iStep, iHeld, iDecibels, ReadPitch(SNote, iStep) + iShift
      endif
      iStep += iSteps
    endif
  od
endin

; p4: drum, p5: decibels at the end, p6: decibels gained on the way there, p7: the strokes.
instr Beat
  SDrum strget p4
  SStrokes strget p7
  iFirst, iEnd Span
  iStep = iFirst
  iAt = 0
  while iStep < iEnd do
    SStroke strsub SStrokes, iAt, iAt + 1
    iAt = (iAt + 1) % strlen(SStrokes)
    iDecibels = p5 - p6 * (iEnd - iStep) / (iEnd - iFirst)
    iSize = strindex("123", SStroke)
    if iSize >= 0 then
      Strike SDrum, iStep, 1, iDecibels, iSize
    elseif strcmp(SStroke, "x") == 0 then
      Strike SDrum, iStep, 1, iDecibels, 0
    elseif strcmp(SStroke, "o") == 0 then
      Strike SDrum, iStep, 1, iDecibels - 8, 0
    elseif strcmp(SStroke, "=") == 0 then
      Strike SDrum, iStep, 0.5, iDecibels - 2, 0
      Strike SDrum, iStep + 0.5, 0.5, iDecibels - 5, 0
    endif
    iStep += strcmp(SStroke, " ") == 0 ? 0 : 1
  od
endin
