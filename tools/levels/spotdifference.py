#!/usr/bin/env python3
"""Writes the SpotDifference levels: for each level a pair of pictures
(SVG, rasterised at build time), the spots where they differ, and the scene.

    python3 tools/levels/spotdifference.py      # from the repository root

Each picture pair is one drawing of placed things; picture B changes some
of them (recoloured, missing, added, resized). Those changed things are
the level's spots, written to Art/SpotDifference/N.spots.json in picture
pixels and placed in the scene at the same points of both pictures, so a
spot is exactly where the two pictures differ. The bot taps come from the
same spots (Bots/SpotDifference_N.json).
"""
import json
import os
import random
from levelkit import write_text, write_json


INK, CREAM, WHITE, ORANGE, GREEN, CORAL = "#2E3A59", "#FFF4E0", "#FFFFFF", "#FF8A3D", "#4CC38A", "#FF5A5F"
VIOLET, YELLOW, SKY, STONE = "#7A5CFF", "#FFB400", "#4DA8FF", "#D9D4C7"
PALETTE = [ORANGE, GREEN, CORAL, VIOLET, YELLOW, SKY]

WIDTH, HEIGHT = 640, 400      # picture pixels
PIXELS_PER_UNIT = 80          # 8 x 5 world units on the 9-unit-wide screen
PICTURE_Y = {"A": 1.15, "B": -4.3}  # world centres: A on top, B below


# --- things that can stand in a picture (centre x, y in pixels, y down; size s) ---

def flower(x, y, s, colour):
    petals = "".join(f'<circle cx="{x + dx * s * 0.35:.1f}" cy="{y + dy * s * 0.35:.1f}" r="{s * 0.25:.1f}" fill="{colour}" '
                     f'stroke="{INK}" stroke-width="3"/>' for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    return petals + f'<circle cx="{x}" cy="{y}" r="{s * 0.2:.1f}" fill="{YELLOW}" stroke="{INK}" stroke-width="3"/>'


def tree(x, y, s, colour):
    return (f'<rect x="{x - s * 0.1:.1f}" y="{y:.1f}" width="{s * 0.2:.1f}" height="{s * 0.5:.1f}" fill="#A0522D" '
            f'stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x}" cy="{y - s * 0.1:.1f}" r="{s * 0.4:.1f}" fill="{colour}" stroke="{INK}" stroke-width="4"/>')


def ball(x, y, s, colour):
    return (f'<circle cx="{x}" cy="{y}" r="{s * 0.4:.1f}" fill="{colour}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{x - s * 0.4:.1f} {y} L{x + s * 0.4:.1f} {y}" stroke="{INK}" stroke-width="3"/>')


def star(x, y, s, colour):
    import math
    points = " ".join(f"{x + math.cos(math.pi / 2 + i * math.pi / 5) * (s * 0.45 if i % 2 == 0 else s * 0.2):.1f},"
                      f"{y - math.sin(math.pi / 2 + i * math.pi / 5) * (s * 0.45 if i % 2 == 0 else s * 0.2):.1f}"
                      for i in range(10))
    return f'<polygon points="{points}" fill="{colour}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'


def house(x, y, s, colour):
    return (f'<rect x="{x - s * 0.4:.1f}" y="{y - s * 0.1:.1f}" width="{s * 0.8:.1f}" height="{s * 0.5:.1f}" fill="{WHITE}" '
            f'stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{x - s * 0.5:.1f} {y - s * 0.1:.1f} L{x} {y - s * 0.5:.1f} L{x + s * 0.5:.1f} {y - s * 0.1:.1f} Z" '
            f'fill="{colour}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')


def fish(x, y, s, colour):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{s * 0.35:.1f}" ry="{s * 0.22:.1f}" fill="{colour}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{x + s * 0.3:.1f} {y} L{x + s * 0.5:.1f} {y - s * 0.18:.1f} L{x + s * 0.5:.1f} {y + s * 0.18:.1f} Z" '
            f'fill="{colour}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="{x - s * 0.18:.1f}" cy="{y - s * 0.04:.1f}" r="{s * 0.05:.1f}" fill="{INK}"/>')


SHAPES = {"flower": flower, "tree": tree, "ball": ball, "star": star, "house": house, "fish": fish}

# Level: ground colours, the kinds of things, how many, spots, touch radius (world units), seed.
LEVELS = [
    (1, ("#BFE3FF", "#A6D28C"), ["tree", "flower", "house"], 9, 3, 0.6, 101),
    (2, ("#4DA8FF", "#2F7FD1"), ["fish", "star", "ball"], 11, 4, 0.55, 202),
    (3, ("#1D2540", "#3B4770"), ["star", "house", "ball"], 13, 5, 0.5, 303),
    (4, ("#FFE3B8", "#C9E6A2"), ["ball", "flower", "tree", "fish"], 15, 5, 0.45, 404),
    (5, ("#FDE7F0", "#D9D4C7"), ["flower", "star", "ball", "house", "fish"], 18, 6, 0.4, 505),
]

CHANGES = ["recolour", "missing", "added", "resized"]


def place_things(rng, kinds, count):
    """Things spread over the picture without overlapping: (kind, x, y, size, colour)."""
    things = []
    while len(things) < count:
        size = rng.uniform(56, 72)
        x, y = rng.uniform(50, WIDTH - 50), rng.uniform(60, HEIGHT - 50)
        if all((x - t[1]) ** 2 + (y - t[2]) ** 2 > (size * 0.6 + t[3] * 0.6) ** 2 for t in things):
            things.append((rng.choice(kinds), x, y, size, rng.choice(PALETTE)))
    return things


