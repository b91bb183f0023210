"""Drawers of tools, musical instruments, sports gear and small objects.

Classes: anvil, baseball, baseball bat, belt, binoculars, boomerang, bottlecap, bracelet, broom,
cello, clarinet, compass, crayon, drill, drums, eraser, golf club, guitar, harp, helmet, hockey
puck, lipstick, marker, matches, megaphone, nail, paint can, paintbrush, passport, piano, pliers,
postcard, purse, rake, saxophone, screwdriver, shovel, snorkel, stethoscope, toothpaste, trombone,
trumpet, violin.

Long tools are drawn along the y axis and turned by a random tilt; the
telling part of each object (a buckle, valves, drips, a crimped end...) is
drawn large, since the classifier sees the sketch at 64 x 64 with a thick
brush.
"""
import numpy as np

from shapes import TAU, arc, circle, dot, ellipse, loop, polyline, rotated, rect, rect_strokes, zigzag
from variation import between, count


# ---------------------------------------------------------------- helpers

def _turned(strokes, angle):
    """The strokes rotated by angle (radians) about the origin."""
    return [rotated(p, angle) for p in strokes]


def _tilted(rng, strokes, lo, hi):
    """The strokes turned by a tilt between lo and hi radians, either way."""
    return _turned(strokes, between(rng, lo, hi) * rng.choice([-1, 1]))


def _band(centre, half_width):
    """A closed outline around a centre line, half_width (scalar or per point) to each side."""
    d = np.gradient(centre, axis=0)
    normal = np.stack([-d[:, 1], d[:, 0]], axis=1) / np.linalg.norm(d, axis=1, keepdims=True)
    w = np.broadcast_to(np.asarray(half_width, dtype=float), len(centre))[:, None]
    left, right = centre + normal * w, centre - normal * w
    return np.vstack([left, right[::-1], left[:1]])


def _stick(x0, y0, x1, y1, half_width):
    """A straight bar from (x0, y0) to (x1, y1) as a closed outline."""
    return _band(np.stack([np.linspace(x0, x1, 8), np.linspace(y0, y1, 8)], axis=1), half_width)


def _scribble_fill(x0, y0, x1, y1, rows):
    """A back-and-forth scribble filling a box (a dark, filled part)."""
    ys = np.linspace(y0, y1, rows)
    xs = np.where(np.arange(rows) % 2 == 0, x0, x1)
    return np.stack([xs, ys], axis=1)


def _cylinder(rng, half_width, bottom, top, rim):
    """An upright cylinder: the top ellipse, both sides and the front of the bottom rim."""
    return [ellipse(rng, 0, top, half_width, rim),
            polyline((-half_width, top), (-half_width, bottom)), polyline((half_width, top), (half_width, bottom)),
            arc(0, bottom, half_width, rim, np.pi, TAU)]


def _bouts(lower, upper, waist, bottom, height, n=24):
    """Outline of a guitar-family body: a wide lower bout and a narrower upper bout."""
    ys = np.linspace(bottom, bottom + height, n)
    t = (ys - bottom) / height
    lower_w = lower * np.sqrt(np.clip(1 - ((t - 0.3) / 0.3) ** 2, 0, 1))
    upper_w = upper * np.sqrt(np.clip(1 - ((t - 0.78) / 0.22) ** 2, 0, 1))
    w = np.maximum(np.maximum(lower_w, upper_w), waist * (t > 0.05) * (t < 0.95))
    right = np.stack([w, ys], axis=1)
    left = right[::-1] * [-1, 1]
    return np.vstack([right, left, right[:1]])


def _strings(x0, x1, y0, y1, n):
    return [polyline((x, y0), (x, y1)) for x in np.linspace(x0, x1, n)]


def _bell_tube(rng, x0, x1, y, tube, bell, flare_start):
    """A horizontal tube from x0 to x1 at height y that flares from flare_start into a bell opening."""
    xs = np.linspace(x0, x1, 24)
    t = np.clip((xs - flare_start) / (x1 - flare_start), 0, 1)
    w = tube + (bell - tube) * t ** 2.2
    outline = np.vstack([np.stack([xs, y + w], axis=1), np.stack([xs[::-1], y - w[::-1]], axis=1)])
    return [outline, ellipse(rng, x1, y, bell * 0.3, bell, 20)]


def _flame(x, y, size):
    """A teardrop flame standing on (x, y)."""
    bottom = arc(x, y + size * 0.35, size * 0.35, size * 0.35, np.pi * 0.15, -np.pi * 1.15)
    return np.vstack([[[x, y + size]], bottom, [[x, y + size]]])


# ---------------------------------------------------------------- sports gear

def baseball(rng):
    strokes = [circle(rng, 0, 0, 1)]
    inner = between(rng, 0.35, 0.6)
    stitches = count(rng, 4, 7)
    y = np.linspace(-0.75, 0.75, 16)
    for side in (-1, 1):
        seam = np.stack([side * (inner + (0.66 - inner) * (y / 0.75) ** 2), y], axis=1)
        strokes.append(seam)
        for p in seam[np.linspace(2, len(seam) - 3, stitches).astype(int)]:
            strokes.append(polyline(p + [-0.12, 0.04], p + [0.12, -0.04]) if rng.random() < 0.5
                           else polyline(p + [-0.12, 0.08], p, p + [-0.12, -0.08]))
    return strokes


