#!/usr/bin/env bash
# Installs the game and plays it in a real window: through the menus into a level, whose song has
# to be heard, out of it by the pause overlay, to an option, and out by the exit button. A second
# copy started meanwhile is refused, in a box that a person sees.
#   play_for_real.sh BUILD_FOLDER
# The driver says where each button is and what it looks like, so this waits for what it sees.
set -euo pipefail

readonly PATIENCE=60   # seconds for any one thing to happen
readonly LIKENESS=0.04 # the largest mean difference between two pictures of one button, out of 1
# The disk audio driver writes the mixer's samples as they are: 16-bit values for either side.
readonly RATE=44100
readonly SOUND=(-t s16 -r "$RATE" -c 2)
readonly SAMPLE_BYTES=4
readonly SONG=Nevermind     # level 1's, as the game pairs them
readonly OPENING=1.5        # seconds of the song, from its start, heard before the idle player dies
readonly AFTER=3            # seconds heard after the level shows, by when that opening has played
readonly SAME=0.8           # the least correlation of loudness, from -1 to 1, by which it was heard
readonly MEASURE_RATE=12000 # samples per second in which loudness is measured
readonly STRETCH=120        # samples in each measure of loudness: a hundredth of a second

build=$1
songs=$(realpath "$(dirname "$0")/../../assets/sounds")
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work"
export ASAN_OPTIONS=detect_leaks=0 # OpenGL drivers leak
declare -A centres

# Repeats a command until it succeeds, for at most some seconds.
within() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

fail() {
    echo "$1"
    exit 1
}

await() { within "$PATIENCE" "$@" || fail "Waited in vain for: $*"; }

# The middle of a button in a picture of the window, blurred so that its pulsing does not matter.
excerpt() {
    local x y
    read -r x y <<<"${centres[$2]}"
    convert "$1" -alpha off -crop "48x48+$((x - 24))+$((y - 24))" +repage -scale 4x4 "$3"
}

# Learns the buttons of the screen that a script leads to, whose coordinates are WIDTH wide.
learn() {
    local script=$1 width=$2 kind
    printf '%b\n' "$script" "shot screen.png" "${@:3}" | sed -E 's/^[OP]_/list &/' |
        "$build/brinco-drive" >answers
    mogrify -scale 1280x720 -quality 0 screen.png
    for kind in "${@:3}"; do
        centres[$kind]=$(jq -r --arg kind "$kind" --argjson width "$width" \
            '.instances[0] | select(.kind == $kind) | [.x, .y] | map(. * 1280 / $width | round) | join(" ")' answers)
        excerpt screen.png "$kind" "$kind.png"
    done
}

shows() {
    excerpt xwd:Xvfb_screen0 "$1" seen.png
    [[ $(convert seen.png "$1.png" -compose difference -composite -separate -append \
        -format "%[fx:mean < $LIKENESS]" info:) == 1 ]]
}

# shellcheck disable=SC2086 # the centre is two words
click() { xdotool mousemove ${centres[$1]} click 1; }

# Clicks a button until the next one shows: a button that has only just come in does not answer.
click_through() {
    shows "$2" && return
    shows "$1" && click "$1" && within 3 shows "$2"
}

# The disk audio driver writes out what the game plays.
audible() { (($(tail -c 8192 sound.raw 2>/dev/null | tr -d '\0' | wc -c) > 0)); }
heard() { echo $(($(stat -c %s sound.raw) / SAMPLE_BYTES)); }
has_heard() { (($(heard) >= $1)); }

# Prints how loud a sound file is in each stretch of it. Effects for sox may follow.
loudness() {
    sox "$1" -t dat -r "$MEASURE_RATE" -c 1 - "${@:2}" | awk -v stretch="$STRETCH" '
        /^;/ { next }
        { sum += $2 ^ 2 }
        ++count == stretch { printf "%.6f\n", sqrt(sum / count); sum = count = 0 }'
}

