"""Drawers of animals and creatures.

Classes: angel, animal migration, ant, bat, bear, bee, bird, camel, cow, crab, crocodile, dog,
dolphin, dragon, duck, elephant, feather, flamingo, frog, giraffe, hedgehog, horse, kangaroo, lion,
lobster, mermaid, monkey, mosquito, mouse, octopus, owl, panda, parrot, penguin, pig, rabbit,
raccoon, rhinoceros, scorpion, sea turtle, shark, sheep, snake, squirrel, swan, teddy bear, tiger,
whale, zebra.

Side views face left (head at negative x) and are mirrored at random at the end, as players draw
animals facing either way.
"""
import numpy as np

from shapes import TAU, arc, circle, dot, ellipse, either_way, loop, polyline, rotated, regular_polygon, scallops, wave, zigzag
from variation import between, count


# ---------------------------------------------------------------- geometry helpers

def _chaikin(points, closed, rounds=3):
    """Corner cutting: a smooth curve through the neighbourhood of the control points."""
    p = np.asarray(points, dtype=float)
    for _ in range(rounds):
        q = np.vstack([p, p[:1]]) if closed else p
        a, b = q[:-1], q[1:]
        cut = np.empty((2 * len(a), 2))
        cut[0::2] = 0.75 * a + 0.25 * b
        cut[1::2] = 0.25 * a + 0.75 * b
        p = cut if closed else np.vstack([q[:1], cut, q[-1:]])
    return p


def _blob(rng, points):
    """A smooth closed outline around the control points, started anywhere."""
    return loop(rng, _chaikin(points, True))


def _curve(*points):
    """A smooth open stroke through the neighbourhood of the control points."""
    return _chaikin(points, False)


def _moved(strokes, dx, dy, scale=1.0):
    return [s * scale + [dx, dy] for s in strokes]


def _spiral(cx, cy, r, turns, n=40):
    t = np.linspace(0, TAU * turns, n)
    rr = r * (1 - t / t[-1] * 0.85)
    return np.stack([cx + rr * np.cos(t), cy + rr * np.sin(t)], axis=1)


# ---------------------------------------------------------------- body parts

def _legs(rng, xs, top, bottom, half_width):
    """Straight legs: single lines, or two-sided legs with a foot, one style per animal."""
    two_sided = half_width > 0 and rng.random() < 0.65
    if not two_sided:
        return [polyline((x, top), (x + between(rng, -0.05, 0.05), bottom)) for x in xs]
    w = half_width
    return [polyline((x - w, top), (x - w, bottom), (x + w, bottom), (x + w, top)) for x in xs]


def _four_legs(rng, cx, length, top, bottom, half_width=0.0):
    spread = between(rng, 0.55, 0.8)
    xs = [cx - length * spread, cx - length * (spread - 0.25), cx + length * (spread - 0.25), cx + length * spread]
    if rng.random() < 0.35:  # only the two legs on the near side
        xs = [xs[0], xs[3]]
    return _legs(rng, xs, top, bottom, half_width)


def _eyes(rng, sep, y, r=0.05, cx=0.0):
    if rng.random() < 0.5:
        return [dot(cx - sep, y, r), dot(cx + sep, y, r)]
    return [circle(rng, cx - sep, y, r * 2.2, 14), circle(rng, cx + sep, y, r * 2.2, 14),
            dot(cx - sep, y, r * 0.6), dot(cx + sep, y, r * 0.6)]


def _whiskers(cx, cy, spread, length):
    out = []
    for side in (-1, 1):
        for dy in (-0.08, 0.08):
            out.append(polyline((cx + side * spread, cy), (cx + side * (spread + length), cy + dy * 2)))
    return out


def _chords(cx, cy, rx, ry, xs, depth=1.0):
    """Vertical stripes across an ellipse, from its top edge down a share of its height."""
    out = []
    for x in xs:
        u = (x - cx) / rx
        if abs(u) >= 0.97:
            continue
        h = ry * np.sqrt(1 - u * u)
        out.append(polyline((x, cy + h), (x + 0.04, cy + h - 2 * h * depth)))
    return out


def _spots(rng, cx, cy, rx, ry, n, size):
    out = []
    for _ in range(n):
        a, r = between(rng, 0, TAU), np.sqrt(between(rng, 0, 1)) * 0.6
        s = size * between(rng, 0.7, 1.3)
        out.append(ellipse(rng, cx + r * rx * np.cos(a), cy + r * ry * np.sin(a), s * 1.2, s, 12))
    return out


def _round_ears(cx, cy, sep, r):
    return [arc(cx - sep, cy, r, r, -0.6, np.pi + 0.9), arc(cx + sep, cy, r, r, -0.9 - np.pi, 0.6 - 2 * np.pi)]


def _snout(rng, cx, cy, rx, ry):
    """A snout disk with two nostrils (cow, pig)."""
    return [ellipse(rng, cx, cy, rx, ry, 20), dot(cx - rx * 0.4, cy, ry * 0.3), dot(cx + rx * 0.4, cy, ry * 0.3)]


def _wing_arc(cx, cy, rx, ry):
    return arc(cx, cy, rx, ry, np.pi * 0.1, np.pi * 0.95)


def _tail_tuft(x, y, dx, dy):
    """A thin tail ending in a small tuft (cow, lion)."""
    end = np.array([x + dx, y + dy])
    return [_curve((x, y), (x + dx * 0.6, y + dy * 0.3), end),
            polyline(end + [-0.06, 0.02], end + [0.0, -0.14], end + [0.08, 0.02])]


# ---------------------------------------------------------------- four-legged mammals

def _quadruped(rng, length, height, leg, leg_width=0.06):
    """A side-view body centred at the origin with legs under it (head goes at negative x)."""
    body = [ellipse(rng, 0, 0, length, height)] if rng.random() < 0.6 else \
        [_blob(rng, [(-length, height * 0.7), (length, height * 0.8), (length * 1.05, -height * 0.6),
                     (-length * 1.02, -height * 0.7)])]
    return body + _four_legs(rng, 0, length, -height * 0.6, -height * 0.6 - leg, leg_width)


def _horse_outline(rng, stripes):
    length, height = between(rng, 0.7, 0.85), between(rng, 0.3, 0.4)
    leg = between(rng, 0.6, 0.8)
    strokes = _quadruped(rng, length, height, leg, 0.05)
    neck_top = np.array([-length - between(rng, 0.1, 0.25), height + between(rng, 0.5, 0.7)])
    strokes.append(polyline((-length * 0.7, height * 0.6), neck_top))
    strokes.append(polyline((-length * 0.95, -height * 0.2), neck_top + [-0.2, -0.2]))
    muzzle = neck_top + [-between(rng, 0.45, 0.6), -between(rng, 0.25, 0.4)]
    strokes.append(_blob(rng, [neck_top + [0.05, 0.08], muzzle + [0, 0.08], muzzle + [0, -0.08], neck_top + [-0.15, -0.22]]))
    strokes.append(polyline(neck_top + [-0.03, 0.05], neck_top + [0.05, 0.25], neck_top + [0.1, 0.05]))
    mane = zigzag(0, 1, 0, 0.12, count(rng, 3, 6))
    start, end = neck_top + [0.05, 0.0], np.array([-length * 0.6, height * 0.75])
    strokes.append(start + mane[:, :1] * (end - start) + mane[:, 1:] * [0.15, 0.1])
    tail_len = between(rng, 0.5, 0.8)
    strokes.append(_curve((length * 0.95, height * 0.4), (length + 0.25, 0), (length + 0.2, -tail_len)))
    if stripes:
        strokes += _chords(0, 0, length, height, np.linspace(-length * 0.7, length * 0.8, count(rng, 5, 9)))
        strokes += [polyline(p + [-0.12, -0.05], p + [0.12, 0.05])
                    for p in np.linspace(neck_top + [0.05, -0.2], [-length * 0.8, height * 0.4], count(rng, 2, 4))]
    return either_way(rng, strokes)


def horse(rng):
    return _horse_outline(rng, stripes=False)


def zebra(rng):
    return _horse_outline(rng, stripes=True)


def _cow_side(rng):
    length, height = between(rng, 0.75, 0.9), between(rng, 0.38, 0.48)
    strokes = _quadruped(rng, length, height, between(rng, 0.35, 0.5), 0.07)
    head = np.array([-length - 0.2, height * 0.5])
    strokes += [_blob(rng, [head + [0.15, 0.2], head + [-0.25, 0.1], head + [-0.3, -0.3], head + [0.1, -0.3]]),
                _curve(head + [-0.05, 0.22], head + [-0.2, 0.4], head + [-0.3, 0.35]),
                _curve(head + [0.1, 0.22], head + [0.15, 0.42], head + [0.05, 0.48])]
    strokes += _spots(rng, 0.1, 0.05, length, height, count(rng, 2, 5), between(rng, 0.1, 0.16))
    if rng.random() < 0.6:
        strokes.append(arc(length * 0.35, -height * 0.85, 0.15, 0.12, np.pi, TAU))
    strokes += _tail_tuft(length * 0.98, height * 0.3, 0.15, -0.55)
    return either_way(rng, strokes)


