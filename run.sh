#!/usr/bin/env bash
# Installs what is missing, builds, and starts Cinelarix on its default program folder.
set -euo pipefail
racine="$(cd "$(dirname "$0")" && pwd)"
"$racine/scripts/dependances.sh"
"$racine/scripts/construire.sh"
exec "${CINELARIX_BUILD:-$racine/build}/bin/cinelarix" "$@"
