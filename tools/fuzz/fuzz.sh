#!/usr/bin/env bash
# Builds one fuzz target in the fuzzing build build-fuzz/ (clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer on every library; configured
# on first use) and runs it for SECONDS (default 300) from a corpus of the
# shipped files of its kind. Findings (crash-*, leak-*, oom-*, timeout-*) land
# in build-fuzz/findings/TARGET/.
#   tools/fuzz/fuzz.sh TARGET [SECONDS] [extra libFuzzer flags...]
#   TARGET: campaigns | config | gltf | language_file | model | nrbf | progress_file | touch_script
# `ctest -R Fuzz` in build-fuzz/ runs every target briefly.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
usage="usage: $0 campaigns|config|gltf|language_file|model|nrbf|progress_file|touch_script [SECONDS]"
target=${1:?$usage}
seconds=${2:-300}
shift 2 || shift || true
build="$root/build-fuzz"
out="$build/findings/$target"

case "$target" in
  campaigns | config | gltf | language_file | model | touch_script) max_len=65536 ;;
  nrbf) max_len=8192 ;;
  progress_file) max_len=512 ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DDRAWGAME_FUZZ=ON
fi
cmake --build "$build" --target "${target}_fuzz"

mkdir -p "$out/corpus"
case "$target" in
  campaigns)
    cmake --build "$build" --target content  # the packaged campaign
    cp -n "$build"/content/cp_def.bin "$out/corpus/cp_def.json"
    echo '[{"imageLink":"a","campaignId":"c","bundleId":"b"}]' > "$out/corpus/answer.json" ;;
  config) cp -n "$root"/content/Config/data.json "$out/corpus/" ;;
  gltf) cp -n "$root"/content/Models/*.glb "$out/corpus/" ;;
  language_file) cp -n "$root"/content/Localizations/*.txt "$out/corpus/" ;;
  model) cp -n "$root"/tests/engine/nn/fixtures/*.tflite "$out/corpus/" ;;
  nrbf) cp -n "$root"/tests/engine/serial/fixtures/*.bin "$out/corpus/" ;;
  progress_file) printf '\x01\x00\x00\x00' > "$out/corpus/empty.bin" ;;
  touch_script) cp -n "$root"/content/Bots/*.json "$out/corpus/" ;;
esac

cd "$out"
"$build/bin/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" -malloc_limit_mb=512 \
  -rss_limit_mb=1024 -print_final_stats=1 "$@" corpus
