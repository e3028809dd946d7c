#!/usr/bin/env bash
# Installs the build folder $1 under a fresh prefix and checks the installed layout:
# the executable, the steel tables, the manual with its pictures, the example designs
# and the desktop entry.
set -euo pipefail
build="$1"
src="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share/fremoa"
fail=0
need() { if [ ! -e "$1" ]; then echo "missing after install: ${1#$prefix/}"; fail=1; fi; }

need "$prefix/bin/fremoa"
need "$prefix/share/applications/fremoa.desktop"
for f in "$src"/data/*.dat "$src"/manual/index.html "$src"/manual/*.png "$src"/examples/*.rfd; do
  [ -e "$f" ] || continue
  rel="${f#$src/}"
  need "$share/$rel"
  if [ -e "$share/$rel" ] && ! cmp -s "$f" "$share/$rel"; then
    echo "installed copy differs: $rel"; fail=1
  fi
done
grep -q '^Exec=fremoa$' "$prefix/share/applications/fremoa.desktop" || { echo "desktop entry without Exec=fremoa"; fail=1; }
exit $fail
