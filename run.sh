#!/usr/bin/env bash
# Sets up, builds and starts the program from the project folder (which holds data/ and
# manual/). Without a display it says so and prints the report of an example design.
set -euo pipefail
cd "$(dirname "$0")"
BUILD_DIR=build scripts/setup.sh
cmake --build build -j "$(nproc)" --target fremoa

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "画面 (DISPLAY) がありません。代わりに例題の計算書を表示します。"
  echo "(No display: printing the report of examples/門型ラーメン例.rfd instead.)"
  echo
  if ls examples/*.rfd >/dev/null 2>&1; then
    exec ./build/fremoa report "$(ls examples/*.rfd | head -n 1)"
  fi
  exec ./build/fremoa --help
fi
exec ./build/fremoa "$@"
