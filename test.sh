#!/usr/bin/env bash
# Sets up, builds and runs every test; prints the CTest summary.
# FREMOA_SANITIZE=1 also builds and runs the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (build folder build-asan).
set -euo pipefail
cd "$(dirname "$0")"
ROOT="$PWD"
JOBS="${JOBS:-$(nproc)}"

BUILD_DIR=build scripts/setup.sh
cmake --build build -j "$JOBS"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")

if [ "${FREMOA_SANITIZE:-0}" = "1" ]; then
  BUILD_DIR=build-asan FREMOA_CMAKE_ARGS="-DFREMOA_SANITIZE=ON -DFREMOA_BUILD_BENCH=OFF" scripts/setup.sh
  cmake --build build-asan -j "$JOBS"
  (cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
     LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$JOBS")
fi