def _cow_face(rng):
    w = between(rng, 0.5, 0.62)
    strokes = [_blob(rng, [(-w, 0.55), (w, 0.55), (w * 0.8, -0.35), (-w * 0.8, -0.35)])]
    strokes += _snout(rng, 0, -0.5, w * 1.0, between(rng, 0.25, 0.32))
    strokes += [_curve((-w * 0.7, 0.55), (-w - 0.2, 0.8), (-w - 0.15, 1.0)),
                _curve((w * 0.7, 0.55), (w + 0.2, 0.8), (w + 0.15, 1.0)),
                polyline((-w, 0.4), (-w - 0.35, 0.25), (-w, 0.2)), polyline((w, 0.4), (w + 0.35, 0.25), (w, 0.2))]
    strokes += _eyes(rng, w * 0.45, 0.2, 0.05)
    strokes += _spots(rng, 0, 0.3, w, 0.3, count(rng, 0, 3), 0.12)
    return strokes


def cow(rng):
    return _cow_side(rng) if rng.random() < 0.6 else _cow_face(rng)


def pig(rng):
    if rng.random() < 0.5:  # face: snout disk with nostrils, triangle ears
        r = between(rng, 0.7, 0.85)
        strokes = [circle(rng, 0, 0, r)] + _snout(rng, 0, -0.15, r * 0.45, r * 0.3) + _eyes(rng, r * 0.4, r * 0.35, 0.06)
        strokes += [polyline((-r * 0.8, r * 0.5), (-r * 0.85, r * 1.15), (-r * 0.3, r * 0.9)),
                    polyline((r * 0.8, r * 0.5), (r * 0.85, r * 1.15), (r * 0.3, r * 0.9))]
        return strokes
    length, height = between(rng, 0.7, 0.85), between(rng, 0.45, 0.55)
    strokes = _quadruped(rng, length, height, between(rng, 0.2, 0.3), 0.07)
    strokes += _snout(rng, -length - 0.05, 0.05, 0.1, 0.2)
    strokes += [polyline((-length * 0.7, height * 0.7), (-length * 0.65, height * 1.3), (-length * 0.4, height * 0.85)),
                dot(-length * 0.65, height * 0.3, 0.05), _spiral(length + 0.15, 0.15, 0.15, 2.0)]
    return either_way(rng, strokes)


def sheep(rng):
    w, h = between(rng, 0.75, 0.9), between(rng, 0.45, 0.6)
    strokes = [scallops(rng, 0, 0, w, h, count(rng, 7, 11), 0.22)]
    strokes += _four_legs(rng, 0, w * 0.8, -h * 0.85, -h - between(rng, 0.35, 0.5), 0.0)
    head = np.array([-w - 0.05, h * 0.35])
    strokes.append(ellipse(rng, head[0], head[1], 0.22, 0.3, 20))
    strokes += [dot(head[0] - 0.07, head[1] + 0.08, 0.04), polyline(head + [0.12, 0.2], head + [0.35, 0.1])]
    if rng.random() < 0.5:
        strokes.append(scallops(rng, head[0] + 0.05, head[1] + 0.3, 0.2, 0.1, 4, 0.3))
    return either_way(rng, strokes)


def _curve_points(curve, n):
    return curve[np.linspace(len(curve) * 0.3, len(curve) - 1, n).astype(int)]


def _tiger_face(rng):
    """A round face with stripes on the forehead and the cheeks."""
    r = between(rng, 0.75, 0.9)
    strokes = [circle(rng, 0, 0, r)] + _round_ears(0, r * 0.85, r * 0.62, r * 0.25)
    strokes += _eyes(rng, r * 0.38, r * 0.2, 0.06) + [polyline((-0.1, -0.1), (0.1, -0.1), (0, -0.22), (-0.1, -0.1))]
    strokes += [polyline((x, r * 0.95 - abs(x) * 0.3), (x * 0.7, r * 0.5)) for x in np.linspace(-0.25, 0.25, count(rng, 2, 4))]
    for side in (-1, 1):
        strokes += [polyline((side * r, y), (side * r * 0.55, y - 0.05), (side * r, y - 0.12)) for y in (0.0, -0.3)]
    return strokes + _whiskers(0, -0.3, 0.15, 0.35)


def _tiger_side(rng):
    """A long striped cat with a striped tail."""
    length, height = between(rng, 0.75, 0.9), between(rng, 0.3, 0.38)
    strokes = _quadruped(rng, length, height, between(rng, 0.35, 0.5), 0.06)
    tail = _curve((length * 0.95, height * 0.3), (length + 0.4, height * 0.2), (length + 0.5, height + 0.4))
    head = np.array([-length - 0.2, height * 0.6])
    strokes += [circle(rng, head[0], head[1], 0.3)] + _round_ears(head[0], head[1] + 0.27, 0.17, 0.09)
    strokes += _chords(0, 0, length, height, np.linspace(-length * 0.7, length * 0.8, count(rng, 5, 8)), 0.6)
    strokes += [tail, dot(head[0] - 0.1, head[1] + 0.05)]
    strokes += [polyline(p + [-0.05, -0.06], p + [0.05, 0.06]) for p in _curve_points(tail, 3)]
    return either_way(rng, strokes)


def tiger(rng):
    return _tiger_face(rng) if rng.random() < 0.5 else _tiger_side(rng)


def lion(rng):
    r = between(rng, 0.4, 0.5)
    mane_r = r * between(rng, 1.7, 2.0)
    if rng.random() < 0.55:  # face in a big mane
        mane = scallops(rng, 0, 0, mane_r, mane_r, count(rng, 9, 14), 0.25) if rng.random() < 0.6 else \
            loop(rng, _zigzag_ring(mane_r, mane_r * 0.8, count(rng, 10, 16)))
        return [mane, circle(rng, 0, 0, r)] + _eyes(rng, r * 0.4, r * 0.25, 0.05) + \
            [polyline((-0.08, -0.05), (0.08, -0.05), (0, -0.15), (-0.08, -0.05))] + _whiskers(0, -0.2, 0.1, 0.2)
    length, height = between(rng, 0.7, 0.85), between(rng, 0.3, 0.38)
    strokes = _quadruped(rng, length, height, between(rng, 0.4, 0.5), 0.06)
    head = np.array([-length - 0.1, height + 0.2])
    strokes += [scallops(rng, head[0], head[1], mane_r * 0.8, mane_r * 0.8, count(rng, 9, 13), 0.3),
                circle(rng, head[0] - 0.05, head[1], r * 0.7), dot(head[0] - 0.15, head[1] + 0.05)]
    strokes += _tail_tuft(length * 0.95, height * 0.3, 0.4, 0.35)
    return either_way(rng, strokes)


def _zigzag_ring(r_out, r_in, teeth):
    a = np.arange(2 * teeth) * np.pi / teeth
    r = np.where(np.arange(2 * teeth) % 2 == 0, r_out, r_in)
    return np.stack([r * np.cos(a), r * np.sin(a)], axis=1)


def dog(rng):
    if rng.random() < 0.45:  # face with long floppy ears
        r = between(rng, 0.55, 0.7)
        strokes = [circle(rng, 0, 0.1, r)] + _eyes(rng, r * 0.38, r * 0.35, 0.06)
        strokes += [ellipse(rng, 0, -r * 0.35, r * 0.45, r * 0.3, 20), dot(0, -r * 0.2, 0.09)]
        for side in (-1, 1):
            strokes.append(_blob(rng, [(side * r * 0.5, r * 0.9), (side * (r + 0.3), r * 0.5),
                                       (side * (r + 0.3), -r * 0.6), (side * (r + 0.05), -r * 0.5)]))
        if rng.random() < 0.5:
            strokes.append(arc(0, -r * 0.75, 0.12, 0.18, np.pi, TAU))
        return strokes
    length, height = between(rng, 0.6, 0.75), between(rng, 0.28, 0.36)
    strokes = _quadruped(rng, length, height, between(rng, 0.4, 0.55), 0.06)
    head = np.array([-length - 0.1, height + 0.3])
    strokes += [circle(rng, head[0], head[1], 0.28), ellipse(rng, head[0] - 0.3, head[1] - 0.08, 0.2, 0.12, 16),
                dot(head[0] - 0.48, head[1] - 0.03, 0.06), dot(head[0] - 0.05, head[1] + 0.08)]
    strokes.append(_blob(rng, [head + [0.05, 0.25], head + [0.25, 0.2], head + [0.28, -0.3], head + [0.12, -0.25]]))
    strokes.append(_curve((length * 0.95, height * 0.3), (length + 0.25, height + 0.1), (length + 0.2, height + 0.45)))
    return either_way(rng, strokes)


