#!/usr/bin/env bash
# Configures and builds into build/ (or $CINELARIX_BUILD).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="${CINELARIX_BUILD:-$racine/build}"
cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