def baseball_bat(rng):
    barrel, handle = between(rng, 0.16, 0.26), between(rng, 0.05, 0.08)
    ys = np.linspace(-1, 1, 24)
    t = (ys + 1) / 2
    w = handle + (barrel - handle) * np.clip((t - between(rng, 0.25, 0.45)) / 0.45, 0, 1) ** 1.5
    strokes = [_band(np.stack([np.zeros_like(ys), ys], axis=1), w), ellipse(rng, 0, -1.02, handle * 2.2, 0.05)]
    if rng.random() < 0.35:
        strokes.append(circle(rng, between(rng, 0.45, 0.7), between(rng, -0.6, 0.6), 0.2))
    return _tilted(rng, strokes, 0.3, 0.8)


def golf_club(rng):
    length = between(rng, 1.7, 2.0)
    strokes = [polyline((0, 1), (0, 1 - length))]
    foot = 1 - length
    toe = between(rng, 0.35, 0.55)
    strokes.append(loop(rng, [(0, foot + 0.12), (0.02, foot - 0.1), (toe, foot - 0.14), (toe + 0.05, foot),
                              (0.12, foot + 0.05)]))
    if rng.random() < 0.6:
        strokes.append(_stick(0, 1, 0, 1 - between(rng, 0.3, 0.45), 0.06))
    if rng.random() < 0.6:
        x = toe + between(rng, 0.25, 0.5)
        strokes += [circle(rng, x, foot + 0.1, 0.12), polyline((x, foot - 0.02), (x, foot - 0.2))]
    return _tilted(rng, strokes, 0.15, 0.5)


def helmet(rng):
    h = between(rng, 0.7, 1.0)
    dome = arc(0, -0.2, 0.85, h, 0, np.pi)
    strokes = [np.vstack([dome, [[-0.85, -0.45], [0.85, -0.45], [0.85, -0.2]]])]
    style = rng.choice(["visor", "brim", "vents"])
    if style == "visor":
        strokes.append(loop(rng, [(0.85, -0.15), (0.2, -0.15), (0.2, 0.3), (0.85, 0.35)]))
    elif style == "brim":
        strokes.append(polyline((0.5, -0.2), (1.15, -0.35)))
    else:
        for a in np.linspace(0.6, np.pi - 0.6, count(rng, 2, 5)):
            strokes.append(polyline((0.45 * np.cos(a), -0.2 + 0.55 * h * np.sin(a)), (0.8 * np.cos(a), -0.2 + 0.85 * h * np.sin(a))))
    strap = between(rng, 0.35, 0.6)
    strokes.append(polyline((-0.55, -0.45), (0, -0.45 - strap), (0.55, -0.45)))
    return strokes


def hockey_puck(rng):
    w, h = 1.0, between(rng, 0.22, 0.4)
    rim = between(rng, 0.3, 0.45)
    strokes = _cylinder(rng, w, -h / 2, h / 2, rim)
    if rng.random() < 0.7:  # the black rubber
        strokes.append(_scribble_fill(-w * 0.9, -h / 2 - rim * 0.6, w * 0.9, h / 2 - 0.05, count(rng, 3, 5)))
    if rng.random() < 0.4:
        for y in np.linspace(-0.1, 0.3, count(rng, 2, 4)):
            strokes.append(polyline((-1.25, y), (-1.9, y)))
    return strokes


def boomerang(rng):
    arm = between(rng, 1.0, 1.3)
    w = between(rng, 0.2, 0.32)
    bend = between(rng, 0.25, 0.6)
    centre = np.array([(-arm * np.cos(bend), -arm * np.sin(bend) * 0.3 - 0.4), (0, 0.4),
                       (arm * np.cos(bend), -arm * np.sin(bend) * 0.3 - 0.4)])
    s = np.linspace(0, 1, 20)[:, None]
    path = np.vstack([centre[0] + (centre[1] - centre[0]) * s, centre[1] + (centre[2] - centre[1]) * s[1:]])
    taper = w * (0.55 + 0.45 * np.sin(np.linspace(0, np.pi, len(path))))
    return [_band(path, taper)]


# ---------------------------------------------------------------- instruments

def _violin_body(rng, width, neck, scroll):
    height = 1.2
    strokes = [_bouts(width, width * 0.8, width * 0.55, -1, height)]
    top = -1 + height
    strokes += [polyline((-0.06, top), (-0.06, top + neck)), polyline((0.06, top), (0.06, top + neck))]
    strokes.append(circle(rng, 0, top + neck + scroll, scroll))
    if rng.random() < 0.5:
        for side in (-1, 1):
            strokes.append(polyline((side * width * 0.4, -0.75), (side * width * 0.35, -0.35)))
    strokes.append(polyline((0, -0.9), (0, top + neck)))
    return strokes


def violin(rng):
    strokes = _violin_body(rng, between(rng, 0.42, 0.55), between(rng, 0.45, 0.65), between(rng, 0.07, 0.12))
    if rng.random() < 0.8:
        y = between(rng, -0.5, -0.2)
        strokes += [polyline((-0.8, y - 0.4), (0.8, y + 0.4)), polyline((-0.8, y - 0.25), (-0.8, y - 0.45))]
    return _tilted(rng, strokes, 0.3, 0.7)


def cello(rng):
    strokes = _violin_body(rng, between(rng, 0.5, 0.65), between(rng, 0.55, 0.75), between(rng, 0.08, 0.12))
    spike = between(rng, 0.3, 0.5)
    strokes.append(polyline((0, -1), (0, -1 - spike)))
    if rng.random() < 0.4:
        strokes.append(polyline((-0.9, -0.45), (0.9, -0.3)))
    return _tilted(rng, strokes, 0.0, 0.2)


