#!/usr/bin/env bash
# Installs the game and plays it in a real window: through the menus into a level, out of it by the
# pause overlay, to an option, and out by the exit button.
#   play_for_real.sh BUILD_FOLDER
# The driver says where each button is and what it looks like, so this waits for what it sees.
set -euo pipefail

readonly PATIENCE=60   # seconds for any one thing to happen
readonly LIKENESS=0.04 # the largest mean difference between two pictures of one button, out of 1

build=$1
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

await() {
    within "$PATIENCE" "$@" && return
    echo "Waited in vain for: $*"
    exit 1
}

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
await audible
hides() { ! shows "$1"; }
enter_level() { shows O_NIVELES_01 && click O_NIVELES_01; within 3 hides O_NIVELES_01; }
await enter_level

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
