#!/usr/bin/env bash
# Fails when a C++ file of the repository is not formatted as .clang-format says.
# With a revision argument, only the files changed since that revision are checked.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ] && git rev-parse -q --verify "$1" >/dev/null; then
  mapfile -t fichiers < <(git diff --name-only --diff-filter=d "$1" -- '*.cpp' '*.h')
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t fichiers < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t fichiers < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
[ ${#fichiers[@]} -eq 0 ] && exit 0
clang-format --dry-run --Werror "${fichiers[@]}"