def guitar(rng):
    width = between(rng, 0.5, 0.65)
    neck = between(rng, 0.8, 1.1)
    strokes = [_bouts(width, width * 0.75, width * 0.6, -1, 1.15), circle(rng, 0, -0.3, between(rng, 0.15, 0.22))]
    top = 0.15
    strokes += [rect(rng, -0.08, top, 0.08, top + neck), rect(rng, -0.13, top + neck, 0.13, top + neck + 0.3)]
    if rng.random() < 0.6:
        strokes += _strings(-0.04, 0.04, -0.7, top + neck, 2)
    if rng.random() < 0.5:
        for y in np.linspace(top + 0.15, top + neck - 0.1, count(rng, 3, 6)):
            strokes.append(polyline((-0.08, y), (0.08, y)))
    strokes.append(polyline((-0.2, -0.7), (0.2, -0.7)))
    return _tilted(rng, strokes, 0.0, 0.6)


def harp(rng):
    """A triangle frame: the pillar, the curved neck on top and the slanted soundboard, strung upright."""
    base, neck_y = -1, 0.75
    pillar = between(rng, -0.8, -0.6)
    front = between(rng, 0.6, 0.8)
    neck = arc((front + pillar) / 2, neck_y, (front - pillar) / 2, between(rng, 0.15, 0.3), np.pi, 0)
    board_foot = pillar + 0.1
    strokes = [polyline((pillar, base), (pillar, neck_y)), neck, polyline((front, neck_y), (board_foot, base)),
               polyline((pillar, base), (pillar + 0.3, base))]
    for x in np.linspace(pillar + 0.2, front - 0.12, count(rng, 3, 5)):
        on_board = base + (x - board_foot) / (front - board_foot) * (neck_y - base)
        strokes.append(polyline((x, on_board), (x, neck_y - 0.03)))
    return strokes


def clarinet(rng):
    w = between(rng, 0.08, 0.12)
    bell = between(rng, 0.22, 0.32)
    strokes = [loop(rng, [(-0.03, 1), (0.03, 1), (w, 0.8), (w, -0.7), (bell, -1), (-bell, -1), (-w, -0.7), (-w, 0.8)])]
    for y in np.linspace(-0.5, 0.6, count(rng, 3, 7)):
        strokes.append(dot(0, y, 0.03))
    if rng.random() < 0.5:
        for y in (0.8, 0.2, -0.3):
            strokes.append(polyline((-w, y), (w, y)))
    return _tilted(rng, strokes, 0.0, 0.5)


def saxophone(rng):
    depth = between(rng, 0.35, 0.55)
    bell = between(rng, 0.22, 0.32)
    a = np.linspace(np.pi, 2 * np.pi, 12)[1:]
    body = np.vstack([np.stack([np.full(12, -depth), np.linspace(0.85, -0.4, 12)], axis=1),
                      np.stack([depth * np.cos(a), -0.4 + depth * 1.1 * np.sin(a)], axis=1),
                      np.stack([np.full(8, depth), np.linspace(-0.4, 0.25, 8)], axis=1)])
    w = np.linspace(0.08, bell * 0.8, len(body))
    strokes = [_band(body, w), ellipse(rng, depth, 0.3, bell, 0.09, 20)]
    strokes.append(polyline((-depth, 0.85), (-depth + 0.15, 1.05), (-depth + 0.4, 1.05)))
    for y in np.linspace(-0.2, 0.6, count(rng, 3, 6)):
        strokes.append(dot(-depth + 0.01, y, 0.04))
    return _tilted(rng, strokes, 0.0, 0.3)


def trumpet(rng):
    length = between(rng, 1.8, 2.2)
    strokes = _bell_tube(rng, -length / 2, length / 2, 0, 0.07, between(rng, 0.3, 0.45), length * 0.15)
    x0 = -length / 2
    strokes.append(rect(rng, x0 - 0.12, -0.06, x0, 0.06))
    valves = count(rng, 2, 4) if rng.random() < 0.3 else 3
    for x in np.linspace(-0.45, 0.05, valves):
        strokes += [rect(rng, x - 0.06, 0.07, x + 0.06, 0.4), polyline((x - 0.09, 0.48), (x + 0.09, 0.48))]
    if rng.random() < 0.7:
        strokes.append(np.vstack([polyline((-0.55, -0.07), (-0.55, -0.4)),
                                  arc(-0.2, -0.4, 0.35, 0.18, np.pi, 2 * np.pi), polyline((0.15, -0.4), (0.15, -0.07))]))
    return strokes


def trombone(rng):
    length = between(rng, 1.8, 2.2)
    gap = between(rng, 0.3, 0.45)
    bell = between(rng, 0.3, 0.4)
    strokes = _bell_tube(rng, -length * 0.075, length * 0.475, gap, 0.06, bell, length * 0.2)
    slide = np.vstack([polyline((-length / 2 + 0.3, gap - 0.07), (length * 0.6 - 0.55, gap - 0.07))[::-1],
                       arc(-length / 2 + 0.3, gap / 2 - 0.035, gap / 2, gap / 2, np.pi / 2, 3 * np.pi / 2),
                       polyline((-length / 2 + 0.3, -0.07), (length * 0.45, -0.07))])
    strokes.append(slide)
    strokes.append(polyline((0, -0.07), (0, gap - 0.07)))
    if rng.random() < 0.5:
        strokes.append(polyline((length * 0.45, -0.07), (length * 0.45 + 0.2, 0.05)))
    return strokes


