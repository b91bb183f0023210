#!/usr/bin/env bash
# Configures (once) and builds everything into build/ with all cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Paths under the checkout are hashed relative to it, so several checkouts
# share one compiler cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# CI builds treat every warning as an error, so none creeps in unseen, and
# build the static programs that ship, without precompiled headers: that
# build shows a file that forgot an include, and GCC 12 gives false
# array-bounds warnings on some string concatenations when the standard
# headers come precompiled. Developer builds link the engine and game
# libraries as shared objects, so that a change relinks one library instead
# of every program (DRAWGAME_SHARED_LIBS in CMakeLists.txt). CI keeps only
# the line tables of the debug information (-g1): a crash still shows files
# and lines, and the build takes a quarter less time on two cores.
werror=OFF
shared=ON
pch=ON
optimised="-O2 -g -DNDEBUG"
if [ "${CI:-}" = true ]; then
  werror=ON
  shared=OFF
  pch=OFF
  optimised="-O2 -g1 -DNDEBUG"
fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror \
    -DDRAWGAME_SHARED_LIBS=$shared -DDRAWGAME_PCH=$pch \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimised" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$optimised"
fi
cmake --build build -j "$(nproc)"
