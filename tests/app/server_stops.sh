#!/bin/bash
# The server ends soon after SIGTERM, though clients of its file host trickle requests or say
# nothing. The argument is the folder of the programs.
set -euo pipefail

programs=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

"$programs/ringfall_server" --listen 127.0.0.1:0 >"$work/server.out" &
server=$!
for _ in $(seq 600); do
  grep -qs Listening "$work/server.out" && break
  sleep 0.1
done
port=$(sed -n 's/.*Listening on 127\.0\.0\.1:\([0-9]*\) .*/\1/p' "$work/server.out")
[[ -n $port ]] || {
  cat "$work/server.out" >&2
  exit 1
}

# Four that trickle a request, a byte each half second, and eight that say nothing.
trickling=()
for client in $(seq 12); do
  exec {socket}<>"/dev/tcp/127.0.0.1/$port"
  if ((client <= 4)); then
    printf 'GET /time HTTP/1.1\r\nX-Pad: ' >&"$socket"
    trickling+=("$socket")
  fi
done
(while sleep 0.5; do
  for socket in "${trickling[@]}"; do printf a >&"$socket" 2>/dev/null || true; done
done) &
sleep 1

kill -TERM "$server"
for _ in $(seq 30); do
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$server" 2>/dev/null; then
  echo "The server still runs 3 s after SIGTERM" >&2
  exit 1
fi
wait "$server"
grep -q Stopping "$work/server.out"