def piano(rng):
    keys = count(rng, 5, 9)
    key_h = between(rng, 0.5, 0.8)
    strokes = rect_strokes(rng, -1, -key_h, 1, 0)
    for x in np.linspace(-1, 1, keys + 1)[1:-1]:
        strokes.append(polyline((x, -key_h), (x, 0)))
    pattern = [0, 1, 3, 4, 5]
    for i in range(keys - 1):
        if (i % 7) in pattern:
            x = -1 + (i + 1) * 2 / keys
            strokes.append(_scribble_fill(x - 0.07, -key_h * 0.55, x + 0.07, 0, 3))
    if rng.random() < 0.6:  # upright piano around the keyboard
        strokes += [polyline((-1, 0), (-1, 0.9), (1, 0.9), (1, 0)), polyline((-0.9, -key_h), (-0.9, -1.1)),
                    polyline((0.9, -key_h), (0.9, -1.1))]
    return strokes


def _snare_drum(rng):
    """One drum with its zigzag lacing and two sticks crossed over it."""
    w = between(rng, 0.75, 1.0)
    top, bottom = between(rng, 0.05, 0.3), -between(rng, 0.6, 0.9)
    rim = between(rng, 0.18, 0.28)
    strokes = _cylinder(rng, w, bottom, top, rim)
    strokes.append(zigzag(-w, w, bottom + 0.05, top - 0.05, count(rng, 3, 6)))
    for side in (-1, 1):
        tip = np.array([side * between(rng, 0.1, 0.4), top + 0.1])
        end = np.array([-side * between(rng, 0.7, 1.0), top + between(rng, 0.7, 0.9)])
        strokes += [polyline(tip, end), dot(*tip, 0.07)]
    return strokes


def _drum_kit(rng):
    """A kit from the front: the big bass drum, toms on top and a cymbal on its stand."""
    r = between(rng, 0.5, 0.65)
    top = -1 + 2 * r
    strokes = [circle(rng, 0, -1 + r, r)]
    if rng.random() < 0.5:
        strokes.append(circle(rng, 0, -1 + r, r * 0.35))
    for side in (-1, 1):
        tom = _cylinder(rng, between(rng, 0.25, 0.35), 0, between(rng, 0.3, 0.45), 0.1)
        strokes += [p + [side * between(rng, 0.3, 0.45), top] for p in tom]
    cymbal_x = r + between(rng, 0.3, 0.45)
    height = between(rng, top - 0.2, top + 0.4)
    strokes += [ellipse(rng, cymbal_x, height, 0.35, 0.07), polyline((cymbal_x, height), (cymbal_x, -1))]
    return strokes


def drums(rng):
    return _snare_drum(rng) if rng.random() < 0.6 else _drum_kit(rng)


def megaphone(rng):
    mouth = between(rng, 0.45, 0.7)
    strokes = [loop(rng, [(-0.9, -0.12), (0.6, -mouth), (0.6, mouth), (-0.9, 0.12)]),
               ellipse(rng, 0.6, 0, 0.16, mouth, 20), rect(rng, -1.1, -0.1, -0.9, 0.1)]
    strokes.append(polyline((-0.3, -0.3), (-0.35, -0.75), (-0.15, -0.75), (-0.05, -0.38)))
    if rng.random() < 0.6:
        for r in np.linspace(0.35, 0.65, count(rng, 1, 4)):
            strokes.append(arc(0.75, 0, r, r * 1.3, -0.7, 0.7))
    return strokes


# ---------------------------------------------------------------- hand tools

def anvil(rng):
    top, waist = between(rng, 0.35, 0.6), between(rng, 0.18, 0.3)
    horn = between(rng, 0.45, 0.8)
    base = between(rng, 0.6, 0.95)
    pts = [(-0.55, top), (0.75, top), (0.75, 0), (waist, -0.1), (waist, -0.45), (base, -0.75),
           (base, -0.95), (-base, -0.95), (-base, -0.75), (-waist, -0.45), (-waist, -0.1), (-0.55, 0),
           (-0.55 - horn, top - 0.05)]
    strokes = [loop(rng, pts)]
    if rng.random() < 0.4:
        strokes.append(rect(rng, -0.9, -1.25, 0.9, -0.95))
    return strokes


def broom(rng):
    head_w = between(rng, 0.55, 0.8)
    head_top = between(rng, -0.4, -0.2)
    strokes = [polyline((-0.05, 1), (-0.05, head_top + 0.15)), polyline((0.05, 1), (0.05, head_top + 0.15))]
    strokes.append(loop(rng, [(-0.2, head_top + 0.15), (0.2, head_top + 0.15), (head_w, -1), (-head_w, -1)]))
    strokes.append(polyline((-0.28, head_top), (0.28, head_top)))
    for x in np.linspace(-head_w * 0.6, head_w * 0.6, count(rng, 2, 6)):
        strokes.append(polyline((x * 0.4, head_top - 0.1), (x, -1)))
    return _tilted(rng, strokes, 0.0, 0.5)


