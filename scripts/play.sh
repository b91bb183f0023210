#!/usr/bin/env bash
# Installs what is needed, builds and starts the game. Without a display the
# game runs headless and plays a short scripted demo.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/bin/drawgame" "$@"
fi
echo "play: no display found: the level bot plays the first levels headless"
exec "$root/build/bin/drawgame" --headless --bot 6 --data-dir "$(mktemp -d)" "$@"