def giraffe(rng):
    length, height = between(rng, 0.45, 0.55), between(rng, 0.22, 0.28)
    strokes = _quadruped(rng, length, height, between(rng, 0.8, 1.0), 0.04)
    neck = between(rng, 1.2, 1.5)
    top = np.array([-length - between(rng, 0.1, 0.3), neck])
    strokes += [polyline((-length * 0.85, height * 0.5), top + [0.0, -0.05]),
                polyline((-length * 0.4, height * 0.9), top + [0.15, -0.05]),
                _blob(rng, [top + [0.2, 0.1], top + [-0.3, 0.05], top + [-0.3, -0.1], top + [0.15, -0.15]]),
                polyline(top + [0.0, 0.1], top + [0.0, 0.3]), polyline(top + [0.12, 0.1], top + [0.14, 0.3])]
    strokes += _spots(rng, 0, 0, length, height, count(rng, 2, 4), 0.08)
    neck_pts = np.linspace([-length * 0.5, height], top + [0.05, -0.2], count(rng, 2, 4))
    strokes += [circle(rng, x, y, 0.06, 10) for x, y in neck_pts]
    strokes.append(polyline((length * 0.95, height * 0.3), (length + 0.15, -0.4)))
    return either_way(rng, strokes)


def camel(rng):
    length, height = between(rng, 0.7, 0.85), between(rng, 0.25, 0.32)
    humps = count(rng, 1, 3)
    hump_h = between(rng, 0.35, 0.5)
    xs = np.linspace(-length * 0.8, length * 0.8, 2 * humps + 1)
    top = [(x, height + (hump_h if k % 2 else 0)) for k, x in enumerate(xs)]
    body = _blob(rng, top + [(length, 0), (length * 0.8, -height), (-length * 0.8, -height), (-length, 0)])
    strokes = [body] + _four_legs(rng, 0, length * 0.9, -height * 0.8, -height - between(rng, 0.6, 0.8), 0.04)
    head = np.array([-length - between(rng, 0.4, 0.55), height + between(rng, 0.3, 0.5)])
    strokes += [_curve((-length * 0.9, height * 0.3), (-length - 0.35, -0.05), head + [0.05, -0.1]),
                _curve((-length * 0.8, height), (-length - 0.15, height * 0.4), head + [0.2, 0.05]),
                ellipse(rng, head[0] - 0.05, head[1], 0.25, 0.12, 16),
                polyline((length * 0.95, 0.05), (length + 0.1, -0.35))]
    return either_way(rng, strokes)


def elephant(rng):
    if rng.random() < 0.35:  # front: big ears and a trunk down the middle
        r = between(rng, 0.4, 0.5)
        ear = between(rng, 0.45, 0.6)
        return [circle(rng, 0, 0.25, r), ellipse(rng, -r - ear * 0.7, 0.25, ear, ear * 1.2),
                ellipse(rng, r + ear * 0.7, 0.25, ear, ear * 1.2),
                _curve((-0.1, 0.0), (-0.1, -0.6), (0.0, -1.0), (0.2, -0.9)),
                _curve((0.1, 0.0), (0.1, -0.6), (0.15, -0.85)), dot(-0.18, 0.35), dot(0.18, 0.35)]
    length, height = between(rng, 0.65, 0.8), between(rng, 0.42, 0.52)
    strokes = [ellipse(rng, 0, 0, length, height)]
    strokes += _four_legs(rng, 0, length * 0.9, -height * 0.6, -height - between(rng, 0.3, 0.45), 0.1)
    head = np.array([-length - 0.1, height * 0.45])
    trunk = between(rng, 0.7, 1.0)
    curl = rng.choice([-1, 1])
    strokes += [circle(rng, head[0], head[1], 0.35),
                _curve(head + [-0.3, -0.1], head + [-0.45, -trunk * 0.6], head + [-0.35 + curl * 0.15, -trunk]),
                _curve(head + [-0.15, -0.3], head + [-0.3, -trunk * 0.6], head + [-0.25 + curl * 0.1, -trunk + 0.05]),
                ellipse(rng, head[0] + 0.3, head[1] - 0.05, 0.28, 0.38, 20), dot(head[0] - 0.15, head[1] + 0.1),
                polyline((length * 0.98, 0.1), (length + 0.15, -0.3))]
    if rng.random() < 0.5:
        strokes.append(_curve(head + [-0.25, -0.25], head + [-0.45, -0.35], head + [-0.5, -0.2]))
    return either_way(rng, strokes)


def rhinoceros(rng):
    length, height = between(rng, 0.7, 0.85), between(rng, 0.38, 0.48)
    strokes = [ellipse(rng, 0, 0, length, height)]
    strokes += _four_legs(rng, 0, length * 0.85, -height * 0.6, -height - between(rng, 0.2, 0.35), 0.09)
    head = np.array([-length - 0.15, 0.0])
    snout = head + [-between(rng, 0.35, 0.45), -0.05]
    horn = between(rng, 0.35, 0.55)
    strokes += [_blob(rng, [head + [0.3, 0.3], snout + [0.05, 0.15], snout + [0, -0.15], head + [0.3, -0.3]]),
                polyline(snout + [0.02, 0.1], snout + [-0.08, 0.1 + horn], snout + [0.22, 0.15]),
                polyline(head + [0.05, 0.18], head + [0.05, 0.38], head + [0.15, 0.2]),
                polyline(head + [0.25, 0.28], head + [0.3, 0.5], head + [0.38, 0.3]),
                dot(head[0] + 0.05, head[1] + 0.05), polyline((length * 0.98, 0.1), (length + 0.12, -0.2))]
    return either_way(rng, strokes)


# ---------------------------------------------------------------- bears and round-faced animals

def _bear_face(rng, r):
    strokes = [circle(rng, 0, 0, r)] + _round_ears(0, r * 0.85, r * 0.7, r * 0.3)
    strokes += [ellipse(rng, 0, -r * 0.35, r * 0.38, r * 0.28, 20), dot(0, -r * 0.25, r * 0.1)]
    return strokes


def bear(rng):
    if rng.random() < 0.4:
        r = between(rng, 0.75, 0.9)
        return _bear_face(rng, r) + _eyes(rng, r * 0.38, r * 0.2, 0.06) + [arc(0, -r * 0.45, 0.12, 0.1, np.pi, TAU)]
    length, height = between(rng, 0.7, 0.85), between(rng, 0.4, 0.5)
    hump = between(rng, 0.1, 0.25)
    body = _blob(rng, [(-length, height * 0.6), (-length * 0.4, height + hump), (length * 0.5, height * 0.8),
                       (length, 0.0), (length * 0.8, -height), (-length * 0.8, -height)])
    strokes = [body] + _four_legs(rng, 0, length * 0.85, -height * 0.8, -height - between(rng, 0.3, 0.4), 0.1)
    head = np.array([-length - 0.1, height * 0.3])
    strokes += [circle(rng, head[0], head[1], 0.3), ellipse(rng, head[0] - 0.3, head[1] - 0.08, 0.15, 0.12, 16),
                dot(head[0] - 0.42, head[1] - 0.05, 0.06), dot(head[0] - 0.08, head[1] + 0.1),
                arc(head[0] + 0.1, head[1] + 0.3, 0.1, 0.1, -0.5, np.pi + 0.5)]
    return either_way(rng, strokes)


def _patch(cx, cy, rx, ry, tilt):
    """A filled dark patch: an outline scribbled in."""
    t = np.linspace(0, TAU * 2.5, 40)
    rr = 1 - t / t[-1] * 0.7
    pts = np.stack([rx * rr * np.cos(t), ry * rr * np.sin(t)], axis=1)
    return rotated(pts, tilt) + [cx, cy]


