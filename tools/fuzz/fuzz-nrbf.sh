#!/usr/bin/env bash
# Builds the MS-NRBF fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for SECONDS (default 180) from the
# .NET fixtures. Needs clang-14 and libclang-rt-14-dev; the normal g++ build
# does not use this script.
#   tools/fuzz/fuzz-nrbf.sh [SECONDS] [extra libFuzzer flags...]
# Findings (crash-*, leak-*, oom-*) land in build-fuzz/nrbf/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-180}
shift || true
out="$root/build-fuzz/nrbf"
mkdir -p "$out/corpus"
cp -n "$root"/tests/engine/serial/fixtures/*.bin "$out/corpus/"

clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -I"$root/src" \
  "$root"/engine/serial/*.cpp "$root/tools/fuzz/nrbf_fuzz.cpp" \
  -o "$out/nrbf_fuzz"

cd "$out"
# A 512 MB allocation limit catches any allocation a hostile length could
# drive; the reader's own limits stay far below it.
./nrbf_fuzz -max_total_time="$seconds" -max_len=8192 -malloc_limit_mb=512 -rss_limit_mb=1024 \
  -print_final_stats=1 "$@" corpus