def picture(background, things):
    sky, ground = background
    body = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{sky}"/>',
            f'<rect y="{HEIGHT * 0.6}" width="{WIDTH}" height="{HEIGHT * 0.4}" fill="{ground}"/>',
            f'<rect x="3" y="3" width="{WIDTH - 6}" height="{HEIGHT - 6}" fill="none" stroke="{INK}" stroke-width="6"/>']
    body += [SHAPES[kind](round(x, 1), round(y, 1), size, colour) for kind, x, y, size, colour in things]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n' + "\n".join("  " + b for b in body) + "\n</svg>\n")


def make_pair(rng, kinds, count, spots, touch):
    """Pictures A and B as lists of things, and the spots (x, y in pixels, y down)."""
    things = place_things(rng, kinds, count + spots)
    extra = things[count:]          # room kept for things only B has
    base = things[:count]
    a, b, found = list(base), list(base), []
    changed = rng.sample(range(count), spots)
    for n, index in enumerate(changed):
        kind, x, y, size, colour = base[index]
        change = CHANGES[n % len(CHANGES)]
        if change == "recolour":
            b[index] = (kind, x, y, size, next(c for c in PALETTE if c != colour))
        elif change == "missing":
            b[index] = None
        elif change == "resized":
            b[index] = (kind, x, y, size * 0.6, colour)
        else:  # "added": a small star in B beside nothing, on the spare place
            ek, ex, ey, es, ec = extra[n]
            b.append(("star", ex, ey, touch * PIXELS_PER_UNIT * 1.4, YELLOW))
            x, y = ex, ey
        found.append({"x": round(x, 1), "y": round(y, 1), "change": change})
    return a, [t for t in b if t], found


def world(picture_name, x, y):
    return [round((x - WIDTH / 2) / PIXELS_PER_UNIT, 4), round(PICTURE_Y[picture_name] + (HEIGHT / 2 - y) / PIXELS_PER_UNIT, 4)]


def scene(number, spots, touch):
    def click_area(name):
        return {"name": f"Picture{name}", "position": [0, PICTURE_Y[name], 0],
                "components": [{"type": "SpriteRenderer", "sprite": {"$asset": f"Art/SpotDifference/{number}_{name.lower()}.png"},
                                "pixelsPerUnit": PIXELS_PER_UNIT},
                               {"type": "engine.BoxCollider2D", "isTrigger": True,
                                "size": [WIDTH / PIXELS_PER_UNIT, HEIGHT / PIXELS_PER_UNIT]},
                               {"type": "engine.EventTrigger", "triggers": [
                                   {"eventID": "PointerClick",
                                    "callback": [{"target": {"$ref": "SpotDifference"}, "method": "OnPointerClick"}]}]}]}

    spot_objects = []
    for i, spot in enumerate(spots):
        spot_objects.append({"name": f"Spot{i}",
                             "components": [{"type": "SpotDifferenceGame.SpotItem", "touchSize": touch,
                                             "items": [{"$ref": f"Spots/Spot{i}/In{p}"} for p in "AB"]}],
                             "children": [{"name": f"In{p}", "position": world(p, spot["x"], spot["y"]) + [-0.05]}
                                          for p in "AB"]})
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 8, "backgroundColor": CREAM}]},
        click_area("A"), click_area("B"),
        {"name": "Spots", "children": spot_objects},
        {"name": "Rings", "components": [{"type": "LineRenderer", "startWidth": 0.09, "endWidth": 0.09, "loop": False,
                                          "material": {"$asset": "Materials/SpotDifference/Ring.material.json"}}]},
        {"name": "SpotDifference",
         "components": [{"type": "SpotDifferenceGame.Game", "spotParent": {"$ref": "Spots"},
                         "lineRenderer": {"$ref": "Rings"}, "circleColor": [1, 0, 0, 1]}]},
    ]}


def bot(spots):
    """One tap per spot, alternating between the pictures, from 1 s after the begin."""
    events = []
    for i, spot in enumerate(spots):
        wx, wy = world("AB"[i % 2], spot["x"], spot["y"])
        events.append({"t": round(1.0 + 0.8 * i, 3), "tap": [round(360 + wx * PIXELS_PER_UNIT), round(640 + wy * PIXELS_PER_UNIT)]})
    return "{\"events\": [\n" + ",\n".join("  " + json.dumps(e) for e in events) + "\n]}\n"


def main():
    write_json("Materials/SpotDifference/Ring.material.json", {"shader": "Line/VertexColor", "renderQueue": 3100})
    for number, background, kinds, count, spot_count, touch, seed in LEVELS:
        rng = random.Random(seed)
        a, b, spots = make_pair(rng, kinds, count, spot_count, touch)
        write_text(f"Art/SpotDifference/{number}_a.svg", picture(background, a))
        write_text(f"Art/SpotDifference/{number}_b.svg", picture(background, b))
        write_json(f"Art/SpotDifference/{number}.spots.json",
                   {"width": WIDTH, "height": HEIGHT, "touchSizePixels": touch * PIXELS_PER_UNIT, "spots": spots})
        write_json(f"Scenes/SpotDifference_{number}.json", scene(number, spots, touch))
        write_text(f"Bots/SpotDifference_{number}.json", bot(spots))


if __name__ == "__main__":
    main()