def panda(rng):
    r = between(rng, 0.6, 0.75)
    strokes = [circle(rng, 0, 0, r)]
    for side in (-1, 1):
        strokes.append(_patch(side * r * 0.7, r * 0.85, r * 0.28, r * 0.28, 0))
        strokes.append(_patch(side * r * 0.38, r * 0.12, r * 0.22, r * 0.3, side * 0.6))
    strokes += [dot(0, -r * 0.3, r * 0.1), arc(0, -r * 0.45, 0.12, 0.1, np.pi, TAU)]
    if rng.random() < 0.45:  # sitting body with dark arms
        strokes += [ellipse(rng, 0, -r - 0.55, r * 1.1, 0.6)]
        strokes += [_patch(side * r * 0.9, -r - 0.35, 0.18, 0.3, side * 0.5) for side in (-1, 1)]
    return strokes


def teddy_bear(rng):
    r = between(rng, 0.35, 0.42)
    strokes = _moved(_bear_face(rng, r), 0, 0.55) + _eyes(rng, r * 0.38, 0.55 + r * 0.2, 0.04)
    bw, bh = between(rng, 0.45, 0.55), between(rng, 0.5, 0.6)
    body_y = 0.55 - r - bh + 0.05
    strokes.append(ellipse(rng, 0, body_y, bw, bh))
    if rng.random() < 0.6:
        strokes.append(ellipse(rng, 0, body_y, bw * 0.55, bh * 0.55, 20))
    for side in (-1, 1):
        strokes.append(ellipse(rng, side * (bw + 0.1), body_y + bh * 0.3, 0.3, 0.16, 18))
        strokes.append(circle(rng, side * bw * 0.6, body_y - bh - 0.05, 0.22, 18))
    if rng.random() < 0.5:
        strokes.append(_bowtie(rng, 0, 0.55 - r - 0.02))
    return strokes


def _bowtie(rng, cx, cy):
    return loop(rng, [(cx - 0.2, cy + 0.1), (cx + 0.2, cy - 0.1), (cx + 0.2, cy + 0.1), (cx - 0.2, cy - 0.1)])


def monkey(rng):
    r = between(rng, 0.55, 0.7)
    strokes = [circle(rng, 0, 0, r), circle(rng, -r - 0.15, 0.05, 0.25), circle(rng, r + 0.15, 0.05, 0.25)]
    strokes.append(_blob(rng, [(-r * 0.65, r * 0.5), (0, r * 0.2), (r * 0.65, r * 0.5), (r * 0.7, -r * 0.6),
                               (-r * 0.7, -r * 0.6)]))
    strokes += [dot(-r * 0.3, r * 0.25, 0.06), dot(r * 0.3, r * 0.25, 0.06),
                dot(-0.06, -r * 0.15, 0.04), dot(0.06, -r * 0.15, 0.04), arc(0, -r * 0.3, r * 0.3, r * 0.15, np.pi, TAU)]
    if rng.random() < 0.45:  # body hanging below with a curly tail
        strokes += [ellipse(rng, 0, -r - 0.45, r * 0.6, 0.45),
                    _curve((r * 0.5, -r - 0.7), (r + 0.4, -r - 0.8), (r + 0.5, -r - 0.2), (r + 0.25, -r - 0.05))]
    return strokes


def raccoon(rng):
    r = between(rng, 0.65, 0.8)
    head = [polyline((-r, 0.2), (-r * 0.75, r * 1.05), (-r * 0.35, r * 0.6), (r * 0.35, r * 0.6), (r * 0.75, r * 1.05),
                     (r, 0.2), (0, -r * 0.8), (-r, 0.2))]
    mask_y = r * 0.15
    mask = _blob(rng, [(-r * 0.9, mask_y + 0.15), (0, mask_y), (r * 0.9, mask_y + 0.15), (r * 0.8, mask_y - 0.2),
                       (0, mask_y - 0.12), (-r * 0.8, mask_y - 0.2)])
    strokes = head + [mask, dot(-r * 0.4, mask_y, 0.06), dot(r * 0.4, mask_y, 0.06), dot(0, -r * 0.55, 0.08)]
    if rng.random() < 0.5:  # ringed tail beside the face
        x0 = r + 0.3
        strokes.append(ellipse(rng, x0, -0.3, 0.22, 0.7, 24))
        strokes += [polyline((x0 - 0.2, y), (x0 + 0.2, y + 0.05)) for y in np.linspace(-0.75, 0.2, count(rng, 3, 6))]
    return strokes


def mouse(rng):
    length, height = between(rng, 0.5, 0.6), between(rng, 0.5, 0.6)
    nose = np.array([-length - between(rng, 0.3, 0.45), -height * 0.4])
    dome = arc(0, -height * 0.5, length, height * 1.5, np.pi * 0.9, 0)
    body = np.vstack([[nose], dome, [(length, -height * 0.5), nose]])
    ear_r = between(rng, 0.28, 0.36)
    strokes = [body, circle(rng, -length * 0.3, height * 0.9 + ear_r * 0.5, ear_r), dot(nose[0] + 0.3, nose[1] + 0.2),
               dot(nose[0], nose[1], 0.05)]
    strokes.append(_curve((length, -height * 0.45), (length + 0.35, -height * 0.6), (length + 0.5, height * 0.2),
                          (length + 0.3, height * 0.6)))
    strokes += [polyline(nose + [0.1, 0.0], nose + [-0.12, dy]) for dy in (0.1, -0.05)]
    if rng.random() < 0.5:
        strokes += _legs(rng, [-length * 0.3, length * 0.5], -height * 0.5, -height * 0.5 - 0.15, 0.0)
    return either_way(rng, strokes)


def rabbit(rng):
    r = between(rng, 0.35, 0.45)
    ear_len = between(rng, 0.7, 0.95)
    ears = [ellipse(rng, s * r * 0.45, r + ear_len * 0.5, 0.13, ear_len * 0.55, 20) for s in (-1, 1)]
    face = [circle(rng, 0, 0, r)] + _eyes(rng, r * 0.4, r * 0.2, 0.04) + [dot(0, -r * 0.2, 0.05)]
    face += _whiskers(0, -r * 0.3, 0.1, 0.35)
    if rng.random() < 0.5:
        face.append(polyline((-0.06, -r * 0.35), (-0.06, -r * 0.6), (0.06, -r * 0.6), (0.06, -r * 0.35)))
    strokes = ears + face
    if rng.random() < 0.5:  # sitting body with a round tail
        strokes += [ellipse(rng, 0.05, -r - 0.45, 0.5, 0.5), circle(rng, 0.55, -r - 0.7, 0.13, 14),
                    ellipse(rng, -0.25, -r - 0.92, 0.25, 0.08, 14)]
    return strokes


def kangaroo(rng):
    lean = between(rng, 0.25, 0.45)
    body_h = between(rng, 0.5, 0.65)
    body = _blob(rng, [(0.1, body_h), (-0.3, body_h * 0.8), (-0.35, -body_h * 0.4), (0.1, -body_h), (0.5, -body_h * 0.5),
                       (0.35, body_h * 0.3)])
    head = np.array([-0.05 - lean * 0.5, body_h + 0.12])
    ear = between(rng, 0.2, 0.3)
    strokes = [body, _blob(rng, [head + [0.3, 0.2], head + [-lean - 0.15, 0.05], head + [-lean - 0.15, -0.12], head + [0.3, -0.2]]),
               ellipse(rng, head[0] + 0.2, head[1] + 0.12 + ear, 0.08, ear, 12), dot(head[0] - 0.05, head[1] + 0.03)]
    strokes += [_curve((0.45, -body_h * 0.4), (0.9, -body_h - 0.2), (1.3, -body_h - 0.35)),
                _curve((0.35, -body_h * 0.85), (0.7, -body_h - 0.25), (1.25, -body_h - 0.45)),
                polyline((0.1, -body_h), (0.0, -body_h - 0.35), (-0.5, -body_h - 0.35)),
                polyline((-0.3, body_h * 0.3), (-0.55, body_h * 0.1), (-0.6, -0.05))]
    if rng.random() < 0.6:
        strokes.append(arc(-0.05, -body_h * 0.3, 0.25, 0.2, np.pi, TAU))
    return either_way(rng, strokes)


def squirrel(rng):
    body = _blob(rng, [(-0.15, 0.35), (-0.45, 0.0), (-0.35, -0.6), (0.15, -0.65), (0.2, 0.0)])
    head = np.array([-0.35, 0.55])
    strokes = [body, circle(rng, head[0], head[1], 0.25), polyline(head + [0.0, 0.2], head + [0.05, 0.45], head + [0.15, 0.2]),
               dot(head[0] - 0.1, head[1] + 0.05)]
    size = between(rng, 0.8, 1.1)
    tail = [(0.2, -0.55), (0.75, -0.45), (0.9, 0.2 * size), (0.75, 0.6 * size + 0.3), (0.25, 0.75 * size + 0.3),
            (0.45, 0.35), (0.35, -0.1), (0.15, -0.3)]
    strokes.append(_blob(rng, [(x * size, y) for x, y in tail]))
    if rng.random() < 0.5:
        strokes.append(ellipse(rng, -0.55, 0.05, 0.12, 0.15, 12))
    return either_way(rng, strokes)


