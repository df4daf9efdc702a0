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

# The fuzz targets of the position-file and archive readers, for a short time
# each, when clang (with libFuzzer) is there.
if command -v clang++ >/dev/null 2>&1; then
  cd ../..
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCORVELL_FUZZ=ON
  cmake --build build/fuzz
  for target in position archive; do
    corpus="build/fuzz/corpus-$target"
    mkdir -p "$corpus"
    "build/fuzz/fuzz/fuzz_${target}_reader" -max_total_time=25 -print_final_stats=1 "$corpus" "fuzz/corpus/$target"
  done
fi
