#!/usr/bin/env bash
# Plays each level's winning run and photographs it at intervals: no picture may be mostly flat
# black, which is what an unpainted fill behind or beyond the course looks like.
#   no_flat_black.sh BUILD_FOLDER [LEVEL...]
# With SHOTS set to an empty folder, the pictures are kept there.
# Prints the worst share of near-black pixels in each level, and fails if one is above the limit.
set -euo pipefail

readonly EVERY=180     # frames between two pictures, counted from the level's entry
readonly DARKEST=16    # a pixel whose every channel is at most this, out of 255, is near-black
readonly MOST=5        # the largest share of near-black pixels in any one picture, in percent
readonly BATCH=4       # pictures that one measuring process takes

build=$(realpath "$1")
levels=("${@:2}")
((${#levels[@]})) || levels=(NIVEL_01 NIVEL_02 NIVEL_03 NIVEL_04 NIVEL_05)
walkthroughs=$(dirname "$0")/../walkthroughs
if [[ -n ${SHOTS:-} ]]; then
    work=$SHOTS
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

# The walkthrough, with its runs cut so that a shot follows every EVERY frames in the level.
with_shots() {
    awk -v every="$EVERY" -v folder="$2" '
        /^goto / { inside = 1; since = 0 }
        /^run / && inside {
            left = $2
            while (since + left >= every) {
                step = every - since
                print "run " step
                printf "shot %s/%04d.png\n", folder, ++shots
                left -= step
                since = 0
            }
            if (left > 0) print "run " left
            since += left
            next
        }
        { print }' "$1"
}

# Prints the share of each picture's pixels that are near-black, in percent, and the picture.
# A pixel's HSB brightness is its brightest channel.
near_black() {
    local brightest
    brightest=$(awk -v darkest="$DARKEST" 'BEGIN { print (darkest + 0.5) * 100 / 255 }')
    convert "$@" -alpha off -colorspace HSB -channel B -separate +channel -threshold "$brightest%" \
        -format "%[fx:100 * (1 - mean)] %f\n" info:
}

failed=0
for level in "${levels[@]}"; do
    mkdir "$work/$level"
    with_shots "$walkthroughs/$level.txt" "$work/$level" | "$build/brinco-drive" >/dev/null
    pictures=("$work/$level"/*.png)
    worst=$(for ((i = 0; i < ${#pictures[@]}; i += BATCH)); do
        near_black "${pictures[@]:i:BATCH}" &
    done | sort -g | tail -n 1)
    read -r share picture <<<"$worst"
    printf '%s: at most %.1f %% near-black, in %s\n' "$level" "$share" "$(basename "$picture")"
    if awk -v share="$share" -v most="$MOST" 'BEGIN { exit !(share > most) }'; then failed=1; fi
done
exit "$failed"
