#!/usr/bin/env bash
# Configures and builds into build/ (or $CINELARIX_BUILD).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="${CINELARIX_BUILD:-$racine/build}"
# Ninja for a new build folder: it starts each file as soon as what it needs is there.
generateur=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generateur=(-G Ninja)
fi
cmake -S "$racine" -B "$build" "${generateur[@]}" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
