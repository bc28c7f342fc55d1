#!/usr/bin/env bash
# Installs the Debian packages that one use of the project needs, and nothing more:
#   scripts/install-deps.sh run     build and run the program (the default)
#   scripts/install-deps.sh test    also what the tests start: a PostgreSQL server, an X server
#                                   with a window manager, the desktop files' checkers
#   scripts/install-deps.sh bench   also the PostgreSQL server the benchmark starts
#   scripts/install-deps.sh fuzz    also clang and its sanitizer runtime
# Quiet and quick when everything is already there; uses sudo when not run as root.
set -eu

run=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev fonts-dejavu-core
  qt6-charts-dev libqt6opengl6-dev qt6-image-formats-plugins
  libsqlite3-dev libpq-dev libpq5
  libzint-dev libzint2.11
)
test=(
  sqlite3 postgresql
  xvfb xauth imagemagick xdotool openbox poppler-utils libzxing-dev
  librsvg2-bin desktop-file-utils appstream
)
bench=(postgresql)
fuzz=(clang libclang-rt-dev)

packages=("${run[@]}")
case "${1:-run}" in
  run) ;;
  test) packages+=("${test[@]}") ;;
  bench) packages+=("${bench[@]}") ;;
  fuzz) packages+=("${fuzz[@]}") ;;
  *) echo "usage: $0 [run|test|bench|fuzz]" >&2; exit 2 ;;
esac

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