# Prints the best correlation, by loudness, of a song's opening with any stretch of what played
# between two samples.
matches() {
    sox "${SOUND[@]}" sound.raw played.wav trim "$2s" "$(($3 - $2))s" &&
        loudness "$1" trim 0 "$OPENING" >opening.txt &&
        loudness played.wav >recording.txt &&
        awk '
            NR == FNR { opening[n++] = $1; next }
            { recording[m++] = $1 }
            END {
                if (n == 0 || m < n) { print "too little sound to compare" >"/dev/stderr"; exit 1 }
                for (i = 0; i < n; i++) { sum += opening[i]; squares += opening[i] ^ 2 }
                spread = squares - sum ^ 2 / n
                best = -1
                for (lag = 0; lag + n <= m; lag++) {
                    across = sum_at = squares_at = 0
                    for (i = 0; i < n; i++) {
                        at = recording[lag + i]
                        sum_at += at; squares_at += at ^ 2; across += opening[i] * at
                    }
                    spread_at = squares_at - sum_at ^ 2 / n
                    if (spread_at > 0) {
                        correlation = (across - sum * sum_at / n) / sqrt(spread * spread_at)
                        if (correlation > best) best = correlation
                    }
                }
                printf "%.3f\n", best
            }' opening.txt recording.txt
}

has_quit() { ! kill -0 "$game" 2>/dev/null; }
click_to_quit() { click O_EXIT && within 3 has_quit; }
saved() { grep -Eq "^global\.$1\[00\] ?= ?\"?$2" saves/brinco/data.ini; }

learn 'run 300' 1920 O_PLAY_LEVELS O_GRAFICS_OPCIONES O_EXIT
learn 'run 200\ngoto O_MENU_LEVELS\nrun 200' 1920 O_NIVELES_01 O_BACK_MENU
learn 'run 200\ngoto NIVEL_01\nrun 100\nkeydown Escape\nkeyup Escape\nrun 60' 889 P_MENU
learn 'run 200\ngoto O_MENU_GRAPHICS\nrun 100' 1920 O_SOUNDS_DECO

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir . 3>display 2>/dev/null &
started+=($!)
await test -s display
DISPLAY=:$(<display)
export DISPLAY
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw XDG_DATA_HOME=$work/saves prefix/bin/brinco &
game=$!
started+=("$game")

await click_through O_PLAY_LEVELS O_NIVELES_01

# A second copy is refused in a box, which has a window of its own with the game's title, no class.
box() { xwininfo -root -tree | awk '/"Brinco": \(\)/ { print $1; found = 1; exit } END { exit !found }'; }
box_shows() { box >/dev/null; }
has_stopped() { ! kill -0 "$second" 2>/dev/null; }
XDG_DATA_HOME=$work/saves prefix/bin/brinco 2>second.errors &
second=$!
started+=("$second")
await box_shows
xdotool key --window "$(box)" Return 2>/dev/null || true # the box may be gone before the key is up
await has_stopped
status=0
wait "$second" || status=$?
if ((status != 1 || $(wc -l <second.errors) != 1)) ||
    ! grep -qF "$work/saves/brinco: another copy of the game is using this folder" second.errors; then
    fail "A second copy ended with $status and said: $(cat second.errors)"
fi

await audible
hides() { ! shows "$1"; }
enter_level() { shows O_NIVELES_01 && click O_NIVELES_01; within 3 hides O_NIVELES_01; }
before=$(heard)
await enter_level
until=$(($(heard) + AFTER * RATE))
await has_heard "$until"
sameness=$(matches "$songs/$SONG.ogg" "$before" "$until") || fail "No measure of what played"
awk -v sameness="$sameness" -v same="$SAME" 'BEGIN { exit !(sameness >= same) }' ||
    fail "Entering NIVEL_01 did not start $SONG: its opening matches what played by only $sameness"

pause() { xdotool key Escape && within 10 shows P_MENU; }
await pause
await click_through P_MENU O_NIVELES_01
await click_through O_BACK_MENU O_GRAFICS_OPCIONES
await click_through O_GRAFICS_OPCIONES O_SOUNDS_DECO

saved sonido 0
click O_SOUNDS_DECO
await saved sonido 1

go_back() { xdotool key Escape && within 3 shows O_EXIT; }
await go_back
await click_to_quit
wait "$game"
saved sonido 1