def rake(rng):
    head_w = between(rng, 0.6, 0.9)
    strokes = [polyline((0, 1), (0, -0.5))]
    if rng.random() < 0.65:  # garden rake: a bar with straight teeth
        strokes.append(polyline((-head_w, -0.5), (head_w, -0.5)))
        for x in np.linspace(-head_w, head_w, count(rng, 4, 8)):
            strokes.append(polyline((x, -0.5), (x, -0.85)))
    else:  # leaf rake: a fan of tines
        for a in np.linspace(-0.6, 0.6, count(rng, 5, 8)):
            strokes.append(polyline((0, -0.3), (np.sin(a) * head_w * 1.3, -0.3 - np.cos(a) * 0.7)))
        strokes.append(arc(0, -0.3, head_w * 0.8, 0.45, np.pi + 0.9, 2 * np.pi - 0.9))
    return _tilted(rng, strokes, 0.0, 0.4)


def shovel(rng):
    blade_w = between(rng, 0.35, 0.5)
    blade_top = between(rng, -0.35, -0.15)
    strokes = [polyline((-0.05, 0.7), (-0.05, blade_top)), polyline((0.05, 0.7), (0.05, blade_top))]
    tip = [(0, -1)] if rng.random() < 0.6 else [(blade_w * 0.8, -1), (-blade_w * 0.8, -1)]
    strokes.append(loop(rng, [(-blade_w, blade_top), (blade_w, blade_top), (blade_w, -0.65)] + tip + [(-blade_w, -0.65)]))
    if rng.random() < 0.7:  # D grip
        strokes.append(loop(rng, [(-0.05, 0.7), (-0.25, 1), (0.25, 1), (0.05, 0.7)]))
    else:
        strokes.append(polyline((-0.25, 0.75), (0.25, 0.75)))
    return _tilted(rng, strokes, 0.0, 0.5)


def screwdriver(rng):
    handle = between(rng, 0.55, 0.75)
    hw = between(rng, 0.14, 0.2)
    strokes = [_band(np.stack([np.zeros(10), np.linspace(1, 1 - handle, 10)], axis=1), hw)]
    for x in np.linspace(-hw * 0.5, hw * 0.5, count(rng, 2, 4)):
        strokes.append(polyline((x, 0.9), (x, 1.1 - handle)))
    strokes.append(rect(rng, -0.04, -0.9, 0.04, 1 - handle))
    strokes.append(polyline((-0.08, -0.9), (0, -1.0), (0.08, -0.9)) if rng.random() < 0.5
                   else polyline((-0.07, -0.9), (-0.07, -1.0), (0.07, -1.0), (0.07, -0.9)))
    return _tilted(rng, strokes, 0.3, 0.9)


def pliers(rng):
    spread = between(rng, 0.3, 0.55)
    jaw = between(rng, 0.45, 0.7)
    strokes = []
    for side in (-1, 1):
        handle = np.array([(side * 0.08, 0.15), (side * (spread * 0.5), -0.4), (side * spread, -1)])
        strokes.append(_band(np.vstack([np.linspace(handle[i], handle[i + 1], 6) for i in range(2)]), 0.07))
        strokes.append(polyline((side * 0.08, 0.15), (-side * 0.12, 0.15 + jaw * 0.5), (-side * 0.02, 0.15 + jaw)))
    strokes.append(circle(rng, 0, 0.2, 0.1))
    return _tilted(rng, strokes, 0.0, 0.4)


def nail(rng):
    head = between(rng, 0.3, 0.5)
    w = between(rng, 0.05, 0.09)
    strokes = [rect(rng, -head, 0.85, head, 1.0), loop(rng, [(-w, 0.85), (w, 0.85), (w, -0.7), (0, -1), (-w, -0.7)])]
    if rng.random() < 0.3:
        strokes += [polyline((-head - 0.2, 1.15), (-head - 0.45, 1.35)), polyline((head + 0.2, 1.15), (head + 0.45, 1.35))]
    return _tilted(rng, strokes, 0.0, 0.6)


def drill(rng):
    body_l = between(rng, 1.0, 1.3)
    body_h = between(rng, 0.35, 0.5)
    x0 = -0.8
    strokes = [loop(rng, [(x0, 0), (x0 + body_l, 0), (x0 + body_l, body_h), (x0, body_h)])]
    grip = between(rng, 0.75, 1.0)
    gx = x0 + between(rng, 0.1, 0.3)
    strokes.append(polyline((gx, 0), (gx - 0.1, -grip), (gx + 0.3, -grip), (gx + 0.35, 0)))
    if rng.random() < 0.5:
        strokes.append(rect(rng, gx - 0.2, -grip - 0.2, gx + 0.45, -grip))
    cx = x0 + body_l
    strokes.append(loop(rng, [(cx, 0.05), (cx + 0.25, 0.12), (cx + 0.25, body_h - 0.12), (cx, body_h - 0.05)]))
    bit = between(rng, 0.45, 0.7)
    strokes.append(zigzag(cx + 0.25, cx + 0.25 + bit, body_h / 2 - 0.07, body_h / 2 + 0.07, count(rng, 3, 6)))
    strokes.append(polyline((gx + 0.3, -0.05), (gx + 0.3, -0.25)))
    return strokes


# ---------------------------------------------------------------- art and writing

def crayon(rng):
    w = between(rng, 0.2, 0.28)
    tip = between(rng, 0.3, 0.45)
    top, point = 1 - tip, between(rng, 0.04, 0.08)
    strokes = [loop(rng, [(-w, -1), (w, -1), (w, top), (point, 1), (-point, 1), (-w, top)])]
    label_top, label_bottom = top - between(rng, 0.15, 0.3), between(rng, -0.85, -0.6)
    if rng.random() < 0.5:
        strokes += [zigzag(-w, w, label_top - 0.08, label_top, 3), zigzag(-w, w, label_bottom, label_bottom + 0.08, 3)]
    else:
        strokes += [polyline((-w, label_top), (w, label_top)), polyline((-w, label_bottom), (w, label_bottom))]
    strokes.append(polyline((-w, top), (w, top)))
    return _tilted(rng, strokes, 0.0, 0.4)


