#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh game
cmake --preset play --log-level=WARNING
cmake --build --preset play
exec build/brinco
