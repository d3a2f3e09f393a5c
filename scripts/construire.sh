#!/usr/bin/env bash
# Configures and builds into build/ (or $CINELARIX_BUILD). "--cible NAME" (repeatable) builds
# only that target and what it needs; every other argument goes to the configuration.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="${CINELARIX_BUILD:-$racine/build}"
cibles=()
options=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--cible" ] && [ $# -ge 2 ]; then
    cibles+=(--target "$2")
    shift 2
  else
    options+=("$1")
    shift
  fi
done
# Ninja for a new build folder: it starts each file as soon as what it needs is there.
generateur=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generateur=(-G Ninja)
fi
cmake -S "$racine" -B "$build" "${generateur[@]}" -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" "${cibles[@]}"