def hedgehog(rng):
    length, height = between(rng, 0.75, 0.9), between(rng, 0.45, 0.6)
    spikes = count(rng, 7, 12)
    a = np.linspace(np.pi * 0.05, np.pi * 0.85, 2 * spikes + 1)
    r = np.where(np.arange(len(a)) % 2 == 0, 1.0, 1.3)
    back = np.stack([length * r * np.cos(a), height * r * np.sin(a)], axis=1)
    nose = np.array([-length - 0.3, -0.05])
    strokes = [back, polyline(back[-1], nose, (-length * 0.5, -0.1), (length, 0.0), back[0]),
               dot(nose[0], nose[1], 0.06), dot(-length * 0.6, 0.12)]
    strokes += _legs(rng, [-length * 0.4, length * 0.5], -0.05, -0.25, 0.0)
    return either_way(rng, strokes)


def frog(rng):
    w, h = between(rng, 0.75, 0.9), between(rng, 0.45, 0.55)
    eye_r = between(rng, 0.2, 0.28)
    strokes = [ellipse(rng, 0, 0, w, h)]
    for side in (-1, 1):
        strokes += [circle(rng, side * w * 0.5, h * 0.85, eye_r), dot(side * w * 0.5, h * 0.85, eye_r * 0.4)]
    strokes.append(arc(0, h * 0.1, w * 0.6, h * 0.45, np.pi + 0.3, TAU - 0.3))
    if rng.random() < 0.6:  # front feet with splayed toes
        for side in (-1, 1):
            foot = np.array([side * w * 0.55, -h - 0.2])
            strokes.append(polyline(foot + [side * -0.1, 0.25], foot))
            strokes += [polyline(foot, foot + [dx, -0.12]) for dx in (-0.15, 0.0, 0.15)]
    return strokes


# ---------------------------------------------------------------- birds

def bird(rng):
    """A perched side-view bird, or a bird in flight seen from afar: two arched wings meeting at a small body."""
    return _flying_bird(rng) if rng.random() < 0.35 else _perched_bird(rng)


def _flying_bird(rng):
    span, lift, dip = between(rng, 0.8, 1), between(rng, 0.45, 0.8), between(rng, 0.0, 0.25)
    left = _curve((-span, -lift * 0.3), (-span * 0.5, lift), (0, -dip))  # the wings meet in a sharp V
    strokes = [np.vstack([left, (left * [-1, 1])[-2::-1]])]
    if rng.random() < 0.4:
        strokes.append(circle(rng, 0, -dip - 0.05, between(rng, 0.06, 0.12), 10))
    return strokes


def _perched_bird(rng):
    """A perched side-view bird: teardrop body, round head, beak, wing and stick legs."""
    length, height, beak = between(rng, 0.55, 0.7), between(rng, 0.35, 0.45), between(rng, 0.2, 0.3)
    head = np.array([-length * 0.85, height * 0.9])
    body = _blob(rng, [(-length, height * 0.3), (0, height), (length, height * 0.3), (length * 1.35, height * 0.7),
                       (length * 1.25, 0.0), (length * 0.5, -height), (-length * 0.6, -height * 0.8)])
    strokes = [body, circle(rng, head[0], head[1], 0.26), dot(head[0] - 0.08, head[1] + 0.06),
               polyline(head + [-0.2, 0.1], head + [-0.2 - beak, 0.0], head + [-0.22, -0.08]),
               _wing_arc(0.05, -0.05, length * 0.6, height * 0.6)]
    strokes += _legs(rng, [-0.1, 0.15], -0.35, -0.75, 0.0)
    if rng.random() < 0.4:
        strokes.append(polyline((-0.8, -0.75), (0.9, -0.75)))
    return either_way(rng, strokes)


def duck(rng):
    length, height = between(rng, 0.7, 0.85), between(rng, 0.3, 0.4)
    body = _blob(rng, [(-length, 0.1), (-length * 0.5, height), (length * 0.6, height * 0.7), (length * 1.2, height + 0.2),
                       (length, -height * 0.5), (0, -height), (-length * 0.8, -height * 0.6)])
    head = np.array([-length * 0.7, height + 0.35])
    bill = between(rng, 0.3, 0.4)
    strokes = [body, circle(rng, head[0], head[1], 0.3), dot(head[0] - 0.05, head[1] + 0.08),
               _blob(rng, [head + [-0.2, 0.02], head + [-0.25 - bill, 0.0], head + [-0.25 - bill, -0.12], head + [-0.2, -0.14]]),
               _wing_arc(0.1, -0.05, length * 0.55, height * 0.6)]
    if rng.random() < 0.5:
        strokes.append(wave(-1.1, 1.1, -height - 0.1, 0.06, count(rng, 3, 6), 40))
    return either_way(rng, strokes)


def swan(rng):
    length, height = between(rng, 0.75, 0.9), between(rng, 0.3, 0.4)
    neck = between(rng, 0.9, 1.2)
    body = _blob(rng, [(-length, height * 0.4), (length * 0.3, height * 0.3), (length * 1.15, height + 0.3),
                       (length, -height * 0.6), (0, -height), (-length * 0.85, -height * 0.5)])
    neck_path = _curve((-length * 0.85, height * 0.3), (-length * 0.1, neck * 0.4), (-length * 0.6, neck * 0.85),
                       (-length * 0.35, neck))
    head = neck_path[-1]
    strokes = [body, neck_path, _curve((-length * 0.6, height * 0.4), (-length * 0.05 + 0.1, neck * 0.45),
                                       (-length * 0.5, neck * 0.85)),
               circle(rng, head[0] - 0.05, head[1], 0.12, 14), polyline(head + [-0.12, 0.0], head + [-0.4, -0.1]),
               _wing_arc(0.15, 0.0, length * 0.6, height * 0.6)]
    if rng.random() < 0.5:
        strokes.append(wave(-1.1, 1.2, -height - 0.1, 0.05, count(rng, 3, 6), 40))
    return either_way(rng, strokes)


def flamingo(rng):
    leg = between(rng, 1.0, 1.3)
    body = ellipse(rng, 0.1, 0, 0.45, 0.25, 24)
    neck = _curve((-0.3, 0.1), (-0.55, 0.5), (-0.1, 0.75), (-0.35, 1.15))
    head = neck[-1]
    strokes = [body, neck, circle(rng, head[0], head[1], 0.1, 12),
               polyline(head + [-0.08, 0.03], head + [-0.3, -0.05], head + [-0.3, -0.22]),
               polyline((0.1, -0.25), (0.1, -0.25 - leg))]
    knee = np.array([0.2, -0.25 - leg * 0.45])
    strokes.append(polyline((0.2, -0.2), knee, knee + [0.3, 0.15], knee + [0.1, 0.05]) if rng.random() < 0.6 else
                   polyline((0.25, -0.2), (0.3, -0.25 - leg)))
    strokes.append(polyline((0.1, -0.25 - leg), (-0.12, -0.25 - leg)))
    return either_way(rng, strokes)


def parrot(rng):
    body = _blob(rng, [(0, 0.55), (-0.35, 0.3), (-0.3, -0.35), (0.05, -0.5), (0.3, -0.1), (0.2, 0.45)])
    head = np.array([0.0, 0.6])
    tail = between(rng, 0.6, 0.9)
    strokes = [body, circle(rng, head[0], head[1], 0.3), circle(rng, head[0] - 0.05, head[1] + 0.05, 0.07, 10),
               _curve(head + [-0.22, 0.15], head + [-0.55, 0.1], head + [-0.45, -0.25], head + [-0.3, -0.1]),
               polyline(head + [-0.22, -0.08], head + [-0.35, -0.15]),
               loop(rng, [(0.0, -0.45), (0.2, -0.45), (0.2 + tail * 0.3, -0.45 - tail), (0.05 + tail * 0.2, -0.45 - tail)]),
               _curve((0.2, 0.3), (0.3, -0.1), (0.15, -0.45))]
    if rng.random() < 0.6:
        strokes.append(polyline((-0.8, -0.5), (0.6, -0.5)))
    return either_way(rng, strokes)


