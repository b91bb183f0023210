#!/usr/bin/env bash
# Builds one fuzz target of the readers of outside input with clang's
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, and runs it for
# SECONDS (default 300) from a corpus of the shipped files. Needs clang-14,
# libclang-rt-14-dev and a configured build/ (the model schema header).
#   tools/fuzz/fuzz-readers.sh TARGET [SECONDS] [extra libFuzzer flags...]
#   TARGET: config | campaigns | touch_script | language_file | model
# Findings (crash-*, leak-*, oom-*, timeout-*) land in build-fuzz/TARGET/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
target=${1:?"usage: $0 config|campaigns|touch_script|language_file|model [SECONDS]"}
seconds=${2:-300}
shift 2 || shift || true
out="$root/build-fuzz/$target"
mkdir -p "$out/corpus"

json_sources=("$root"/engine/serial/*.cpp)
case "$target" in
  config)
    sources=("${json_sources[@]}" "$root/src/services/config/GameConfigJson.cpp")
    cp -n "$root"/content/Config/data.json "$out/corpus/" ;;
  campaigns)
    sources=("${json_sources[@]}")
    cp -n "$root"/build/content/cp_def.bin "$out/corpus/cp_def.json"
    echo '[{"imageLink":"a","campaignId":"c","bundleId":"b"}]' > "$out/corpus/answer.json" ;;
  touch_script)
    sources=("${json_sources[@]}" "$root"/engine/input/touch_script.cpp "$root"/engine/input/input.cpp
             "$root"/engine/core/*.cpp "$root"/engine/platform/bounded_file.cpp)
    cp -n "$root"/content/Bots/*.json "$out/corpus/" ;;
  language_file)
    sources=("$root/src/localisation/LanguageFile.cpp")
    cp -n "$root"/content/Localizations/*.txt "$out/corpus/" ;;
  model)
    sources=("$root"/engine/nn/model_reader.cpp "$root"/engine/nn/graph.cpp)
    cp -n "$root"/tests/engine/nn/fixtures/*.tflite "$out/corpus/" ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac

clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -I"$root/src" -I"$root/build/engine/nn/generated" -isystem /usr/include/SDL2 \
  "${sources[@]}" "$root/tools/fuzz/${target}_fuzz.cpp" $(pkg-config --libs sdl2 2>/dev/null || true) \
  -o "$out/${target}_fuzz"

cd "$out"
./"${target}_fuzz" -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=512 -rss_limit_mb=1024 \
  -print_final_stats=1 "$@" corpus
