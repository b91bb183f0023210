#!/usr/bin/env bash
# Rebuilds the game's sketch model content/models/model_middle from scratch:
# generates the sketch sets, trains, exports the TFLite file and writes the
# per-class accuracy reports. Repeatable (fixed seeds); about 15-20 minutes on
# 8 cores. Needs Debian's python3-torch, python3-numpy, python3-flatbuffers and
# libopenblas0-pthread; the game's build for the game-path check (optional).
#
#   tools/sketchmodel/make_model.sh [WORKDIR]    (default build/sketchmodel)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:-$root/build/sketchmodel}
python=/usr/bin/python3  # Debian's interpreter, which has the Debian modules
export OPENBLAS_NUM_THREADS=1  # torch uses its own 8 threads; nested BLAS threads only slow it down
mkdir -p "$work"
cd "$here"
"$python" train.py "$work"
"$python" export.py "$work/sketchnet.pt" "$root/content/models/model_middle"
cp "$work/accuracy.tsv" "$here/accuracy_held_out.tsv"
sketch="$root/build/bin/sketch"
if [ -x "$sketch" ]; then
  "$python" evaluate_game_path.py "$sketch" --out "$here/accuracy_game_path.tsv"
else
  echo "make_model: $sketch not built, skipping the game-path accuracy check"
fi
