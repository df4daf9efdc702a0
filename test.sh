#!/usr/bin/env bash
# Installs the dependencies, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVELL_SANITIZE=ON
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
cd build/test
ctest --output-on-failure -j "$(nproc)"

# The fuzz targets (libFuzzer, clang), each for a short run on its seed corpus.
cd ../..
if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCORVELL_FUZZ=ON -DCORVELL_TESTS=OFF -DCORVELL_BENCHMARKS=OFF
  cmake --build build/fuzz --target corvell_fuzz
  (cd build/fuzz && ctest --output-on-failure -j "$(nproc)")
fi
