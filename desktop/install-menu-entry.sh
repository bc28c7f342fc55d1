#!/bin/sh
# Adds TESK to the current user's menu, pointing at the folder this script lies in:
# the desktop entry, the icons and the metadata go to the XDG data folder under $HOME
# ($XDG_DATA_HOME, by default ~/.local/share). Nothing is written anywhere else.
#   ./install-menu-entry.sh           add (or renew) the entry
#   ./install-menu-entry.sh --remove  take the entry, the icons and the metadata away again
set -eu

here=$(cd "$(dirname "$0")" && pwd -P)
[ -n "${HOME:-}" ] || { echo "HOME is not set" >&2; exit 1; }
data=${XDG_DATA_HOME:-$HOME/.local/share}
case $data in
  /*) ;;
  *) data=$HOME/.local/share ;; # a relative XDG_DATA_HOME is invalid: use the default
esac
case $data/ in
  "$HOME"/*) ;;
  *) echo "The XDG data folder $data is outside $HOME: nothing done" >&2; exit 1 ;;
esac

sizes="16 32 48 64 128 256"
entry=$data/applications/tesk.desktop
metainfo=$data/metainfo/tesk.metainfo.xml

refresh() {
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$data/applications" 2>/dev/null || true
  fi
  if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$data/icons/hicolor/index.theme" ]; then
    gtk-update-icon-cache -q -t "$data/icons/hicolor" 2>/dev/null || true
  fi
}

if [ "${1:-}" = "--remove" ]; then
  rm -f "$entry" "$metainfo" "$data/icons/hicolor/scalable/apps/tesk.svg"
  for s in $sizes; do
    rm -f "$data/icons/hicolor/${s}x${s}/apps/tesk.png"
  done
  refresh
  echo "TESK's menu entry is removed."
  exit 0
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--remove]" >&2
  exit 2
fi

[ -x "$here/tesk" ] || { echo "No program $here/tesk beside this script" >&2; exit 1; }

for s in $sizes; do
  mkdir -p "$data/icons/hicolor/${s}x${s}/apps"
  cp "$here/icons/tesk-$s.png" "$data/icons/hicolor/${s}x${s}/apps/tesk.png"
done
mkdir -p "$data/icons/hicolor/scalable/apps" "$data/applications" "$data/metainfo"
cp "$here/icons/tesk.svg" "$data/icons/hicolor/scalable/apps/tesk.svg"
cp "$here/tesk.metainfo.xml" "$metainfo"

# The entry starts the program of this folder; a path with spaces is quoted as the
# desktop entry format asks (with \, ", ` and $ escaped inside the quotes).
quoted=$(printf '%s' "$here/tesk" | sed -e 's/[\\"`$]/\\\\&/g')
tmp=$entry.tmp.$$
sed -e "s|^Exec=.*|Exec=\"$(printf '%s' "$quoted" | sed -e 's/[|&\\]/\\&/g')\"|" \
    -e "s|^TryExec=.*||" "$here/tesk.desktop" > "$tmp"
printf 'Path=%s\n' "$here" >> "$tmp"
mv "$tmp" "$entry"
refresh
echo "TESK is in the menu: $entry"
