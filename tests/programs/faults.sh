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

# Runs a program on stdin's script, and expects its exit code and one line that holds a text.
expect() {
    local code=$1 text=$2 status=0
    timeout 100 "${@:3}" >answers 2>errors || status=$?
    if ((status != code || $(wc -l <errors) != 1)) || ! grep -qF "$text" errors; then
        echo "${*:3}: expected exit code $code and one line with '$text', but got $status and:"
        cat errors
        exit 1
    fi
}

# Applies a command to one file of an otherwise sound copy of the assets.
damage() {
    rm -rf assets
    cp -rL "$build/assets" assets
    "${@:2}" "assets/$1"
}

expect_refusal() {
    damage "$@"
    expect 2 "$1" ./brinco-drive </dev/null
    expect 1 "$1" ./brinco
}

# Zeroes 500 bytes of a file, from some hundredths of the way in.
overwrite() {
    dd if=/dev/zero of="$2" bs=1 seek=$(($(stat -c %s "$2") * $1 / 100)) count=500 conv=notrunc \
        status=none
}

expect_refusal rooms/NIVEL_03.tmx truncate --size 300
expect_refusal rooms/MENU_PRINCIPAL.tmx sed -i 's/type="O_NIVELES_QUADRIX_FULL"/type="NOBODY"/'
expect_refusal sprites/course/spike.png rm
expect_refusal sprites/festival/festival_sky.png overwrite 50
expect_refusal sounds/Cure.ogg truncate --size 5000
expect_refusal sounds/Bracker.ogg overwrite 50

damage . true
expect 1 "no display" ./brinco
expect 2 usage ./brinco-drive --seed many

# A refused command is answered, the script goes on, and the exit code tells.
status=0
./brinco-drive <<<$'run 1\nshot missing/shot.png\nshot shot.png' >answers || status=$?
((status == 1))
[[ $(grep -c '"error"' answers) == 1 && -s shot.png ]]
