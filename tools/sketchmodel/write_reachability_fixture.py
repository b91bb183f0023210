"""Writes the reachability fixture: for every catalogue class one drawing the shipped model names correctly.

Usage: /usr/bin/python3 write_reachability_fixture.py SKETCH_PROGRAM [--model FILE] [--search N] [--out FILE]
For each class a drawer draws, up to N held-out drawings (tried in rounds of
2, 4, 8, ... for the classes still without one) (their own seed, the
held-out parameters and finger profile) are placed as the game screen shows
them (world units, longer side 10, centred, as `sketch classify` places
any drawing), thinned to what the picture needs, rounded, and classified by
`sketch classify` (the DrawAI canvas and our TFLite layer). The first one
named its own class with a clear lead goes into the fixture, one JSON line
{"class": name, "strokes": [[[x, y], ...], ...]} per class. Classes with no
such drawing (also those no drawer draws) are listed and left out; the
test tests/recognition/sketch/reachability_test.cpp then fails for them.
"""
import argparse
import json
import pathlib
import subprocess

import numpy as np

import catalog
import dataset

REACH_SEED = 4
DRAWING_SIZE, MAX_WIDTH = 10.0, 12.0  # world units, as tools/sketch places a drawing
TOLERANCE = 0.03  # world units a thinned stroke may leave its path (the brush is 0.75 wide)
MIN_SCORE = 0.5   # the named class's softmax score, so that rounding cannot flip the answer
DEFAULT_OUT = pathlib.Path(__file__).resolve().parents[2] / "tests/recognition/sketch/fixtures/reachability.jsonl"


def placed(strokes):
    """Strokes centred on the origin with their longer side DRAWING_SIZE (narrower than MAX_WIDTH)."""
    pts = np.vstack(strokes)
    lo, hi = pts.min(axis=0), pts.max(axis=0)
    size = hi - lo
    scale = DRAWING_SIZE / max(size.max(), 1e-9)
    if size[0] * scale > MAX_WIDTH:
        scale = MAX_WIDTH / size[0]
    return [(s - (lo + hi) / 2) * scale for s in strokes]


def thinned(stroke, tolerance=TOLERANCE):
    """The stroke's points without those that lie within `tolerance` of the line through their neighbours kept."""
    keep = np.zeros(len(stroke), dtype=bool)
    keep[[0, -1]] = True
    spans = [(0, len(stroke) - 1)]
    while spans:
        a, b = spans.pop()
        if b - a < 2:
            continue
        d = stroke[b] - stroke[a]
        rel = stroke[a + 1:b] - stroke[a]
        norm = np.linalg.norm(d)
        dist = np.abs(d[0] * rel[:, 1] - d[1] * rel[:, 0]) / norm if norm > 1e-9 else np.linalg.norm(rel, axis=1)
        i = int(dist.argmax())
        if dist[i] > tolerance:
            keep[a + 1 + i] = True
            spans += [(a, a + 1 + i), (a + 1 + i, b)]
    return stroke[keep]


def fixture_drawing(rng, name):
    return [np.round(thinned(s), 2).tolist() for s in placed(dataset.drawing(rng, name, True))]


def classified(command, drawings):
    """(class name, score) that `sketch classify` gives each drawing."""
    lines = "".join(json.dumps({"strokes": strokes}, separators=(",", ":")) + "\n" for strokes in drawings)
    answers = subprocess.run(command, input=lines, capture_output=True, text=True, check=True).stdout.splitlines()
    return [(a.split("\t")[0], float(a.split("\t")[1])) for a in answers]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sketch")
    parser.add_argument("--model")
    parser.add_argument("--search", type=int, default=20, help="drawings tried per class at most")
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    command = [args.sketch, "classify"] + (["--model", args.model] if args.model else [])

    # Rounds of growing size, each only for the classes still without a drawing.
    pending = {name: np.random.default_rng([REACH_SEED, index]) for index, name in dataset.drawable_classes()}
    chosen, tried, batch = {}, 0, 2
    while pending and tried < args.search:
        batch = min(batch, args.search - tried)
        candidates = [(name, fixture_drawing(rng, name)) for name, rng in pending.items() for _ in range(batch)]
        for (name, strokes), (predicted, score) in zip(candidates, classified(command, [c[1] for c in candidates])):
            if name not in chosen and predicted == name and score >= MIN_SCORE:
                chosen[name] = strokes
        pending = {name: rng for name, rng in pending.items() if name not in chosen}
        tried, batch = tried + batch, batch * 2

    names = catalog.class_names()
    with open(args.out, "w") as out:
        for name in names:
            if name in chosen:
                out.write(json.dumps({"class": name, "strokes": chosen[name]}, separators=(",", ":")) + "\n")
    missing = [n for n in names if n not in chosen]
    print(f"{args.out}: {len(chosen)} of {len(names)} classes, {args.out.stat().st_size} bytes")
    if missing:
        print(f"no drawing named correctly for {len(missing)} classes: {', '.join(missing)}")


if __name__ == "__main__":
    main()