def owl(rng):
    w, h = between(rng, 0.55, 0.7), between(rng, 0.8, 0.95)
    strokes = [ellipse(rng, 0, -0.05, w, h)]
    eye_r = w * between(rng, 0.38, 0.45)
    for side in (-1, 1):
        strokes += [circle(rng, side * eye_r * 1.05, h * 0.3, eye_r), dot(side * eye_r * 1.05, h * 0.3, eye_r * 0.35)]
    strokes.append(loop(rng, [(-0.1, h * 0.05), (0.1, h * 0.05), (0, -h * 0.15)]))
    if rng.random() < 0.7:  # ear tufts
        strokes += [polyline((side * w * 0.5, h * 0.75), (side * w * 0.9, h * 1.15), (side * w * 0.85, h * 0.5)) for side in (-1, 1)]
    if rng.random() < 0.5:
        strokes += [arc(0, -h * 0.4, w * 0.4, 0.12, np.pi + 0.3, TAU - 0.3), arc(0, -h * 0.6, w * 0.3, 0.1, np.pi + 0.3, TAU - 0.3)]
    if rng.random() < 0.5:
        strokes.append(polyline((-w - 0.2, -h - 0.05), (w + 0.2, -h - 0.05)))
    return strokes


def penguin(rng):
    w, h = between(rng, 0.45, 0.55), between(rng, 0.9, 1.0)
    strokes = [_blob(rng, [(0, h), (w * 0.8, h * 0.6), (w, -h * 0.5), (w * 0.5, -h), (-w * 0.5, -h), (-w, -h * 0.5), (-w * 0.8, h * 0.6)])]
    strokes.append(_blob(rng, [(0, h * 0.4), (w * 0.6, 0), (w * 0.5, -h * 0.8), (-w * 0.5, -h * 0.8), (-w * 0.6, 0)]))
    strokes += [dot(-w * 0.3, h * 0.65, 0.05), dot(w * 0.3, h * 0.65, 0.05),
                loop(rng, [(-0.1, h * 0.5), (0.1, h * 0.5), (0, h * 0.35)])]
    for side in (-1, 1):
        strokes.append(polyline((side * w * 0.95, h * 0.2), (side * (w + 0.3), -h * 0.4), (side * w * 0.95, -h * 0.2)))
        strokes.append(ellipse(rng, side * w * 0.4, -h - 0.05, 0.2, 0.07, 12))
    return strokes


def animal_migration(rng):
    """A flock of small birds in a V or a loose band, sometimes with an arrow showing the way."""
    n = count(rng, 4, 8)
    size = between(rng, 0.2, 0.28)
    if rng.random() < 0.5:
        k = np.arange(n) - n // 2
        points = np.stack([np.abs(k) * 0.4, k * 0.35], axis=1) - [0.6, 0]
    else:
        points = np.array([(x, between(rng, -0.7, 0.7)) for x in np.linspace(-1, 1, n)])
    strokes = [_curve(p + [-size, size * 0.2], p + [-size * 0.5, size * 0.8], p, p + [size * 0.5, size * 0.8], p + [size, size * 0.2])
               for p in points]
    if rng.random() < 0.3:
        strokes += [polyline((-0.8, -0.9), (0.8, -0.9)), polyline((0.6, -0.75), (0.8, -0.9), (0.6, -1.05))]
    return strokes


def feather(rng):
    """A long narrow vane around a quill, barbs slanting to the tip, sometimes a notch."""
    length = between(rng, 1.7, 2.0)
    bend = between(rng, 0.05, 0.25)
    w = between(rng, 0.22, 0.3)
    top, bottom = length / 2, -length / 2
    shaft = _curve((0, bottom - 0.3), (bend, 0), (0, top))
    vane = _blob(rng, [(0, bottom + 0.05), (-w, bottom + 0.4), (-w, top - 0.5), (0, top), (w + bend, top - 0.5),
                       (w + bend, bottom + 0.4)])
    strokes = [shaft, vane]
    for y in np.linspace(bottom + 0.5, top - 0.4, count(rng, 3, 6)):
        strokes.append(polyline((-w * 0.85, y - 0.18), (bend * 0.9, y), (w * 0.85 + bend, y - 0.18)))
    if rng.random() < 0.5:
        strokes.append(polyline((w + bend, 0.1), (bend + 0.1, 0.0)))
    tilt = between(rng, -0.7, 0.7)
    return [rotated(s, tilt) for s in strokes]


def bat(rng):
    span = between(rng, 0.95, 1.1)
    scallop_n = count(rng, 2, 4)
    top = [(span, 0.7), (0.55, 0.45), (0.18, 0.2)]
    lower = np.stack([np.linspace(span, 0.18, scallop_n * 8 + 1),
                      -0.3 + 0.3 * np.abs(np.sin(np.linspace(0, np.pi * scallop_n, scallop_n * 8 + 1)))], axis=1)
    wing = np.vstack([lower[::-1], top])
    strokes = [wing, wing * [-1, 1], ellipse(rng, 0, 0.05, 0.2, 0.3, 20),
               polyline((-0.12, 0.28), (-0.16, 0.55), (-0.03, 0.35)), polyline((0.12, 0.28), (0.16, 0.55), (0.03, 0.35)),
               dot(-0.07, 0.15, 0.03), dot(0.07, 0.15, 0.03)]
    return strokes


# ---------------------------------------------------------------- creatures and people

def _person_head_and_hair(rng, cx, cy, r, long_hair):
    strokes = [circle(rng, cx, cy, r), dot(cx - r * 0.35, cy + r * 0.1, 0.03), dot(cx + r * 0.35, cy + r * 0.1, 0.03),
               arc(cx, cy - r * 0.2, r * 0.35, r * 0.25, np.pi + 0.4, TAU - 0.4)]
    if long_hair:
        strokes += [_curve((cx - r * 0.6, cy + r * 0.8), (cx - r * 1.3, cy - r * 0.5), (cx - r * 1.2, cy - r * 1.8)),
                    _curve((cx + r * 0.6, cy + r * 0.8), (cx + r * 1.3, cy - r * 0.5), (cx + r * 1.2, cy - r * 1.8))]
    return strokes


def angel(rng):
    r = between(rng, 0.2, 0.26)
    head_y = 0.45
    strokes = _person_head_and_hair(rng, 0, head_y, r, rng.random() < 0.4)
    strokes.append(ellipse(rng, 0, head_y + r + 0.15, r * 1.2, 0.07, 20))
    robe_w = between(rng, 0.35, 0.5)
    strokes.append(loop(rng, [(-0.12, head_y - r), (0.12, head_y - r), (robe_w, -0.95), (-robe_w, -0.95)]))
    wing = between(rng, 0.55, 0.75)
    for side in (-1, 1):
        strokes.append(_blob(rng, [(side * 0.12, 0.15), (side * wing, 0.55), (side * (wing + 0.15), 0.1),
                                   (side * wing * 0.7, -0.45), (side * 0.15, -0.15)]))
    return strokes


def mermaid(rng):
    r = between(rng, 0.18, 0.22)
    head = np.array([0, 0.75])
    strokes = _person_head_and_hair(rng, head[0], head[1], r, True)
    waist = between(rng, 0.15, 0.2)
    sway = between(rng, 0.2, 0.4) * rng.choice([-1, 1])
    tail_end = np.array([sway, -0.55])
    strokes += [_curve((-0.2, head[1] - r), (-waist - 0.05, 0.1), (-waist, -0.1), (sway - 0.05, -0.4), tail_end + [-0.02, 0]),
                _curve((0.2, head[1] - r), (waist + 0.05, 0.1), (waist, -0.1), (sway + 0.1, -0.4), tail_end + [0.05, 0]),
                loop(rng, [tail_end, tail_end + [-0.4, -0.35], tail_end + [0.0, -0.22], tail_end + [0.4, -0.35]])]
    strokes += [polyline((-waist - 0.05, -0.05), (waist + 0.05, -0.0))]
    if rng.random() < 0.5:  # scales
        strokes += [arc(sway * 0.5 + dx, -0.2, 0.06, 0.05, np.pi, TAU) for dx in (-0.08, 0.08)]
    if rng.random() < 0.6:
        strokes += [circle(rng, -0.09, 0.3, 0.07, 10), circle(rng, 0.09, 0.3, 0.07, 10)]
    return strokes


