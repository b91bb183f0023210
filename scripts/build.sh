#!/usr/bin/env bash
# Configures (once) and builds everything into build/ with all cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Paths under the checkout are hashed relative to it, so several checkouts
# share one compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# CI builds treat every warning as an error, so none creeps in unseen.
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror
fi
cmake --build build -j "$(nproc)"