def marker(rng):
    w = between(rng, 0.18, 0.25)
    cap = between(rng, 0.7, 0.95)
    strokes = [rect(rng, -w, -1, w, 0.55), rect(rng, -w * 0.55, 0.55, w * 0.55, 0.85)]
    strokes.append(loop(rng, [(-w * 0.3, 0.85), (w * 0.3, 0.85), (w * 0.15, 1.0), (-w * 0.15, 1.0)]))
    if rng.random() < 0.6:  # cap on the back end, with its clip
        strokes.append(polyline((-w - 0.04, -1 + cap), (w + 0.04, -1 + cap)))
        strokes.append(polyline((w + 0.04, -1 + cap), (w + 0.12, -1 + cap - 0.05), (w + 0.12, -1 + 0.2)))
    else:
        strokes.append(polyline((-w, -0.2), (w, -0.2)))
    return _tilted(rng, strokes, 0.5, 0.9)


def lipstick(rng):
    w = between(rng, 0.3, 0.42)
    case_top = between(rng, -0.05, 0.2)
    slant = between(rng, 0.3, 0.5)
    strokes = rect_strokes(rng, -w, -1, w, case_top) + [polyline((-w - 0.05, case_top - 0.25), (w + 0.05, case_top - 0.25))]
    bw = w * 0.7
    strokes.append(loop(rng, [(-bw, case_top), (bw, case_top), (bw, 0.85), (-bw, 0.85 - slant)]))
    if rng.random() < 0.35:
        strokes += rect_strokes(rng, w + 0.2, -1, w + 0.2 + 2 * w, case_top - 0.2)
    return strokes


def paintbrush(rng):
    handle = between(rng, 0.9, 1.2)
    hw = between(rng, 0.05, 0.08)
    ferrule = between(rng, 0.25, 0.35)
    y = 1 - handle
    strokes = [_band(np.stack([np.zeros(10), np.linspace(1, y, 10)], axis=1), np.linspace(hw * 0.6, hw, 10))]
    fw = hw + 0.06
    strokes.append(rect(rng, -fw, y - ferrule, fw, y))
    tuft, bulge = y - ferrule, fw + between(rng, 0.08, 0.16)
    belly = tuft - (tuft + 1) * 0.4
    strokes.append(polyline((fw, tuft), (bulge, belly), (0, -1), (-bulge, belly), (-fw, tuft)))
    if rng.random() < 0.4:
        strokes.append(np.stack([np.linspace(0.25, 1.1, 20), -1 + 0.12 * np.sin(np.linspace(0, 2 * TAU, 20))], axis=1))
    return _tilted(rng, strokes, 0.4, 0.9)


def paint_can(rng):
    w = between(rng, 0.7, 0.9)
    top, bottom = between(rng, 0.3, 0.55), -1
    rim = between(rng, 0.15, 0.22)
    strokes = _cylinder(rng, w, bottom, top, rim) + [ellipse(rng, 0, top, w * 0.8, rim * 0.6)]
    drips = count(rng, 2, 5)
    xs = np.linspace(-w * 0.8, w * 0.8, 24)
    lengths = np.zeros_like(xs)
    for x in np.linspace(-w * 0.6, w * 0.6, drips):
        lengths += between(rng, 0.35, 0.6) * np.exp(-((xs - x) / 0.08) ** 2)
    strokes.append(np.stack([xs, top - rim * 0.9 - lengths], axis=1))
    if rng.random() < 0.6:
        strokes.append(arc(0, top, w, between(rng, 0.5, 0.8), 0, np.pi))
    return strokes


def eraser(rng):
    w, h, d = between(rng, 0.8, 1.0), between(rng, 0.3, 0.45), between(rng, 0.25, 0.4)
    strokes = [loop(rng, [(-w, -h), (w, -h), (w, h), (-w, h)]),
               polyline((-w, h), (-w + d, h + d), (w + d, h + d), (w, h)), polyline((w + d, h + d), (w + d, -h + d), (w, -h))]
    sleeve = between(rng, -0.2, 0.2)
    strokes.append(polyline((sleeve, -h), (sleeve, h), (sleeve + d, h + d)))
    if rng.random() < 0.5:
        for _ in range(count(rng, 3, 6)):
            strokes.append(dot(between(rng, -w, w), -h - between(rng, 0.2, 0.45), 0.05))
    return strokes


def compass(rng):
    strokes = [circle(rng, 0, 0, 1)]
    if rng.random() < 0.5:
        strokes.append(circle(rng, 0, 0, between(rng, 0.8, 0.88)))
    needle = between(rng, 0.6, 0.78)
    half = between(rng, 0.12, 0.2)
    a = between(rng, -0.4, 0.4)
    strokes += _turned([loop(rng, [(0, needle), (half, 0), (0, -needle), (-half, 0)]),
                        _scribble_fill(-half * 0.5, 0.1, half * 0.5, needle * 0.7, 4)], a)
    if rng.random() < 0.6:
        strokes.append(polyline((-0.12, 1.15), (-0.12, 1.45), (0.12, 1.15), (0.12, 1.45)))
    for b in np.arange(4) * TAU / 4:
        if rng.random() < 0.6:
            strokes.append(polyline((0.82 * np.cos(b), 0.82 * np.sin(b)), (np.cos(b), np.sin(b))))
    return strokes


