#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing.
set -euo pipefail

paquets=(
  build-essential cmake ninja-build lld pkg-config git
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev qt6-tools-dev qt6-svg-dev qt6-translations-l10n
  libqt6sql6-sqlite libsqlite3-dev sqlite3 libgl-dev qt6-image-formats-plugins
  unzip zip libxlsxwriter-dev libsane-dev sane-utils xdg-utils
  xvfb xauth eatmydata libbenchmark-dev clang-format poppler-utils
  ffmpeg gstreamer1.0-plugins-good gstreamer1.0-libav
  fonts-dejavu-core
  dbus-daemon at-spi2-core
)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation de : ${manquants[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Il faut être root ou avoir sudo pour installer : ${manquants[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
