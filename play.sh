#!/usr/bin/env bash
# Installs the dependencies, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVELL_TESTS=OFF -DCORVELL_BENCHMARKS=OFF
cmake --build build/release --target corvell
mkdir -p "${CORVELL_HOME:-$HOME/.corvell}"
cd "${CORVELL_HOME:-$HOME/.corvell}"
exec "$OLDPWD/build/release/corvell"
