#!/usr/bin/env bash
# Plays each level's winning run and photographs it at intervals: no picture may be mostly flat
# black, which is what an unpainted fill behind or beyond the course looks like.
#   no_flat_black.sh BUILD_FOLDER [LEVEL...]
# With SHOTS set to an empty folder, the pictures are kept there.
# Prints the worst share of near-black pixels in each level, and fails if one is above the limit, or
# if any level could not be played, photographed or measured whole.
set -euo pipefail
shopt -s nullglob

readonly EVERY=180     # frames between two pictures, counted from the level's entry
readonly DARKEST=16    # a pixel whose every channel is at most this, out of 255, is near-black
readonly MOST=5        # the largest share of near-black pixels in any one picture, in percent
readonly BATCH=4       # pictures that one measuring process takes

build=$(realpath "$1")
levels=("${@:2}")
((${#levels[@]})) || levels=(NIVEL_01 NIVEL_02 NIVEL_03 NIVEL_04 NIVEL_05)
walkthroughs=$(dirname "$0")/../walkthroughs
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
shots=${SHOTS:-$scratch}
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

# Measures the pictures in batches at once, each into a file of its own in a folder. Says which
# batch failed, if one did, and then fails too.
measure() {
    local folder=$1 batch jobs=() status=0
    local pictures=("${@:2}")
    for ((batch = 0; batch < ${#pictures[@]}; batch += BATCH)); do
        near_black "${pictures[@]:batch:BATCH}" >"$folder/$batch.txt" &
        jobs[batch]=$!
    done
    for batch in "${!jobs[@]}"; do
        wait "${jobs[batch]}" && continue
        echo "Could not measure: $(basename -a "${pictures[@]:batch:BATCH}" | xargs)"
        status=1
    done
    return "$status"
}

# Prints the one line of each picture's result, with its share first.
results() { cat "$1"/*.txt | awk 'NF == 2 && $1 ~ /^[0-9.e+-]+$/ && !seen[$2]++'; }

failed=0
fail() {
    echo "$1"
    failed=1
}

for level in "${levels[@]}"; do
    script=$scratch/$level.txt
    measures=$scratch/$level-measures
    mkdir "$shots/$level" "$measures"
    with_shots "$walkthroughs/$level.txt" "$shots/$level" >"$script"
    "$build/brinco-drive" <"$script" >/dev/null || { fail "$level: the driver failed" && continue; }
    pictures=("$shots/$level"/*.png)
    asked=$(awk '/^shot / { shots++ } END { print shots + 0 }' "$script")
    if ((${#pictures[@]} == 0 || ${#pictures[@]} != asked)); then
        fail "$level: ${#pictures[@]} pictures taken of $asked asked for" && continue
    fi
    measure "$measures" "${pictures[@]}" || { fail "$level: measuring failed" && continue; }
    got=$(results "$measures" | wc -l)
    ((got == ${#pictures[@]})) || { fail "$level: $got results for ${#pictures[@]} pictures" && continue; }
    read -r share picture < <(results "$measures" | sort -g | tail -n 1)
    printf '%s: at most %.1f %% near-black, in %s\n' "$level" "$share" "$picture"
    if awk -v share="$share" -v most="$MOST" 'BEGIN { exit !(share > most) }'; then failed=1; fi
done
exit "$failed"
