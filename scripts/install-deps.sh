#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test TESK.
# Quiet and quick when everything is already there; uses sudo when not run as root.
set -eu

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev fonts-dejavu-core
  qt6-charts-dev libqt6opengl6-dev qt6-image-formats-plugins
  libsqlite3-dev sqlite3
  libpq-dev postgresql
  xvfb xauth imagemagick xdotool openbox poppler-utils
  librsvg2-bin desktop-file-utils appstream
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