def passport(rng):
    w = between(rng, 0.6, 0.75)
    strokes = rect_strokes(rng, -w, -1, w, 1)
    r = between(rng, 0.3, 0.42)
    gy = between(rng, -0.1, 0.15)
    strokes += [circle(rng, 0, gy, r), arc(0, gy, r * 0.45, r, np.pi / 2, 3 * np.pi / 2), arc(0, gy, r * 0.45, r, -np.pi / 2, np.pi / 2),
                polyline((-r, gy), (r, gy))]
    strokes.append(polyline((-w * 0.6, 0.7), (w * 0.6, 0.7)))
    if rng.random() < 0.6:
        strokes.append(polyline((-w * 0.45, -0.7), (w * 0.45, -0.7)))
    if rng.random() < 0.4:
        strokes.append(polyline((-w + 0.12, -1), (-w + 0.12, 1)))
    return strokes


def postcard(rng):
    h = between(rng, 0.55, 0.7)
    strokes = rect_strokes(rng, -1, -h, 1, h)
    divider = between(rng, -0.05, 0.1)
    strokes.append(polyline((divider, -h + 0.15), (divider, h - 0.15)))
    s = between(rng, 0.25, 0.35)
    stamp = rect(rng, 0.9 - s, h - 0.1 - s * 1.2, 0.9, h - 0.1)
    strokes.append(stamp)
    for y in np.linspace(-h + 0.25, 0.05, count(rng, 2, 4)):
        strokes.append(polyline((divider + 0.15, y), (0.85, y)))
    if rng.random() < 0.5:
        for y in np.linspace(-h + 0.25, h - 0.25, count(rng, 2, 5)):
            strokes.append(polyline((-0.85, y), (divider - 0.15, y)))
    return strokes


def purse(rng):
    top_w, bottom_w = between(rng, 0.6, 0.8), between(rng, 0.8, 1.0)
    h = between(rng, 0.9, 1.2)
    body_top = -1 + h
    strokes = [loop(rng, [(-bottom_w, -1), (bottom_w, -1), (top_w, body_top), (-top_w, body_top)])]
    flap = between(rng, 0.3, 0.5)
    strokes.append(polyline((-top_w, body_top), (0, body_top - flap), (top_w, body_top)))
    strokes.append(circle(rng, 0, body_top - flap - 0.05, 0.08))
    handle_h = between(rng, 0.45, 0.75)
    strokes.append(arc(0, body_top, top_w * 0.6, handle_h, 0, np.pi))
    return strokes


# ---------------------------------------------------------------- small things

def belt(rng):
    h = between(rng, 0.14, 0.2)
    strokes = [rect(rng, -1.6, -h, 1.6, h)]
    bx = between(rng, -0.4, 0.4)
    bw, bh = between(rng, 0.25, 0.35), between(rng, 0.35, 0.45)
    strokes += [rect(rng, bx - bw, -bh, bx + bw, bh), polyline((bx - bw, 0), (bx + bw * 0.6, 0))]
    for x in np.linspace(bx + bw + 0.25, 1.4, count(rng, 2, 5)):
        strokes.append(dot(x, 0, 0.04))
    return strokes


def binoculars(rng):
    r = between(rng, 0.35, 0.45)
    gap = r + between(rng, 0.02, 0.12)
    tube = between(rng, 0.6, 0.9)
    strokes = []
    for side in (-1, 1):
        x = side * gap
        strokes.append(circle(rng, x, -0.4, r))
        if rng.random() < 0.4:
            strokes.append(circle(rng, x, -0.4, r * 0.4))
        foot = -0.4 + r * 0.6
        strokes += [polyline((x - r * 0.8, foot), (x - r * 0.7, foot + tube)), polyline((x + r * 0.8, foot), (x + r * 0.7, foot + tube)),
                    polyline((x - r * 0.7, foot + tube), (x + r * 0.7, foot + tube))]
    strokes.append(rect(rng, -0.12, foot, 0.12, foot + tube * 0.8))
    return strokes


def bottlecap(rng):
    if rng.random() < 0.6:  # from above: a crimped ring
        teeth = count(rng, 12, 19)
        a = np.linspace(0, TAU, 2 * teeth + 1) + rng.uniform(0, TAU)
        r = np.where(np.arange(2 * teeth + 1) % 2 == 0, 1.0, 1.0 - between(rng, 0.13, 0.2))
        strokes = [np.stack([r * np.cos(a), r * np.sin(a)], axis=1), circle(rng, 0, 0, between(rng, 0.5, 0.65))]
        return strokes
    h = between(rng, 0.35, 0.5)
    return [ellipse(rng, 0, h, 0.9, 0.28), np.vstack([[[-0.9, h]], zigzag(-1, 1, -h, -h + 0.2, count(rng, 6, 10)), [[0.9, h]]])]


def bracelet(rng):
    rx, ry = 1.0, between(rng, 0.55, 0.8)
    strokes = [ellipse(rng, 0, 0, rx, ry)]
    if rng.random() < 0.5:  # a bead bracelet
        beads = count(rng, 7, 11)
        for a in np.arange(beads) * TAU / beads:
            strokes.append(circle(rng, rx * np.cos(a), ry * np.sin(a), 0.16, 14))
        return strokes
    strokes.append(ellipse(rng, 0, -0.2, rx, ry))
    for x in np.linspace(-0.5, 0.5, count(rng, 2, 4)):
        y = -0.2 - ry * np.sqrt(1 - x * x)
        strokes.append(circle(rng, x, y - 0.16, 0.12, 14))
    return strokes


