#!/usr/bin/env bash
# One copy of the game at a time on a save folder, and on each folder that its saves lead to. A
# second copy is refused with one line and changes nothing, while the first saves on; the next copy
# after a kill clears away the drafts that cut-short saves left, and every win stays. A copy given
# its folder makes no temporary one.
#   one_copy.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
walkthrough=$(realpath "$(dirname "$0")/../walkthroughs/NIVEL_01.txt")
work=$(realpath "$(mktemp -d)")
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
export TMPDIR=$work/temporary
mkdir "$TMPDIR"
saves=$work/saves

fail() {
    echo "$*"
    exit 1
}
folder() { (cd saves && ls -A && cat -- * | md5sum); }
won() { grep -Eq '^global\.winner\[01\] ?= ?"?1' saves/data.ini; }
commands() { grep -cv -e '^#' -e '^$' "$@"; }
answered() { (($(wc -l <first.answers) >= $1)); }
# until_first_answered N: waits for the first copy's Nth answer, as long as that copy lives.
until_first_answered() {
    until answered "$1"; do
        kill -0 $first 2>/dev/null || fail "the first copy stopped: $(cat first.errors)"
        sleep 0.1
    done
}

# The first copy reaches the main menu, and waits for more of its script.
mkfifo script
"$build/brinco-drive" --saves "$saves" <script >first.answers 2>first.errors &
first=$!
exec 3>script
echo "run 300" >&3
until_first_answered 1
before=$(folder)

# refused FOLDER HELD: a copy on FOLDER stops at once, as HELD is in use.
refused() {
    local status=0
    "$build/brinco-drive" --saves "$1" <<<"run 300" >second.answers 2>second.errors || status=$?
    if ((status != 2 || $(wc -l <second.errors) != 1)) ||
        ! grep -qF "$2: another copy of the game is using this folder" second.errors; then
        fail "a second copy on $1 ended with $status and said: $(cat second.errors)"
    fi
    [[ ! -s second.answers && $(folder) == "$before" ]] || fail "the second copy changed the folder"
}
refused "$saves" "$saves"
mkdir linked
ln -s ../saves/data.ini linked/data.ini
refused "$work/linked" "$saves"

# The first copy goes on saving: it wins level 1. Then it dies, without a chance to clean up.
cat "$walkthrough" >&3
until_first_answered $((1 + $(commands "$walkthrough")))
won || fail "the first copy's win was not saved"
kill -KILL $first
wait $first 2>/dev/null || true

# What saves cut short leave: drafts of both files, beside the files that they would replace.
for file in data.ini practica; do
    echo "half a save" >"saves/$file.0123456789abcdef.new"
done
echo "run 300" | "$build/brinco-drive" --saves "$saves" >/dev/null
left=$(ls -A saves | grep -vx -e data.ini -e practica -e .brinco.lock || true)
[[ -z $left ]] || fail "left in the save folder: $left"
won || fail "the win was lost"
[[ -z $(ls -A "$TMPDIR") ]] || fail "temporary folders were made: $(ls -A "$TMPDIR")"
