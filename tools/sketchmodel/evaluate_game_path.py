"""Per-class accuracy of a model on the game's own rendering path.

Usage: /usr/bin/python3 evaluate_game_path.py SKETCH_PROGRAM [--model FILE] [--per-class N] [--out FILE.tsv]
Generates held-out finger drawings (a seed the training never uses, the
held-out parameters and finger profile), sends
them as JSON lines to `sketch classify`, which renders them with the DrawAI
canvas (brush stamps, crop, area-weighted scaling) and runs our TFLite layer,
and counts how often the best class is the drawn one.
"""
import argparse
import json
import subprocess

import numpy as np

import dataset
import drawers

EVAL_SEED = 3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sketch")
    parser.add_argument("--model")
    parser.add_argument("--per-class", type=int, default=10)
    parser.add_argument("--out")
    args = parser.parse_args()

    names, lines = [], []
    for index, name in enumerate(sorted(drawers.DRAWERS)):
        rng = np.random.default_rng([EVAL_SEED, index])
        for _ in range(args.per_class):
            strokes = dataset.drawing(rng, name, True)
            lines.append(json.dumps({"strokes": [np.round(s, 2).tolist() for s in strokes]}))
            names.append(name)
    command = [args.sketch, "classify"] + (["--model", args.model] if args.model else [])
    result = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    predicted = [line.split("\t")[0] for line in result.stdout.splitlines()]

    rows = []
    for name in sorted(drawers.DRAWERS):
        hits = [p == n for p, n in zip(predicted, names) if n == name]
        rows.append((name, sum(hits) / len(hits)))
    total = np.mean([p == n for p, n in zip(predicted, names)])
    report = "class\taccuracy\n" + "".join(f"{n}\t{a:.3f}\n" for n, a in rows)
    if args.out:
        with open(args.out, "w") as f:
            f.write(report)
    for n, a in sorted(rows, key=lambda r: r[1])[:15]:
        print(f"{n}\t{a:.3f}")
    print(f"overall\t{total:.3f} ({len(names)} drawings)")


if __name__ == "__main__":
    main()
