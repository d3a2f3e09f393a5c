#!/usr/bin/env bash
# Installs what is missing, builds everything (the program and the tests), and runs the whole
# test suite.
set -euo pipefail
racine="$(cd "$(dirname "$0")" && pwd)"
"$racine/scripts/dependances.sh"
"$racine/scripts/construire.sh"
cd "${CINELARIX_BUILD:-$racine/build}"
# Widget tests run on a virtual X server, so they see a real window system. Several of them
# mostly wait (on the web engine, on timers): two more than cores keep the cores busy.
# The tests' program folders are thrown away with them: the disk flushes that keep a user's
# files whole through a power cut (a few thousand per program, as each test seeds its
# folder) only slow them down, and eatmydata turns them into no-ops.
xvfb-run -a -s "-screen 0 1920x1080x24" eatmydata ctest --output-on-failure --parallel "$(( $(nproc) + 2 ))" "$@"
