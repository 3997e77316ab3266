#!/usr/bin/env bash
# Renders the Csound scores in art/sounds/ to the game's Ogg Vorbis files.
# Arguments, if any, name the sounds to export.
set -euo pipefail
export LC_ALL=C

readonly SOUNDS=(Nevermind Gravity Cure Wild_Life Bracker Menu_SC PRACTICE M_SCARY_HOUR SOUND_MUERTE)
readonly LOOPS=(Menu_SC PRACTICE)
readonly LOOP_TAIL_SECONDS=4 # what a loop's score gives its mixer to ring out
readonly MAX_PEAK_DB=-1

cd "$(dirname "$0")/sounds"
readonly OUTPUT=../../assets/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# Csound is talkative, so its log is only shown when something is wrong.
render() {
    local name=$1 wav=$2
    if ! csound --nodisplays --messagelevel=0 --wave --format=float --output="$wav" \
        orchestra.orc "$name.sco" >"$work/log" 2>&1; then
        cat "$work/log" >&2
        fail "$name: Csound failed"
    fi
}

# Mixes what rings on after a loop's last bar into its first, so that it repeats without a seam.
fold_tail() {
    local wav=$1
    sox -V1 "$wav" "$work/body.wav" trim 0 "-$LOOP_TAIL_SECONDS"
    sox -V1 "$wav" "$work/tail.wav" trim "-$LOOP_TAIL_SECONDS"
    sox -V1 --combine mix -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$wav"
}

# Measures the encoded file, because encoding moves the peaks.
check() {
    local name=$1 ogg=$2 peak rms
    read -r peak rms < <(sox "$ogg" -n stats 2>&1 | awk '/^(Pk|RMS) lev/ { printf "%s ", $4 } END { print "" }')
    printf '%-13s %7.3f s   peak %6.2f dB   RMS %6.2f dB\n' "$name" "$(soxi -D "$ogg")" "$peak" "$rms"
    awk "BEGIN { exit !($peak <= $MAX_PEAK_DB) }" || fail "$name: peaks above $MAX_PEAK_DB dB"
}

export_sound() {
    local name=$1 wav=$work/mix.wav ogg=$work/mix.ogg
    [[ " ${SOUNDS[*]} " == *" $name "* ]] || fail "$name: no such sound"
    render "$name" "$wav"
    if [[ " ${LOOPS[*]} " == *" $name "* ]]; then
        fold_tail "$wav"
    fi
    # The stream's serial number is random unless given, and would make every export differ.
    sox -V1 --no-dither "$wav" --type raw --encoding signed --bits 16 --endian little - |
        oggenc --quiet --raw --quality 5 --serial 1 --output "$ogg" -
    check "$name" "$ogg"
    mv "$ogg" "$OUTPUT/$name.ogg"
}

mkdir -p "$OUTPUT"
(($#)) || set -- "${SOUNDS[@]}"
for name in "$@"; do
    export_sound "$name"
done
