#!/bin/bash
# A packaged file that the start-up reads, cut short in a copy of the game: the window opens on the
# screen that names it, and its button quits the game with a failure. The argument is the game
# program; the copy links to its files, and the damaged one is a file of its own.
set -uo pipefail

game=$1
shipped=$(dirname "$game")
work=$(realpath "$(mktemp -d -p "$shipped/..")")
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
for program in "$game" "$shipped/libkestrel_video.so"; do
  ln "$program" "$work/bin/" 2>/dev/null || cp "$program" "$work/bin/"
done
cp -rLs "$(realpath "$shipped/data")" "$work/bin/data"
table=$work/bin/data/authored/Jsons/ShopSkins.json
head -c "$(($(stat -L -c %s "$table") / 2))" "$table" >"$work/cut"
rm "$table"
mv "$work/cut" "$table"

# Once the window has stood for a while, presses QUIT, in the middle and two thirds down, until the
# game has gone.
cat >"$work/play" <<'PLAY'
"$1" --data "$2/profile" >"$2/out" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --name Ringfall | head -n 1)
sleep 2
kill -0 "$pid" 2>/dev/null && touch "$2/waited"
for _ in $(seq 60); do
  kill -0 "$pid" 2>/dev/null || break
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 655 / 1000)) click 1
  sleep 1
done
wait "$pid"
PLAY
xvfb-run -a -s "-screen 0 1280x720x24" env SDL_VIDEODRIVER=x11 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  bash "$work/play" "$work/bin/ringfall" "$work"
status=$?
if [[ ! -e $work/waited ]] || ((status != 1)) || ! grep -q "(in $table)" "$work/out"; then
  echo "Expected a window that waits for QUIT, exit 1 and a message that names $table," \
    "got exit $status and:" >&2
  head -n 5 "$work/out" >&2
  exit 1
fi