def matches(rng):
    n = count(rng, 1, 4)
    strokes = []
    for a in np.linspace(-0.35, 0.35, n) if n > 1 else [0.0]:
        stick = [polyline((0, -1), (0, 0.35)), _scribble_fill(-0.1, 0.35, 0.1, 0.6, 4), ellipse(rng, 0, 0.48, 0.12, 0.17, 16)]
        strokes += _turned(stick, a)
    if rng.random() < 0.6:
        strokes.append(_flame(0, 0.7, between(rng, 0.45, 0.65)))
    if rng.random() < 0.3:
        strokes += rect_strokes(rng, -0.9, -1.3, 0.9, -0.7)
    return strokes


def snorkel(rng):
    w = between(rng, 0.07, 0.1)
    hook = between(rng, 0.3, 0.45)
    a = np.linspace(np.pi, 1.5 * np.pi, 8)[1:]
    path = np.vstack([np.stack([np.zeros(10), np.linspace(1, -0.6, 10)], axis=1),
                      np.stack([hook + hook * np.cos(a), -0.6 + hook * np.sin(a)], axis=1)])
    strokes = [_band(path, w), rect(rng, hook - 0.05, -0.6 - hook - 0.15, hook + 0.2, -0.6 - hook + 0.15)]
    strokes.append(polyline((-w - 0.03, 0.7), (w + 0.03, 0.7)))
    if rng.random() < 0.6:  # with the mask
        mx = -between(rng, 0.5, 0.7)
        strokes += [loop(rng, [(mx - 0.4, 0.1), (mx + 0.35, 0.1), (mx + 0.35, 0.45), (mx + 0.1, 0.5), (mx - 0.4, 0.45)]),
                    polyline((mx + 0.35, 0.3), (-w, 0.3)), polyline((mx - 0.4, 0.3), (mx - 0.7, 0.35))]
    return strokes


def stethoscope(rng):
    spread = between(rng, 0.4, 0.6)
    join = between(rng, 0.0, 0.25)
    strokes = [np.vstack([arc(0, 0.75, spread, 0.75 - join, np.pi, 1.5 * np.pi)[:-1],
                          arc(0, 0.75, spread, 0.75 - join, 1.5 * np.pi, 2 * np.pi)])]
    strokes += [dot(-spread, 0.8, 0.07), dot(spread, 0.8, 0.07)]
    loop_r = between(rng, 0.3, 0.45)
    tube = np.vstack([polyline((0, join), (0, -0.4)), arc(loop_r, -0.4, loop_r, 0.5, np.pi, 2 * np.pi)[1:],
                      polyline((2 * loop_r, -0.4), (2 * loop_r, -0.1))])
    strokes.append(tube)
    disc = between(rng, 0.18, 0.26)
    strokes += [circle(rng, 2 * loop_r, -0.1 + disc, disc), circle(rng, 2 * loop_r, -0.1 + disc, disc * 0.45)]
    return strokes


def toothpaste(rng):
    length = between(rng, 1.4, 1.8)
    h = between(rng, 0.3, 0.42)
    x0, x1 = -length / 2, length / 2
    strokes = [loop(rng, [(x0, -h - 0.05), (x1 - 0.2, -h * 0.6), (x1 - 0.2, h * 0.6), (x0, h + 0.05)])]
    strokes.append(polyline((x0 + 0.15, -h), (x0 + 0.15, h)))
    for y in np.linspace(-h * 0.8, h * 0.8, count(rng, 3, 6)):
        strokes.append(polyline((x0 - 0.12, y), (x0 + 0.12, y)))
    strokes.append(rect(rng, x1 - 0.2, -h * 0.4, x1 + 0.05, h * 0.4))
    if rng.random() < 0.6:
        xs = np.linspace(x1 + 0.1, x1 + 0.7, 24)
        strokes.append(np.stack([xs, 0.12 * np.sin((xs - xs[0]) * 14) + h * 0.1], axis=1))
    else:
        strokes.append(polyline((-0.3, 0), (0.3, 0)))
    return strokes


DRAWERS = {
    "anvil": anvil, "baseball": baseball, "baseball bat": baseball_bat, "belt": belt, "binoculars": binoculars,
    "boomerang": boomerang, "bottlecap": bottlecap, "bracelet": bracelet, "broom": broom, "cello": cello,
    "clarinet": clarinet, "compass": compass, "crayon": crayon, "drill": drill, "drums": drums, "eraser": eraser,
    "golf club": golf_club, "guitar": guitar, "harp": harp, "helmet": helmet, "hockey puck": hockey_puck,
    "lipstick": lipstick, "marker": marker, "matches": matches, "megaphone": megaphone, "nail": nail,
    "paint can": paint_can, "paintbrush": paintbrush, "passport": passport, "piano": piano, "pliers": pliers,
    "postcard": postcard, "purse": purse, "rake": rake, "saxophone": saxophone, "screwdriver": screwdriver,
    "shovel": shovel, "snorkel": snorkel, "stethoscope": stethoscope, "toothpaste": toothpaste,
    "trombone": trombone, "trumpet": trumpet, "violin": violin,
}
