#!/usr/bin/env bash
# Renews the program's PNG icons in desktop/icons from the drawing desktop/icons/tesk.svg
# (rsvg-convert, Debian package librsvg2-bin). Run it after changing the drawing and commit both.
set -eu
cd "$(dirname "$0")/../desktop/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" tesk.svg -o "tesk-$size.png"
done
