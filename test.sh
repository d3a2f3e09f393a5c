#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
racine="$(cd "$(dirname "$0")" && pwd)"
"$racine/scripts/dependances.sh"
"$racine/scripts/construire.sh"
cd "${CINELARIX_BUILD:-$racine/build}"
# Widget tests run on a virtual X server, so they see a real window system. Several of them
# mostly wait (on the web engine, on timers): two more than cores keep the cores busy.
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --parallel "$(( $(nproc) + 2 ))" "$@"
