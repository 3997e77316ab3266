#!/usr/bin/env bash
# The programs meet damaged assets and a missing display with one line and an exit code.
#   faults.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/brinco" "$build/brinco-drive" "$work"
cd "$work"
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# Expects an exit code, and one line in the file errors that holds a text.
judge() {
    local code=$1 text=$2 status=$3
    if ((status != code || $(wc -l <errors) != 1)) || ! grep -qF "$text" errors; then
        echo "${*:4}: expected exit code $code and one line with '$text', but got $status and:"
        cat errors
        exit 1
    fi
}

# Runs a program on stdin's script, and judges it.
expect() {
    local status=0
    timeout 100 "${@:3}" >answers 2>errors || status=$?
    judge "$1" "$2" "$status" "${@:3}"
}

# Applies a command to one file of an otherwise sound copy of the assets.
damage() {
    rm -rf assets
    cp -rL "$build/assets" assets
    "${@:2}" "assets/$1"
}

# Damages a file as the command does, and expects both programs to refuse it for the reason given.
#   expect_refusal FILE REASON COMMAND...
expect_refusal() {
    damage "$1" "${@:3}"
    expect 2 "$1: $2" ./brinco-drive </dev/null
    expect 1 "$1: $2" ./brinco
}

# Zeroes 500 bytes of a file, from some hundredths of the way in.
overwrite() {
    dd if=/dev/zero of="$2" bs=1 seek=$(($(stat -c %s "$2") * $1 / 100)) count=500 conv=notrunc \
        status=none
}

expect_refusal rooms/NIVEL_03.tmx "Error parsing" truncate --size 300
expect_refusal rooms/MENU_PRINCIPAL.tmx 'unknown kind "NOBODY"' \
    sed -i 's/type="O_NIVELES_QUADRIX_FULL"/type="NOBODY"/'
expect_refusal sprites/course/spike.png "cannot be read: No such file" rm
expect_refusal sprites/festival/festival_sky.png "is damaged in the chunk" overwrite 50
expect_refusal sounds/Cure.ogg "is cut short" truncate --size 5000
expect_refusal sounds/Bracker.ogg "is damaged at page" overwrite 50

# An effect is decoded whole, so one that plays for longer than any is refused before that.
silence() { sox -n -r 44100 -c 2 "$2" trim 0 "$1"; } # so many seconds, as an Ogg Vorbis file
expect_refusal sounds/SOUND_MUERTE.ogg "lasts longer than the 30 s that an effect may" silence 31

# A picture that is damaged after start-up is left out, with one line, and the run goes on.
damage . true
mkfifo script
timeout 100 ./brinco-drive <script >answers 2>errors &
driver=$!
{
    echo "run 1"
    until [[ -s answers ]] || ! kill -0 $driver 2>/dev/null; do sleep 0.1; done
    overwrite 1 assets/sprites/screens/splash.png
    echo "shot shot.png"
} >script
status=0
wait $driver || status=$?
judge 0 splash.png $status "brinco-drive, as splash.png is damaged"
[[ -s shot.png ]]

damage . true
expect 1 "no display" ./brinco
expect 2 usage ./brinco-drive --seed many

# A refused command is answered, the script goes on, and the exit code tells.
status=0
./brinco-drive <<<$'run 1\nshot missing/shot.png\nshot shot.png' >answers || status=$?
((status == 1))
[[ $(grep -c '"error"' answers) == 1 && -s shot.png ]]