def dragon(rng):
    length, height = between(rng, 0.6, 0.75), between(rng, 0.28, 0.35)
    strokes = [ellipse(rng, 0, 0, length, height)]
    strokes += _four_legs(rng, 0, length * 0.8, -height * 0.6, -height - 0.3, 0.06)
    head = np.array([-length - 0.3, height + 0.45])
    strokes += [polyline((-length * 0.8, height * 0.5), head + [0.1, -0.1]),
                _blob(rng, [head + [0.15, 0.12], head + [-0.35, 0.05], head + [-0.35, -0.1], head + [0.1, -0.15]]),
                polyline(head + [0.05, 0.1], head + [0.2, 0.35]), dot(head[0] - 0.05, head[1] + 0.03)]
    tail = _curve((length * 0.95, 0.0), (length + 0.4, -0.2), (length + 0.55, 0.3))
    tip = tail[-1]
    strokes += [tail, loop(rng, [tip + [-0.1, 0.0], tip + [0.05, 0.25], tip + [0.12, -0.05]])]
    spikes = count(rng, 3, 6)
    strokes.append(zigzag(-length * 0.6, length * 0.7, height * 0.9, height + 0.2, spikes))
    wing_h = between(rng, 0.6, 0.9)
    strokes.append(polyline((-length * 0.3, height), (-length * 0.1, height + wing_h), (length * 0.1, height + wing_h * 0.4),
                            (length * 0.4, height + wing_h * 0.8), (length * 0.4, height)))
    if rng.random() < 0.5:  # fire
        strokes.append(polyline(head + [-0.35, -0.05], head + [-0.7, 0.15], head + [-0.6, -0.05], head + [-0.8, -0.15],
                                head + [-0.55, -0.15]))
    return either_way(rng, strokes)


# ---------------------------------------------------------------- insects and crawlers

def ant(rng):
    sizes = [between(rng, 0.18, 0.24), between(rng, 0.16, 0.22), between(rng, 0.3, 0.42)]
    xs = [-0.7, -0.3, 0.3]
    strokes = [ellipse(rng, xs[0], 0.05, sizes[0], sizes[0] * 0.9, 16), ellipse(rng, xs[1], 0.0, sizes[1], sizes[1] * 0.8, 16),
               ellipse(rng, xs[2], 0.0, sizes[2], sizes[2] * 0.75, 20)]
    for dx in (-0.15, 0.0, 0.15):
        for side in (-1, 1):
            foot = np.array([xs[1] + dx * 2.5, side * 0.55])
            strokes.append(polyline((xs[1] + dx * 0.5, 0.0), (xs[1] + dx * 1.5, side * 0.35), foot))
    strokes += [polyline((xs[0] - 0.1, 0.2), (xs[0] - 0.25, 0.5), (xs[0] - 0.4, 0.55)),
                polyline((xs[0] - 0.05, 0.22), (xs[0] + 0.05, 0.55), (xs[0] - 0.05, 0.65))]
    return either_way(rng, strokes)


def bee(rng):
    w, h = between(rng, 0.6, 0.75), between(rng, 0.38, 0.48)
    strokes = [ellipse(rng, 0, 0, w, h)]
    strokes += _chords(0, 0, w, h, np.linspace(-w * 0.35, w * 0.45, count(rng, 2, 4)))
    wing = between(rng, 0.3, 0.4)
    strokes += [ellipse(rng, -0.15, h + wing * 0.8, wing * 0.7, wing, 20), ellipse(rng, 0.2, h + wing * 0.7, wing * 0.6, wing * 0.9, 20),
                polyline((w - 0.02, 0.08), (w + 0.25, 0.0), (w - 0.02, -0.08)),
                circle(rng, -w - 0.15, 0.05, 0.2, 16), polyline((-w - 0.2, 0.22), (-w - 0.35, 0.5)),
                polyline((-w - 0.1, 0.23), (-w - 0.05, 0.5))]
    return either_way(rng, strokes)


def mosquito(rng):
    strokes = [ellipse(rng, 0.3, 0.0, between(rng, 0.4, 0.5), 0.1, 20), circle(rng, -0.25, 0.05, 0.13, 12),
               polyline((-0.36, 0.0), (-0.95, -0.3))]
    wing = between(rng, 0.5, 0.7)
    strokes += [ellipse(rng, 0.05, wing * 0.6, 0.12, wing * 0.55, 16), ellipse(rng, 0.25, wing * 0.55, 0.1, wing * 0.5, 16)]
    for x in (-0.15, 0.0, 0.15):
        knee = np.array([x * 2.5, 0.25])
        strokes.append(polyline((x, -0.02), knee + [0, -0.1], knee + [x * 1.5, -0.9]))
    return either_way(rng, strokes)


def _pincer(base, direction, size):
    """A crab or scorpion claw: an arm to an open pincer."""
    d = np.asarray(direction, dtype=float)
    d = d / np.linalg.norm(d)
    n = np.array([-d[1], d[0]])
    joint = base + d * size
    tip = joint + d * size * 0.9
    return [polyline(base, joint),
            polyline(joint, joint + n * size * 0.35 + d * size * 0.3, tip + n * size * 0.15, joint + d * size * 0.5,
                     tip - n * size * 0.2, joint - n * size * 0.3 + d * size * 0.3, joint)]


def crab(rng):
    w, h = between(rng, 0.55, 0.7), between(rng, 0.35, 0.45)
    strokes = [ellipse(rng, 0, 0, w, h)]
    claw = between(rng, 0.35, 0.45)
    for side in (-1, 1):
        strokes += _pincer(np.array([side * w * 0.7, h * 0.6]), (side * 0.5, 1), claw)
        strokes += [polyline((side * 0.15, h * 0.9), (side * 0.2, h + 0.25)), circle(rng, side * 0.2, h + 0.3, 0.07, 10)]
        legs = count(rng, 2, 4)
        for k in range(legs):
            y = -h * 0.1 - k * 0.15
            strokes.append(polyline((side * w * 0.9, y), (side * (w + 0.3), y + 0.05), (side * (w + 0.4), y - 0.3)))
    return strokes


def lobster(rng):
    w = between(rng, 0.22, 0.28)
    segs = count(rng, 3, 6)
    strokes = [ellipse(rng, 0, 0.25, w, 0.4, 24)]
    ys = np.linspace(-0.15, -0.75, segs + 1)
    strokes.append(polyline((-w * 0.9, -0.1), (-w * 0.6, ys[-1]), (w * 0.6, ys[-1]), (w * 0.9, -0.1)))
    strokes += [polyline((-w * (0.9 - 0.3 * (k / segs)), y), (w * (0.9 - 0.3 * (k / segs)), y)) for k, y in enumerate(ys[:-1])]
    strokes.append(polyline((-w * 0.6, ys[-1]), (-w * 1.4, ys[-1] - 0.25), (w * 1.4, ys[-1] - 0.25), (w * 0.6, ys[-1])))
    claw = between(rng, 0.3, 0.4)
    for side in (-1, 1):
        strokes += _pincer(np.array([side * w * 0.8, 0.5]), (side * 0.6, 1), claw)
        strokes.append(_curve((side * 0.05, 0.65), (side * 0.3, 1.0), (side * 0.8, 1.1)))
        strokes += [polyline((side * w, y), (side * (w + 0.25), y - 0.1)) for y in (0.2, 0.05, -0.1)]
    return strokes


def scorpion(rng):
    strokes = [ellipse(rng, 0, -0.2, 0.45, 0.22, 24)]
    segs = count(rng, 3, 6)
    t = np.linspace(0, 1, segs + 1)
    tail = np.stack([0.45 + 0.45 * np.sin(t * np.pi * 0.9), -0.15 + 0.9 * np.sin(t * np.pi * 0.55)], axis=1)
    tail[:, 0] -= t ** 2 * 0.6
    strokes.append(_curve(*tail))
    strokes += [polyline(p + [-0.08, -0.06], p + [0.08, 0.06]) for p in tail[1:-1]]
    tip = tail[-1]
    strokes.append(polyline(tip, tip + [-0.2, -0.05], tip + [-0.3, -0.3]))
    for side in (-1, 1):
        strokes += _pincer(np.array([-0.4, -0.2 + side * 0.1]), (-1, side * 0.6), between(rng, 0.25, 0.35))
    strokes += [polyline((x, -0.35), (x - 0.05, -0.55), (x + 0.05, -0.7)) for x in (-0.2, 0.0, 0.2)]
    return either_way(rng, strokes)


def crocodile(rng):
    length = between(rng, 0.55, 0.7)
    jaw = between(rng, 0.45, 0.6)
    nose = -length - jaw - 0.15
    body = polyline((1.25, 0.0), (length, 0.2), (-length, 0.25), (-length - 0.15, 0.32), (nose, 0.15), (nose, 0.02),
                    (-length - 0.1, 0.02), (nose + 0.05, -0.12), (-length, -0.22), (length, -0.2), (1.25, 0.0))
    strokes = [body, zigzag(nose + 0.05, -length - 0.1, 0.02, 0.1, count(rng, 3, 6)),
               circle(rng, -length - 0.05, 0.34, 0.07, 10)]
    strokes += _legs(rng, [-length * 0.7, -length * 0.4, length * 0.4, length * 0.7][::rng.choice([1, 2])], -0.15, -0.4, 0.05)
    if rng.random() < 0.6:  # ridge of bumps along the back
        strokes.append(zigzag(-length * 0.8, length, 0.2, 0.3, count(rng, 4, 8)))
    return either_way(rng, strokes)


