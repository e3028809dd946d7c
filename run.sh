#!/usr/bin/env bash
# Sets up, builds and starts the program from the project folder (which holds data/ and
# manual/). Without a display it says so and prints the report of an example design.
set -euo pipefail
cd "$(dirname "$0")"
BUILD_DIR=build scripts/setup.sh
cmake --build build -j "$(nproc)" --target fremoa

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "画面 (DISPLAY) がありません。代わりに例題 examples/portal.rfd の計算書を表示します。"
  echo "(No display: printing the report of the example design examples/portal.rfd instead.)"
  echo
  exec ./build/fremoa report examples/portal.rfd
fi
exec ./build/fremoa "$@"
