#!/usr/bin/env bash
# Fuzzes the relay's message handling under sanitizers. Needs clang and libclang-rt-dev.
# Usage: fuzz.sh [SECONDS]. New inputs and findings go to build/fuzz; copy a finding into corpus/.
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")
src=$here/../../../src
mkdir -p "$here/../../../build/fuzz/corpus"
cd "$here/../../../build/fuzz"

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -D_GLIBCXX_ASSERTIONS -DGLM_FORCE_CTOR_INIT -I "$src" -o relay_fuzz "$here/fuzz_target.cpp" \
  "$src"/relay/{protocol,client,server,transport}/*.cpp -lfmt -lenet
exec ./relay_fuzz -max_total_time="${1:-600}" -max_len=1024 -timeout=20 corpus "$here/corpus"
