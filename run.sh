#!/usr/bin/env bash
# Installs what is missing, builds the program (with its helper programs and shipped files,
# not the tests), and starts Cinelarix on its default program folder.
set -euo pipefail
racine="$(cd "$(dirname "$0")" && pwd)"
"$racine/scripts/dependances.sh"
"$racine/scripts/construire.sh" --cible cinelarix
exec "${CINELARIX_BUILD:-$racine/build}/bin/cinelarix" "$@"
