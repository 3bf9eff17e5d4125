#!/bin/bash
# Without a display, or with a display but no graphics driver, the game says so in its first line
# and exits with an error. The argument is the game program.
set -uo pipefail

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect_refusal() {
  local expected=$1 status
  shift
  "$@" --data "$work/data" >"$work/out" 2>&1
  status=$?
  if ((status == 0)) || [[ $(head -n 1 "$work/out") != "$expected"* ]]; then
    echo "Expected a refusal with \"$expected\", got exit $status and:" >&2
    head -n 5 "$work/out" >&2
    exit 1
  fi
}

expect_refusal "Cannot open a window: there is no display" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
expect_refusal "Cannot start OpenGL ES 3.0: " \
  xvfb-run -a -s "-screen 0 1280x720x24" env SDL_VIDEODRIVER=x11 \
  __EGL_VENDOR_LIBRARY_FILENAMES="$work/none.json" LIBGL_DRIVERS_PATH="$work" "$game"
