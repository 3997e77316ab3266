#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh game tests
cmake --preset release --log-level=WARNING "$@"
cmake --build --preset release
ctest --preset release --parallel "$(nproc)"
