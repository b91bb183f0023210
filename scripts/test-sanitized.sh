#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole suite under them. Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAWGAME_SANITIZE=address,undefined
fi
cmake --build build-asan -j "$(nproc)"
export SDL_AUDIODRIVER=dummy
# Leaks of the SDL, Mesa and font libraries at exit are not ours to mend.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd build-asan
ctest -j "$(nproc)" --output-on-failure --timeout 1200 "$@"
