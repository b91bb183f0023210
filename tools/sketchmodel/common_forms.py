"""How well the game reads the everyday ways people draw common objects.

Usage: /usr/bin/python3 common_forms.py SKETCH_PROGRAM [--model FILE] [--tries N]
Each form below is drawn by hand here, in drawer units (shapes.py), the way
a player commonly draws the object, not by the class's drawer. Every form
goes through the held-out finger model N times (default 20) and
`sketch classify`; the report gives, per form, how many came out as its
class and what else they came out as. A form read less than 60 % of the time
names a way of drawing that the drawers lack.
"""
import argparse
import json
import subprocess
from collections import Counter

import numpy as np

import augment
import finger
from shapes import TAU, arc, polyline


def ring(cx, cy, rx, ry=None, n=40):
    """A closed ellipse from angle 0, anticlockwise."""
    return arc(cx, cy, rx, rx if ry is None else ry, 0, TAU, n)


def triangle(cx, base, half_width, height):
    return polyline((cx - half_width, base), (cx, base + height), (cx + half_width, base), (cx - half_width, base))


def box(x0, y0, x1, y1):
    return polyline((x0, y0), (x0, y1), (x1, y1), (x1, y0), (x0, y0))


def bumpy_ring(cx, cy, rx, ry, bumps=3, n=60):
    t = np.linspace(0, TAU, n)
    r = 1 + 0.2 * np.abs(np.sin(bumps * t))
    return np.stack([cx + rx * r * np.cos(t), cy + ry * r * np.sin(t)], axis=1)


def rays(cx, cy, r0, r1, count):
    return [polyline((cx + r0 * np.cos(a), cy + r0 * np.sin(a)), (cx + r1 * np.cos(a), cy + r1 * np.sin(a)))
            for a in np.arange(count) * TAU / count]


