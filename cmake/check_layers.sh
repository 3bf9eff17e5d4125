#!/usr/bin/env bash
# Fails the build when an include points up the layers. Usage: check_layers.sh SRC_FOLDER
set -u
cd "$1" || exit 1

includes() { grep -rnsE '^#include "' "$@"; }

faults=$(
  includes kestrel | grep -v '"kestrel/'
  includes relay | grep -v '"relay/'
  includes core services game lobby shop liveops | grep -E '"(infrastructures|content|app)/'
  includes core game lobby shop liveops | grep '"relay/'
)

[ -z "$faults" ] || {
  printf 'These includes point up the layers or round the network services:\n%s\n' "$faults"
  exit 1
}
