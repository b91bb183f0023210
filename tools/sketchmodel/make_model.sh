#!/usr/bin/env bash
# Rebuilds the game's sketch model content/models/model_middle from scratch:
# generates the training and held-out sketch sets, trains, exports the TFLite
# file, writes the held-out reports, checks the game path and rewrites the
# reachability fixture. Repeatable (fixed seeds). Prints the wall time of
# every phase. Needs Debian's python3-torch, python3-numpy,
# python3-flatbuffers and libopenblas0-pthread, and the game's `sketch`
# program (build/bin/sketch) for the game-path check and the fixture.
#
#   tools/sketchmodel/make_model.sh [WORKDIR] [train.py options]   (default build/sketchmodel)
#
# e.g. make_model.sh build/sketchmodel --threads 8   on a machine shared with builds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(realpath -m "${1:-$root/build/sketchmodel}")  # absolute: the phases run from this folder
shift || true
python=/usr/bin/python3  # Debian's interpreter, which has the Debian modules
export OPENBLAS_NUM_THREADS=1  # torch runs its own threads; nested BLAS threads only slow it down
sketch="$root/build/bin/sketch"
model="$root/content/models/model_middle"
mkdir -p "$work"
cd "$here"

phase() {  # phase NAME COMMAND...: runs the command and prints its wall time
  local name=$1 started=$SECONDS
  shift
  "$@"
  echo "make_model: phase $name took $((SECONDS - started)) s"
}

started=$SECONDS
phase "generate+train+report" "$python" train.py "$work" "$@"
phase export "$python" export.py "$work/sketchnet.pt" "$model"
size=$(stat -c %s "$model")
if [ "$size" -gt $((4 * 1024 * 1024)) ]; then
  echo "make_model: $model is $size bytes, more than 4 MB" >&2
  exit 1
fi
cp "$work/accuracy_held_out.tsv" "$work/confusions.tsv" "$work/overall.tsv" "$here/"
if [ -x "$sketch" ]; then
  # Both are single processes that mostly wait for `sketch classify`: run side by side.
  phase game-path "$python" evaluate_game_path.py "$sketch" --model "$model" --out "$here/accuracy_game_path.tsv" &
  game_path=$!
  phase reachability "$python" write_reachability_fixture.py "$sketch" --model "$model" &
  reachability=$!
  wait $game_path
  wait $reachability
else
  echo "make_model: $sketch not built: no game-path check, reachability fixture not rewritten" >&2
fi
echo "make_model: all done in $((SECONDS - started)) s"
