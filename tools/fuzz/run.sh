#!/usr/bin/env bash
# Fuzzes the profile, room and snapshot readers side by side.
#   tools/fuzz/run.sh SECONDS [CMAKE_ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly DURATION=${1:?usage: $0 SECONDS}
tools/install_packages.sh game tests checks
cmake --preset fuzz --log-level=WARNING "${@:2}"
cmake --build --preset fuzz

cd build-fuzz
./fuzz-seeds corpus
[[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm # every changed profile is synced to disk
export UBSAN_OPTIONS=print_stacktrace=1

declare -A fuzzers
for reader in profile room snapshot; do
    "./fuzz-$reader" -seed="${SEED:-0}" -max_total_time="$DURATION" -timeout=20 -max_len=16384 \
        -artifact_prefix="$PWD/$reader-" "corpus/$reader" >"$reader.log" 2>&1 &
    fuzzers[$reader]=$!
done

status=0
for reader in "${!fuzzers[@]}"; do
    if wait "${fuzzers[$reader]}"; then
        echo "$reader: $(tail -n 1 "$reader.log")"
    else
        tail -n 60 "$reader.log"
        status=1
    fi
done
exit "$status"
