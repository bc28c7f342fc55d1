#!/usr/bin/env bash
# Renews the README's pictures of the main windows, docs/screenshots/*.png: runs a copy of the
# program with a small sample inventory under Xvfb (with the openbox window manager) and drives
# it with the keyboard and the mouse through xdotool, as a user would.
#   scripts/screenshots.sh [PROGRAM]   PROGRAM: the tesk to run (default build/tesk)
set -eu
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/tesk}")
out=docs/screenshots
for tool in Xvfb openbox xdotool import sqlite3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (make deps)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program $program (make build)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cp "$program" "$work/tesk"

for n in $(seq 120 199); do [ -e /tmp/.X11-unix/X$n ] || break; done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 1280x900x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# The window of that title, once it is shown.
window() {
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  exit 1
}
keys() { xdotool key --delay 120 "$@"; sleep 0.5; }
shot() { import -window "$(window "$1")" "$out/$2.png"; echo "$out/$2.png"; }
start() {
  "$work/tesk" >/dev/null 2>&1 &
  app=$!
  pids+=($app)
  xdotool windowactivate --sync "$(window 'TESK 1.0.1')"
  sleep 0.5
}

# A first start makes TESK.db with its tables and reference rows; then a few boards go in.
start
keys alt Down Up Return Return # "File" / "Exit", confirmed
wait "$app" || true
sqlite3 "$work/TESK.db" <<'SQL'
insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom'), (2, 'SNK'), (3, 'Namco');
insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'Strider'), (2, 1, 'Final Fight'),
  (3, 2, 'Metal Slug'), (4, 3, 'Galaga');
insert into LOCATION(ID, LABEL) values (1, 'Shelf'), (2, 'Attic');
insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, LAST_TEST_DATE)
  select 1, 1, 1, ID, 'A-01', 1, '2026-11-02' from PCB_STATE order by ID limit 1;
insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, LAST_TEST_DATE)
  select 2, 3, 2, ID, 'B-07', 2, '2026-10-15' from PCB_STATE order by ID desc limit 1;
insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID)
  select 3, 4, 1, ID, 'C-11', 1 from PCB_STATE order by ID limit 1 offset 3;
insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_TYPE, ACTION_DATE, COMMENTARY, FINISHED)
  values (1, 2, 0, 0, '2026-10-15 20:12:00', 'No sound', 0),
         (2, 2, 1, 1, '2026-10-16 18:40:00', 'Replaced the amplifier', 1);
SQL

mkdir -p "$out"
start
shot 'TESK 1.0.1' main-window
keys alt Right Down Return # "PCB" / "PCB list"
shot 'Pcbs list' pcb-list
# A double click on the third row opens that board, the one with a repair tree, in the editor.
xdotool mousemove --window "$(window 'Pcbs list')" 300 72 click --repeat 2 --delay 80 1
sleep 0.5
shot 'Edit PCB' pcb-editor
keys Escape
keys Escape
keys alt Down Down Return # "File" / "Games"
shot 'Games list' games-list
keys Escape
keys alt Right Right Down Right Down Return # "Options" / "Default values" / "PCB States"
shot 'PCB State' pcb-states
keys Escape
keys alt Left Return # "?"
shot 'About' about
keys Escape
