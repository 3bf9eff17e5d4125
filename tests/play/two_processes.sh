#!/bin/bash
# Two games, each a process of its own, meet on a separate server over UDP and finish a short
# Deathmatch in real time. The argument is the folder of the programs.
set -euo pipefail

programs=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
  echo "$1" >&2
  tail -n 20 "$work"/*.out >&2
  exit 1
}

await_text() {
  for _ in $(seq 600); do
    grep -qs "$1" "$work/$2.out" && return
    sleep 0.2
  done
  fail "$2 never printed $1"
}

# Prints its state on entering the match, the given seconds later, and at the results.
play() {
  exec "$programs/ringfall_drive" --data "$work/$1" --server "$address" --scene Game \
    --set RoomRoundDurationDeathmatch=30 --set RoomTimeToCloseDeatmatch=1 \
    --set MaxCharactersCountInDeathmatch=6 - >"$work/$1.out" <<SCRIPT
wait-scene Game
state
wait $2
state
wait-visible PlayAgain
state
tap ToBase
wait-scene Base
SCRIPT
}

"$programs/ringfall_server" --listen 127.0.0.1:0 >"$work/server.out" &
server=$!
await_text "Listening on" server
address=$(grep -o '127.0.0.1:[0-9]*' "$work/server.out" | head -n 1)

play first 25 &
first=$!
await_text '"master":true' first
play second 4 &
second=$!
wait $first || fail "The first game failed"
wait $second || fail "The second game failed"

for game in first second; do
  sed -n 2p "$work/$game.out" | grep -q '"bot":false,"local":false,"alive"' ||
    fail "The $game game did not see the other player"
  sed -n 3p "$work/$game.out" | grep -q '"results":true.*"Soft":[1-9]' ||
    fail "The $game game was not paid"
done

kill -TERM "$server"
wait "$server" || fail "The server did not stop cleanly on SIGTERM"
grep -q Stopping "$work/server.out" || fail "The server did not say that it stopped"
