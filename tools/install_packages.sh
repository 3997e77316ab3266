#!/usr/bin/env bash
# Installs those Debian packages of the named groups that are missing.
#   tools/install_packages.sh game tests checks art
set -euo pipefail

declare -rA PACKAGES=(
    [game]="g++ cmake ninja-build pkg-config libsdl2-dev libpng-dev libsdl2-mixer-dev
            libsdl2-ttf-dev libcereal-dev libpugixml-dev libsimpleini-dev nlohmann-json3-dev
            liblz4-dev libogg-dev zlib1g-dev fonts-league-spartan xdg-utils"
    [tests]="libgtest-dev libgmock-dev libbenchmark-dev tiled xvfb xauth xdotool x11-utils
             xfonts-base imagemagick jq sox"
    [checks]="clang libclang-rt-14-dev llvm-14 clang-format clang-tidy"
    [art]="python3 librsvg2-bin optipng pngquant fonts-league-spartan csound sox vorbis-tools"
)

if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: $0 lists what has to be installed by hand." >&2
    exit 0
fi

missing=()
for group in "$@"; do
    for package in ${PACKAGES[$group]:?no such group}; do
        status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
        grep -qx installed <<<"$status" || missing+=("$package")
    done
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