FORMS = {
    "tree": {
        "pine: three stacked triangles, trunk": [triangle(0, 0.4, 0.45, 0.6), triangle(0, -0.05, 0.6, 0.6),
                                                 triangle(0, -0.5, 0.8, 0.6), box(-0.12, -1, 0.12, -0.5)],
        "pine: one jagged outline, trunk": [polyline((0, 1), (-0.4, 0.5), (-0.2, 0.5), (-0.6, 0), (-0.3, 0),
                                                     (-0.8, -0.5), (0.8, -0.5), (0.3, 0), (0.6, 0), (0.2, 0.5),
                                                     (0.4, 0.5), (0, 1)),
                                            box(-0.1, -0.9, 0.1, -0.5)],
        "one triangle on a line": [triangle(0, -0.4, 0.6, 1.4), polyline((0, -0.4), (0, -1))],
        "round crown on a stick": [ring(0, 0.4, 0.55), polyline((0, -0.15), (0, -1))],
        "wide crown, two-line trunk": [ring(0, 0.35, 0.7, 0.55), polyline((-0.12, -0.2), (-0.12, -1)),
                                       polyline((0.12, -0.2), (0.12, -1))],
    },
    "house": {
        "box and roof": [box(-0.7, -1, 0.7, 0.1), polyline((-0.85, 0.1), (0, 0.9), (0.85, 0.1))],
        "one outline": [polyline((-0.7, -1), (-0.7, 0.1), (0, 0.9), (0.7, 0.1), (0.7, -1), (-0.7, -1))],
        "one outline and a door": [polyline((-0.7, -1), (-0.7, 0.1), (0, 0.9), (0.7, 0.1), (0.7, -1), (-0.7, -1)),
                                   polyline((-0.15, -1), (-0.15, -0.5), (0.15, -0.5), (0.15, -1))],
    },
    "fish": {
        "body and tail": [ring(-0.2, 0, 0.6, 0.35), polyline((0.4, 0), (0.9, 0.35), (0.9, -0.35), (0.4, 0)),
                          ring(-0.5, 0.1, 0.04)],
        "one stroke crossing at the tail": [np.vstack([ring(0, 0, 0.7, 0.4, 30)[3:27], [[0.9, 0.4]]])],
    },
    "cat": {
        "face, ears, whiskers": [ring(0, 0, 0.7), polyline((-0.6, 0.35), (-0.5, 0.95), (-0.2, 0.65)),
                                 polyline((0.6, 0.35), (0.5, 0.95), (0.2, 0.65)), ring(-0.25, 0.15, 0.06),
                                 ring(0.25, 0.15, 0.06), polyline((-0.3, -0.2), (-0.9, -0.1)),
                                 polyline((0.3, -0.2), (0.9, -0.1)), polyline((-0.3, -0.3), (-0.9, -0.35)),
                                 polyline((0.3, -0.3), (0.9, -0.35))],
        "sitting, from the front": [ring(0, 0.45, 0.35), ring(0, -0.35, 0.5, 0.55),
                                    polyline((-0.3, 0.6), (-0.25, 0.95), (-0.1, 0.75)),
                                    polyline((0.3, 0.6), (0.25, 0.95), (0.1, 0.75)),
                                    polyline((0.5, -0.6), (0.9, -0.3), (0.8, 0.1))],
    },
    "dog": {
        "face with floppy ears": [ring(0, 0, 0.6), polyline((-0.5, 0.35), (-0.9, 0.2), (-0.8, -0.4), (-0.55, -0.2)),
                                  polyline((0.5, 0.35), (0.9, 0.2), (0.8, -0.4), (0.55, -0.2)),
                                  ring(-0.2, 0.15, 0.05), ring(0.2, 0.15, 0.05), ring(0, -0.15, 0.1)],
    },
    "bird": {
        "in flight: two arcs": [np.vstack([arc(-0.5, 0, 0.5, 0.3, np.pi, 0.1, 10), arc(0.5, 0, 0.5, 0.3, np.pi - 0.1, 0, 10)])],
    },
    "eye": {
        "almond and iris": [np.vstack([arc(0, 0, 1, 0.45, np.pi, 0, 15), arc(0, 0, 1, 0.45, 0, -np.pi, 15)]),
                            ring(0, 0, 0.3)],
    },
    "flower": {
        "petals round a centre, stem": [ring(0, 0.4, 0.15)] + [ring(0.32 * np.cos(a), 0.4 + 0.32 * np.sin(a), 0.17)
                                                               for a in np.arange(6) * TAU / 6] +
                                       [polyline((0, 0), (0, -1))],
    },
    "sun": {"circle with rays": [ring(0, 0, 0.45)] + rays(0, 0, 0.6, 0.95, 8),
            "circle with short rays": [ring(0, 0, 0.5)] + rays(0, 0, 0.65, 0.85, 12)},
    "star": {"one stroke": [np.array([(np.cos(np.pi / 2 + k * 4 * np.pi / 5), np.sin(np.pi / 2 + k * 4 * np.pi / 5))
                                      for k in range(6)])]},
    "smiley face": {"circle, eyes, smile": [ring(0, 0, 0.9), ring(-0.3, 0.3, 0.08), ring(0.3, 0.3, 0.08),
                                            arc(0, -0.15, 0.5, 0.4, np.pi * 1.15, np.pi * 1.85, 12)]},
    "car": {"body and two wheels": [polyline((-1, -0.3), (-1, 0.1), (-0.5, 0.1), (-0.3, 0.45), (0.35, 0.45),
                                             (0.55, 0.1), (1, 0.1), (1, -0.3), (-1, -0.3)),
                                    ring(-0.55, -0.35, 0.2), ring(0.55, -0.35, 0.2)]},
    "bicycle": {"two wheels and a frame": [ring(-0.6, -0.3, 0.35), ring(0.6, -0.3, 0.35),
                                           polyline((-0.6, -0.3), (-0.1, 0.3), (0.4, 0.3), (0.6, -0.3))]},
    "sword": {"upright: blade, guard, grip": [polyline((0, 1), (-0.1, 0.8), (-0.1, -0.4), (0.1, -0.4), (0.1, 0.8), (0, 1)),
                                              polyline((-0.4, -0.4), (0.4, -0.4)), polyline((0, -0.4), (0, -0.9))]},
    "hamburger": {"dome, two lines, bottom": [np.vstack([ring(0, 0.2, 1, 0.7, 30)[:16], [[1, 0.2]]]),
                                              polyline((-1, 0), (1, 0)), polyline((-1, -0.2), (1, -0.2)),
                                              polyline((-1, -0.4), (-1, -0.7), (1, -0.7), (1, -0.4))]},
    "pizza": {"slice with toppings": [polyline((0, -1), (-0.6, 0.7), (0.6, 0.7), (0, -1)), ring(0, 0.2, 0.1),
                                      ring(-0.15, 0.45, 0.08), ring(0.2, 0.45, 0.08)]},
    "guitar": {"body and neck": [ring(0, -0.55, 0.45, 0.4), ring(0, 0.05, 0.32, 0.3), ring(0, -0.4, 0.1),
                                 polyline((-0.06, 0.3), (-0.06, 1)), polyline((0.06, 0.3), (0.06, 1))]},
    "airplane": {"seen from above": [box(-0.15, -1, 0.15, 1),
                                     polyline((-1, 0.1), (-0.15, 0.35), (0.15, 0.35), (1, 0.1), (1, -0.05),
                                              (0.15, 0.1), (-0.15, 0.1), (-1, -0.05), (-1, 0.1)),
                                     polyline((-0.45, -0.9), (0.45, -0.9))]},
    "cloud": {"bumps": [bumpy_ring(0, 0, 1, 0.55)]},
    "rain": {"cloud and drops": [bumpy_ring(0, 0.5, 1, 0.4)] + [polyline((x, -0.2), (x - 0.1, -0.5)) for x in (-0.6, -0.2, 0.2, 0.6)]},
    "snowman": {"three circles": [ring(0, -0.55, 0.45), ring(0, 0.15, 0.3), ring(0, 0.65, 0.2)]},
    "ice cream": {"cone and scoop": [polyline((-0.4, 0.2), (0, -1), (0.4, 0.2)), ring(0, 0.5, 0.42)]},
    "mountain": {"two peaks": [polyline((-1, -0.6), (-0.4, 0.6), (0, 0), (0.4, 0.8), (1, -0.6))]},
    "tent": {"triangle and door": [triangle(0, -0.8, 1, 1.6), polyline((-0.25, -0.8), (0, -0.2), (0.25, -0.8))]},
    "cactus": {"trunk and two arms": [polyline((-0.2, -1), (-0.2, 0.8), (0.2, 0.8), (0.2, -1)),
                                      polyline((-0.2, 0), (-0.6, 0), (-0.6, 0.5)), polyline((0.2, 0.2), (0.6, 0.2), (0.6, 0.6))]},
    "apple": {"round, stem, leaf": [ring(0, -0.1, 0.8), polyline((0, 0.7), (0.1, 1)),
                                    polyline((0.1, 0.85), (0.4, 1), (0.5, 0.8), (0.1, 0.85))]},
    "key": {"ring and blade": [ring(-0.6, 0, 0.3), polyline((-0.3, 0), (0.9, 0), (0.9, -0.25)), polyline((0.6, 0), (0.6, -0.2))]},
    "ladder": {"rails and rungs": [polyline((-0.4, -1), (-0.4, 1)), polyline((0.4, -1), (0.4, 1))] +
                                  [polyline((-0.4, y), (0.4, y)) for y in (-0.7, -0.3, 0.1, 0.5, 0.85)]},
    "table": {"top and legs": [polyline((-1, 0.3), (1, 0.3)), polyline((-0.8, 0.3), (-0.8, -0.8)),
                               polyline((0.8, 0.3), (0.8, -0.8))]},
    "door": {"rectangle and knob": [polyline((-0.5, -1), (-0.5, 1), (0.5, 1), (0.5, -1)), ring(0.3, 0, 0.06)]},
    "clock": {"circle and hands": [ring(0, 0, 0.9), polyline((0, 0.6), (0, 0), (0.4, 0))]},
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sketch")
    parser.add_argument("--model")
    parser.add_argument("--tries", type=int, default=20)
    args = parser.parse_args()

    forms, lines = [], []
    for name, ways in FORMS.items():
        for way, strokes in ways.items():
            rng = np.random.default_rng(7)
            for _ in range(args.tries):
                points = augment.finger_drawing(rng, strokes, finger.HELD_OUT)
                lines.append(json.dumps({"strokes": [np.round(s, 2).tolist() for s in points]}))
                forms.append((name, way))
    command = [args.sketch, "classify"] + (["--model", args.model] if args.model else [])
    result = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    answers = {}
    for form, line in zip(forms, result.stdout.splitlines()):
        answers.setdefault(form, []).append(line.split("\t")[0])
    weak = 0
    for (name, way), said in answers.items():
        hits = said.count(name)
        weak += hits < 0.6 * len(said)
        others = ", ".join(f"{c} {n}" for c, n in Counter(said).most_common(4) if c != name)
        print(f"{'!!' if hits < 0.6 * len(said) else '  '} {name:12s} {way:38s} {hits:3d}/{len(said)}  {others}")
    print(f"forms read less than 60 % of the time: {weak} of {len(answers)}")


if __name__ == "__main__":
    main()
