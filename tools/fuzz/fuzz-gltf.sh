#!/usr/bin/env bash
# Builds the glTF loader's fuzz target with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs it for SECONDS
# (default 180) from the generated models. Needs clang-14,
# libclang-rt-14-dev and libtinygltf-dev; the normal g++ build does not use
# this script. (Debian's tinygltf library itself is not instrumented: the
# fuzzer steers by the loader's own checks, and ASan still sees every
# allocation and the loader's reads of the buffers.)
#   tools/fuzz/fuzz-gltf.sh [SECONDS] [extra libFuzzer flags...]
# Findings (crash-*, leak-*, oom-*) land in build-fuzz/gltf/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-180}
shift || true
out="$root/build-fuzz/gltf"
mkdir -p "$out/corpus"
cp -n "$root"/content/Models/*.glb "$out/corpus/"

clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -DDG_CONTENT_DIR=\"$out\" \
  "$root/engine/render/gltf_loader.cpp" "$root/engine/render/mesh.cpp" "$root/engine/render/texture.cpp" \
  "$root/engine/core/log.cpp" "$root/engine/platform/data_paths.cpp" "$root/tools/fuzz/gltf_fuzz.cpp" \
  -ltinygltf -o "$out/gltf_fuzz"

cd "$out"
./gltf_fuzz -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=512 -rss_limit_mb=1024 \
  -print_final_stats=1 "$@" corpus