def snake(rng):
    periods = between(rng, 1.2, 2.0)
    amp = between(rng, 0.25, 0.4)
    thick = between(rng, 0.1, 0.14)
    x = np.linspace(-0.7, 1.0, 40)
    y = amp * np.sin((x + 0.7) / 1.7 * TAU * periods)
    tail = x[-1]
    upper = np.stack([x, y + thick * np.linspace(1, 0.1, 40)], axis=1)
    lower = np.stack([x, y - thick * np.linspace(1, 0.1, 40)], axis=1)
    head = np.array([-0.85, y[0]])
    strokes = [np.vstack([upper[::-1], [[tail, y[-1]]]]), lower, ellipse(rng, head[0], head[1], 0.2, 0.16, 18),
               dot(head[0] - 0.05, head[1] + 0.06),
               polyline((head[0] - 0.18, head[1]), (head[0] - 0.4, head[1]), (head[0] - 0.5, head[1] + 0.08)),
               polyline((head[0] - 0.4, head[1]), (head[0] - 0.5, head[1] - 0.08))]
    if rng.random() < 0.4:  # diamonds along the back
        strokes += [dot(xx, amp * np.sin((xx + 0.7) / 1.7 * TAU * periods), 0.05) for xx in np.linspace(-0.4, 0.7, 4)]
    return either_way(rng, strokes)


# ---------------------------------------------------------------- sea animals

def dolphin(rng):
    arch = between(rng, 0.2, 0.4)
    body = _blob(rng, [(-0.75, 0.05), (-0.3, 0.3 + arch * 0.5), (0.3, 0.25 + arch * 0.3), (0.75, -0.1), (0.8, -0.25),
                       (0.3, -0.05), (-0.3, -0.15), (-0.7, -0.1)])
    beak = polyline((-0.72, 0.05), (-1.05, -0.02), (-0.72, -0.08))
    fin = polyline((-0.05, 0.3 + arch * 0.45), (0.15, 0.65 + arch * 0.4), (0.25, 0.3 + arch * 0.25))
    fluke = loop(rng, [(0.78, -0.2), (1.05, 0.1), (0.95, -0.25), (1.05, -0.55)])
    strokes = [body, beak, fin, fluke, dot(-0.55, 0.12), polyline((-0.2, -0.12), (-0.05, -0.4), (0.05, -0.1))]
    if rng.random() < 0.4:
        strokes.append(wave(-1.1, 1.1, -0.65, 0.07, count(rng, 3, 6), 40))
    return either_way(rng, strokes)


def shark(rng):
    if rng.random() < 0.3:  # a fin cutting through the waves
        fin_h = between(rng, 0.7, 1.0)
        return [polyline((-0.4, -0.2), (0.05, fin_h), (0.35, -0.2)),
                wave(-1.1, 1.1, -0.2, 0.08, count(rng, 3, 6), 48), wave(-0.9, 0.9, -0.55, 0.08, count(rng, 2, 5), 40)]
    length = between(rng, 0.85, 1.0)
    body = _blob(rng, [(-length, 0.0), (-0.3, 0.3), (0.4, 0.2), (length * 0.85, 0.05), (length * 0.85, -0.05),
                       (0.3, -0.25), (-0.4, -0.25)])
    fin_h = between(rng, 0.45, 0.65)
    strokes = [body, polyline((-0.25, 0.28), (0.05, 0.28 + fin_h), (0.25, 0.22)),
               polyline((length * 0.8, 0.05), (length + 0.2, 0.55), (length * 0.95, 0.0), (length + 0.15, -0.45), (length * 0.8, -0.05)),
               polyline((-0.3, -0.22), (-0.15, -0.5), (0.0, -0.22)), dot(-length * 0.7, 0.08)]
    strokes += [polyline((x, 0.12), (x - 0.04, -0.12)) for x in np.linspace(-0.5, -0.35, count(rng, 2, 4))]
    if rng.random() < 0.6:
        strokes.append(zigzag(-length * 0.85, -length * 0.5, -0.1, -0.02, 3))
    return either_way(rng, strokes)


def whale(rng):
    length, height = between(rng, 0.75, 0.9), between(rng, 0.42, 0.55)
    body = _blob(rng, [(-length, 0.3), (-length * 0.8, height), (length * 0.3, height * 0.8), (length, 0.1),
                       (length + 0.3, 0.3), (length * 0.9, -0.15), (length * 0.3, -height * 0.9), (-length, -height * 0.7)])
    fluke = np.array([length + 0.3, 0.35])
    tail = loop(rng, [fluke, fluke + [-0.3, 0.35], fluke + [0.0, 0.15], fluke + [0.3, 0.35]])
    strokes = [body, tail, dot(-length * 0.6, 0.1), polyline((-length, -0.05), (-length * 0.4, -0.1))]
    if rng.random() < 0.7:  # water spout
        top = np.array([-length * 0.5, height])
        jet = between(rng, 0.35, 0.5)
        strokes += [polyline(top, top + [0, jet]), _curve(top + [0, jet], top + [-0.25, jet + 0.15], top + [-0.4, jet - 0.1]),
                    _curve(top + [0, jet], top + [0.25, jet + 0.15], top + [0.4, jet - 0.1])]
    if rng.random() < 0.4:
        strokes += [polyline((-length * 0.7, -height * 0.5 - dy), (length * 0.3, -height * 0.75 - dy)) for dy in (0.0, 0.12)]
    return either_way(rng, strokes)


def sea_turtle(rng):
    w, h = between(rng, 0.5, 0.6), between(rng, 0.6, 0.75)
    strokes = [ellipse(rng, 0, 0, w, h), ellipse(rng, 0, h + 0.2, 0.18, 0.22, 16)]
    if rng.random() < 0.6:  # plates on the shell
        strokes.append(regular_polygon(rng, 0, 0, w * 0.45, 6))
        strokes += [polyline(p * w * 0.45, p * w * 0.9) for p in _unit_dirs(6)]
    flipper = between(rng, 0.4, 0.55)
    for side in (-1, 1):
        strokes.append(_blob(rng, [(side * w * 0.8, h * 0.5), (side * (w + flipper), h * 0.8), (side * (w + flipper * 0.8), h * 0.35),
                                   (side * w * 0.9, h * 0.2)]))
        strokes.append(_blob(rng, [(side * w * 0.7, -h * 0.6), (side * (w + 0.2), -h * 0.85), (side * w * 0.5, -h * 0.85)]))
    return strokes


def _unit_dirs(n):
    a = np.arange(n) * TAU / n
    return np.stack([np.cos(a), np.sin(a)], axis=1)


def octopus(rng):
    r = between(rng, 0.45, 0.55)
    strokes = [arc(0, 0.3, r, r * 1.2, np.pi * 1.05, -np.pi * 0.05)]
    strokes += _eyes(rng, r * 0.4, 0.35, 0.06)
    arms = count(rng, 6, 9)
    for k, x in enumerate(np.linspace(-r, r, arms)):
        length = between(rng, 0.8, 1.1)
        ys = np.linspace(0.0, -length, 16)
        xs = x * (1 + 0.8 * -ys) + 0.1 * np.sin(ys * 8 + k)
        strokes.append(np.stack([xs, ys + 0.3 - 0.25], axis=1))
    return strokes


DRAWERS = {
    "angel": angel, "animal migration": animal_migration, "ant": ant, "bat": bat, "bear": bear, "bee": bee,
    "bird": bird, "camel": camel, "cow": cow, "crab": crab, "crocodile": crocodile, "dog": dog, "dolphin": dolphin,
    "dragon": dragon, "duck": duck, "elephant": elephant, "feather": feather, "flamingo": flamingo, "frog": frog,
    "giraffe": giraffe, "hedgehog": hedgehog, "horse": horse, "kangaroo": kangaroo, "lion": lion,
    "lobster": lobster, "mermaid": mermaid, "monkey": monkey, "mosquito": mosquito, "mouse": mouse,
    "octopus": octopus, "owl": owl, "panda": panda, "parrot": parrot, "penguin": penguin, "pig": pig,
    "rabbit": rabbit, "raccoon": raccoon, "rhinoceros": rhinoceros, "scorpion": scorpion, "sea turtle": sea_turtle,
    "shark": shark, "sheep": sheep, "snake": snake, "squirrel": squirrel, "swan": swan, "teddy bear": teddy_bear,
    "tiger": tiger, "whale": whale, "zebra": zebra,
}
