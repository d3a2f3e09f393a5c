#!/usr/bin/env bash
# Builds what the benchmark needs (Release), makes the 10,000- and 100,000-film catalogues
# once, and prints the table of the program's speed at both sizes.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="${CINELARIX_BUILD:-$racine/build}"
cmake -S "$racine" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target cinelarix cinelarix-generer-catalogue bancs >/dev/null
catalogues="$(mktemp -d)"
trap 'rm -rf "$catalogues"' EXIT
for films in 10000 100000; do
  "$build/bin/cinelarix-generer-catalogue" "$catalogues/catalogue-$films.ctg" "$films" >/dev/null
done
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
# The start-up and its memory are measured under an X display, as a user starts the program.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  CINELARIX_BANC_CATALOGUES="$catalogues" xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bin/cinelarix-bench-tableau"
else
  CINELARIX_BANC_CATALOGUES="$catalogues" "$build/bin/cinelarix-bench-tableau"
fi
