#!/usr/bin/env bash
# Installs what is needed, builds and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export SDL_AUDIODRIVER=dummy
cd "$root/build"
ctest -j "$(nproc)" --output-on-failure --timeout 600 "$@"
