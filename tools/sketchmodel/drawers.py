"""One drawer per sketch class the generator can draw.

A drawer takes a numpy Generator and returns the sketch as a list of strokes
(see shapes.py for units). Each drawer varies proportions and optional parts
the way different players draw the same object; wobble, slant, size and
position are added afterwards by augment.py for every class alike.
"""
import numpy as np

from shapes import (TAU, arc, circle, dot, ellipse, either_way, loop, polyline, rect, rect_strokes, rotated,
                    regular_polygon, scallops, star_points, wave, zigzag)
from variation import between, count


def circle_(rng):
    return [circle(rng, 0, 0, 1)]


def square(rng):
    return rect_strokes(rng, -1, -1, 1, 1)


def triangle(rng):
    apex = between(rng, -0.4, 0.4)
    return [loop(rng, [(-1, -0.85), (1, -0.85), (apex, 0.9)])]


def hexagon(rng):
    return [regular_polygon(rng, 0, 0, 1, 6, rng.choice([0, np.pi / 6]) + between(rng, -0.1, 0.1))]


def octagon(rng):
    return [regular_polygon(rng, 0, 0, 1, 8, np.pi / 8 + between(rng, -0.1, 0.1))]


def star(rng):
    if rng.random() < 0.5:  # one-stroke pentagram
        a = np.pi / 2 + np.arange(6) * 2 * TAU / 5
        return [np.stack([np.cos(a), np.sin(a)], axis=1)]
    return [loop(rng, star_points(0, 0, 1, between(rng, 0.35, 0.5)))]


def line(rng):
    a = rng.uniform(0, np.pi)
    d = np.array([np.cos(a), np.sin(a)])
    return [np.stack([-d, d])]


def zigzag_(rng):
    """2 to 6 sharp teeth, starting low or high, ending on either side."""
    teeth = count(rng, 2, 7)
    amplitude = between(rng, 0.15, 0.45)
    pts = zigzag(-1, 1, -amplitude, amplitude, teeth)
    pts = pts[:len(pts) - count(rng, 0, 2)]
    return [pts * [1, rng.choice([-1, 1])]]


def squiggle(rng):
    xs = np.linspace(-1, 1, 80)
    ys = 0.3 * np.sin(xs * between(rng, 5, 9) + between(rng, 0, TAU)) + 0.15 * np.sin(xs * between(rng, 11, 17))
    return [np.stack([xs, ys], axis=1)]


def moon(rng):
    """A crescent: the outer half circle, back along a flatter inner arc."""
    inner = between(rng, 0.35, 0.7)
    outer = arc(0, 0, 1, 1, -np.pi / 2 - 0.05, np.pi / 2 + 0.05)
    inner_arc = arc(inner - 0.05, 0, inner + 0.05, 1.02, np.pi / 2, -np.pi / 2) * [1, 1] + [-inner * 0.6, 0]
    return [np.vstack([outer, inner_arc]) * [rng.choice([-1, 1]), 1]]


def sun(rng):
    r = between(rng, 0.4, 0.55)
    strokes = [circle(rng, 0, 0, r)]
    rays = count(rng, 7, 13)
    for a in np.arange(rays) * TAU / rays + between(rng, 0, 1):
        d = np.array([np.cos(a), np.sin(a)])
        strokes.append(np.stack([d * (r + 0.12), d * 1.0]))
    return strokes


def cloud(rng):
    return [scallops(rng, 0, 0, 1, between(rng, 0.5, 0.7), count(rng, 5, 8), 0.3)]


def lightning(rng):
    w = between(rng, 0.25, 0.45)
    pts = [(w, 1), (-w, 0.05), (w, 0.1), (-w * 0.7, -1)]
    if rng.random() < 0.4:  # outlined bolt
        pts = [(0.2, 1), (-0.5, -0.05), (0.05, -0.05), (-0.3, -1), (0.55, 0.2), (0.0, 0.2), (0.45, 1)]
        return [loop(rng, pts)]
    return [polyline(*pts)]


def rain(rng):
    strokes = [scallops(rng, 0, 0.55, 1, 0.4, 5, 0.3)]
    for x in np.linspace(-0.7, 0.7, count(rng, 3, 6)):
        for y in ([-0.1, -0.6] if rng.random() < 0.5 else [-0.25]):
            strokes.append(polyline((x, y), (x - 0.1, y - 0.35)))
    return strokes


def house(rng):
    """Walls and a roof as separate strokes or as one outline, with a door, windows and a chimney now and then."""
    wall = between(rng, 0.1, 0.35)
    half = between(rng, 0.6, 0.85)
    eave = half + between(rng, 0.0, 0.2)
    if rng.random() < 0.4:  # walls and roof in one stroke
        strokes = [loop(rng, [(-half, -1), (half, -1), (half, wall), (0, 1), (-half, wall)])]
    else:
        strokes = rect_strokes(rng, -half, -1, half, wall)
        strokes.append(polyline((-eave, wall), (0, 1), (eave, wall)))
    if rng.random() < 0.7:
        door = between(rng, -0.3, 0.1)
        strokes.append(polyline((door - 0.18, -1), (door - 0.18, -0.4), (door + 0.18, -0.4), (door + 0.18, -1)))
    for x in ([0.45] if rng.random() < 0.5 else []) + ([-0.45] if rng.random() < 0.3 else []):
        strokes.append(rect(rng, x * half / 0.8 - 0.14, -0.5, x * half / 0.8 + 0.14, -0.2))
        if rng.random() < 0.5:
            strokes.append(polyline((x * half / 0.8, -0.5), (x * half / 0.8, -0.2)))
    if rng.random() < 0.35:  # chimney on the right slope
        x0 = between(rng, 0.3, 0.45) * eave
        y0 = wall + (1 - wall) * (1 - (x0 + 0.15) / eave)
        strokes.append(polyline((x0, y0 + 0.1), (x0, y0 + 0.35), (x0 + 0.15, y0 + 0.35), (x0 + 0.15, y0)))
    return strokes


def _trunk(rng, top, half_width):
    """Two lines, an open box or, for a thin tree, one line from the crown down."""
    w, style = half_width, rng.random()
    if style < 0.5:
        return [polyline((-w, -1), (-w, top)), polyline((w, -1), (w, top))]
    if style < 0.85:
        return [polyline((-w, top), (-w, -1), (w, -1), (w, top))]
    return [polyline((0, top), (0, -1))]


def _conifer_crown(rng, base):
    """Stacked triangles or one jagged outline, narrowing to a point at the top."""
    tiers = count(rng, 1, 5)
    width = between(rng, 0.55, 0.9)
    widths = [width * (1 - 0.55 * i / tiers) for i in range(tiers)]
    if tiers > 1 and rng.random() < 0.45:  # one outline stepping in at every tier
        step = (1 - base) * 0.8 / tiers
        inset = between(rng, 0.35, 0.6)
        right = [(widths[0], base)]
        for i in range(1, tiers):
            right += [(widths[i] * inset, base + i * step), (widths[i], base + i * step)]
        left = [(-x, y) for x, y in reversed(right)]
        return [loop(rng, right + [(0, 1)] + left)]
    height = (1 - base) / (1 + 0.6 * (tiers - 1))  # tiers overlap by 40 %
    strokes = []
    for i, w in enumerate(widths):
        y = base + i * 0.6 * height
        strokes.append(loop(rng, [(-w, y), (w, y), (0, y + height)]) if rng.random() < 0.6
                       else polyline((-w, y), (0, y + height), (w, y), (-w, y)))
    return strokes


def _broadleaf_crown(rng, base):
    top = between(rng, 0.85, 1)
    cy, ry = (base + top) / 2, (top - base) / 2 + 0.05
    rx = between(rng, 0.55, 0.95)
    if rng.random() < 0.65:
        return [scallops(rng, between(rng, -0.05, 0.05), cy, rx, ry, count(rng, 5, 10), between(rng, 0.15, 0.35))]
    return [ellipse(rng, 0, cy, rx, ry)]


def tree(rng):
    """A broad-leaved tree (bumpy or round crown) or a conifer (stacked triangles or a jagged outline), with a trunk."""
    conifer = rng.random() < 0.45
    base = between(rng, -0.55, -0.25) if conifer else between(rng, -0.35, 0.0)
    crown = _conifer_crown(rng, base) if conifer else _broadleaf_crown(rng, base)
    trunk_top = base if conifer else base + 0.08
    strokes = _trunk(rng, trunk_top, between(rng, 0.08, 0.2)) + crown
    if not conifer and rng.random() < 0.3:  # a branch or two showing inside the crown
        strokes.append(polyline((0, trunk_top), (between(rng, -0.35, 0.35), trunk_top + 0.35)))
    return strokes


def apple(rng):
    t = np.linspace(0, TAU, 40)
    r = 1 - 0.18 * np.exp(-((t - np.pi / 2) ** 2) / 0.08)
    body = np.stack([0.9 * r * np.cos(t), 0.85 * r * np.sin(t) - 0.15], axis=1)
    strokes = [np.roll(body, rng.integers(40), axis=0), polyline((0, 0.55), (0.08, 1))]
    if rng.random() < 0.6:
        strokes.append(np.vstack([arc(0.3, 0.85, 0.25, 0.12, np.pi, 0), arc(0.3, 0.85, 0.25, 0.12, 0, -np.pi)]))
    return strokes


def fish(rng):
    """A body with a tail, an eye and fins, or the one-stroke fish whose line crosses itself at the tail."""
    ry = between(rng, 0.35, 0.55)
    if rng.random() < 0.35:
        cross = between(rng, 0.45, 0.65)
        a = np.arccos(cross / 0.75)
        body = arc(-0.05, 0, 0.75, ry, -a, -TAU + a, 36)
        tail = between(rng, 0.3, 0.5)
        strokes = [np.vstack([[[1, tail]], body, [[1, -tail]]])]
    else:
        body = arc(0, 0, 0.75, ry, 0, TAU, 36) + [-0.2, 0]
        tail = polyline((0.5, 0), (1, 0.45), (1, -0.45), (0.5, 0))
        strokes = [body, tail]
        if rng.random() < 0.5:
            strokes.append(arc(-0.35, 0, 0.15, 0.3, np.pi / 2, -np.pi / 2))
        if rng.random() < 0.3:  # a fin on the back
            strokes.append(polyline((-0.4, ry * 0.95), (-0.1, ry + 0.25), (0.1, ry * 0.9)))
    if rng.random() < 0.85:
        strokes.append(dot(-0.55, ry * 0.25) if rng.random() < 0.6 else circle(rng, -0.55, ry * 0.25, 0.08, 10))
    return either_way(rng, strokes)


def envelope(rng):
    h = between(rng, 0.55, 0.75)
    return rect_strokes(rng, -1, -h, 1, h) + [polyline((-1, h), (0, between(rng, -0.2, 0.1)), (1, h))]


def cup(rng):
    strokes = [polyline((-0.6, 0.8), (-0.45, -0.9), (0.45, -0.9), (0.6, 0.8))]
    if rng.random() < 0.5:
        strokes.append(polyline((-0.6, 0.8), (0.6, 0.8)))
    strokes.append(arc(0.55, 0.1, 0.4, 0.35, np.pi / 2, -np.pi / 2))
    return strokes


def clock(rng):
    strokes = [circle(rng, 0, 0, 1)]
    a = between(rng, 0, TAU)
    strokes.append(polyline((0, 0), (0, between(rng, 0.55, 0.75))))
    strokes.append(polyline((0, 0), (0.45 * np.cos(a), 0.45 * np.sin(a))))
    if rng.random() < 0.6:
        for k in range(12 if rng.random() < 0.5 else 4):
            b = k * TAU / (12 if rng.random() < 0.5 else 4)
            strokes.append(dot(0.82 * np.cos(b), 0.82 * np.sin(b)))
    return strokes


def face(rng):
    strokes = [ellipse(rng, 0, 0, 0.8, 1)]
    strokes += [dot(-0.3, 0.3, 0.08), dot(0.3, 0.3, 0.08)]
    strokes.append(polyline((0, 0.15), (-0.08, -0.2), (0.05, -0.2)))
    strokes.append(polyline((-0.3, -0.5), (0.3, -0.5)))
    strokes += [arc(-0.85, 0.05, 0.12, 0.2, np.pi / 2, 3 * np.pi / 2), arc(0.85, 0.05, 0.12, 0.2, np.pi / 2, -np.pi / 2)]
    if rng.random() < 0.5:
        strokes.append(zigzag(-0.6, 0.6, 0.75, 0.95, 4))
    return strokes


def smiley_face(rng):
    return [circle(rng, 0, 0, 1), dot(-0.35, 0.3, 0.06), dot(0.35, 0.3, 0.06),
            arc(0, 0.05, 0.6, 0.55, np.pi + 0.5, 2 * np.pi - 0.5)]


def eye(rng):
    """Lids as two arcs or one almond outline, an iris, usually a pupil, lashes now and then."""
    h = between(rng, 0.4, 0.65)
    upper = np.stack([np.linspace(-1, 1, 20), h * np.sin(np.linspace(0, np.pi, 20))], axis=1)
    lower = upper * [1, -1]
    lids = [upper, lower] if rng.random() < 0.5 else [loop(rng, np.vstack([upper, lower[-2:0:-1]]))]
    r = h * between(rng, 0.6, 0.9)
    strokes = lids + [circle(rng, 0, 0, r)]
    if rng.random() < 0.75:
        strokes.append(dot(0, 0, r * 0.35) if rng.random() < 0.5 else circle(rng, 0, 0, r * 0.4, 12))
    if rng.random() < 0.4:
        for x in (-0.5, 0, 0.5):
            strokes.append(polyline((x, h * 0.9), (x * 1.3, h * 1.4)))
    return strokes


def key(rng):
    r = between(rng, 0.3, 0.45)
    strokes = [circle(rng, -1 + r, 0, r), polyline((-1 + 2 * r, 0), (1, 0))]
    for x in (0.55, 0.8) if rng.random() < 0.6 else (0.75,):
        strokes.append(polyline((x, 0), (x, -0.3)))
    return strokes


def diamond(rng):
    return [loop(rng, [(-1, 0.3), (-0.5, 0.8), (0.5, 0.8), (1, 0.3), (0, -1)]), polyline((-1, 0.3), (1, 0.3))]


def donut(rng):
    return [circle(rng, 0, 0, 1), circle(rng, 0, 0, between(rng, 0.3, 0.45))]


def wheel(rng):
    strokes = [circle(rng, 0, 0, 1), circle(rng, 0, 0, 0.15)]
    n = count(rng, 5, 9)
    for a in np.arange(n) * TAU / n + between(rng, 0, 1):
        d = np.array([np.cos(a), np.sin(a)])
        strokes.append(np.stack([d * 0.15, d * 0.95]))
    return strokes


def umbrella(rng):
    top = arc(0, 0, 1, 0.8, np.pi, 0)
    bottom = zigzag(1, -1, 0, 0.12, 3)
    return [np.vstack([top, bottom]), np.vstack([polyline((0, 0.8), (0, -0.8)), arc(0.18, -0.8, 0.18, 0.2, np.pi, 2 * np.pi)])]


def ladder(rng):
    strokes = [polyline((-0.45, -1), (-0.45, 1)), polyline((0.45, -1), (0.45, 1))]
    for y in np.linspace(-0.75, 0.75, count(rng, 4, 7)):
        strokes.append(polyline((-0.45, y), (0.45, y)))
    return strokes


def mountain(rng):
    if rng.random() < 0.5:
        return [polyline((-1, -0.7), (0, 0.7), (1, -0.7))] + [polyline((-0.3, 0.28), (-0.1, 0.15), (0.1, 0.3), (0.3, 0.28))]
    return [polyline((-1, -0.7), (-0.4, 0.5), (-0.05, -0.1), (0.4, 0.8), (1, -0.7))]


def stairs(rng):
    steps = count(rng, 3, 6)
    pts = [(-1, -1)]
    for k in range(steps):
        x, y = -1 + 2 * k / steps, -1 + 2 * (k + 1) / steps
        pts += [(x, y), (-1 + 2 * (k + 1) / steps, y)]
    return [np.array(pts)]


def snowman(rng):
    strokes = [circle(rng, 0, -0.45, 0.55), circle(rng, 0, 0.45, 0.38)]
    if rng.random() < 0.6:
        strokes += [polyline((-0.5, -0.2), (-1, 0.2)), polyline((0.5, -0.2), (1, 0.2))]
    strokes += [dot(-0.13, 0.5), dot(0.13, 0.5)]
    return strokes


def hourglass(rng):
    return [polyline((-0.7, 1), (0.7, 1)), polyline((-0.7, -1), (0.7, -1)),
            loop(rng, [(-0.6, 1), (0.6, 1), (0, 0)]), loop(rng, [(-0.6, -1), (0.6, -1), (0, 0)])]


def ice_cream(rng):
    return [polyline((-0.55, 0.2), (0, -1), (0.55, 0.2)), np.vstack([arc(0, 0.25, 0.6, 0.7, 0, np.pi)]),
            polyline((-0.55, 0.2), (0.55, 0.2))]


def lollipop(rng):
    t = np.linspace(0, TAU * 2.5, 60)
    spiral = np.stack([0.5 * t / t[-1] * np.cos(t), 0.45 + 0.5 * t / t[-1] * np.sin(t)], axis=1)
    return [circle(rng, 0, 0.45, 0.52), spiral, polyline((0, -0.08), (0, -1))]


def light_bulb(rng):
    bulb = arc(0, 0.35, 0.65, 0.65, -np.pi / 4, np.pi + np.pi / 4)
    return [np.vstack([[[0.25, -0.4]], bulb, [[-0.25, -0.4]]]), rect(rng, -0.25, -0.8, 0.25, -0.4),
            polyline((-0.25, -0.55), (0.25, -0.55)), polyline((-0.1, -0.8), (0, -1), (0.1, -0.8))]


def mushroom(rng):
    cap = arc(0, 0, 1, between(rng, 0.7, 0.9), 0, np.pi)
    strokes = [np.vstack([cap, [[1, 0]]]), polyline((-0.3, 0), (-0.35, -1), (0.35, -1), (0.3, 0))]
    if rng.random() < 0.5:
        strokes += [dot(-0.4, 0.4, 0.08), dot(0.3, 0.55, 0.08)]
    return strokes


def pencil(rng):
    h = 0.22
    return [loop(rng, [(-1, -h), (0.55, -h), (1, 0), (0.55, h), (-1, h)]), polyline((0.55, -h), (0.55, h)),
            polyline((-0.75, -h), (-0.75, h))]


def sword(rng):
    """A pointed blade, a cross guard and a grip, held flat, upright or slanted (players draw it every way)."""
    half, tip = between(rng, 0.05, 0.12), between(rng, 0.1, 0.25)
    guard_at, guard = between(rng, -0.6, -0.4), between(rng, 0.22, 0.42)
    blade = [(guard_at, -half), (1 - tip, -half), (1, 0), (1 - tip, half), (guard_at, half)]
    strokes = [loop(rng, blade) if rng.random() < 0.6 else polyline(*blade)]
    if rng.random() < 0.6:
        strokes.append(polyline((guard_at, -guard), (guard_at, guard)))
    else:
        strokes.append(rect(rng, guard_at - 0.06, -guard, guard_at + 0.06, guard))
    strokes.append(polyline((guard_at, 0), (-1, 0)) if rng.random() < 0.5
                   else rect(rng, -1, -half * 0.8, guard_at - 0.06, half * 0.8))
    if rng.random() < 0.35:
        strokes.append(circle(rng, -1.05, 0, 0.07, 10))
    angle = rng.choice([0, np.pi / 2, np.pi / 4, -np.pi / 4, np.pi]) + between(rng, -0.2, 0.2)
    return [rotated(s, angle) for s in strokes]


def fork(rng):
    strokes = [polyline((0, -1), (0, 0.2)), polyline((-0.3, 0.2), (0.3, 0.2))]
    for x in np.linspace(-0.3, 0.3, count(rng, 3, 5)):
        strokes.append(polyline((x, 0.2), (x, 1)))
    return strokes


def t_shirt(rng):
    return [loop(rng, [(-0.5, -1), (0.5, -1), (0.5, 0.35), (0.75, 0.1), (1, 0.45), (0.5, 0.9), (0.2, 0.9),
                       (0, 0.7), (-0.2, 0.9), (-0.5, 0.9), (-1, 0.45), (-0.75, 0.1), (-0.5, 0.35)])]


def pants(rng):
    return [loop(rng, [(-0.6, 1), (0.6, 1), (0.7, -1), (0.15, -1), (0, 0.3), (-0.15, -1), (-0.7, -1)])]


def table(rng):
    return [rect(rng, -1, 0.2, 1, 0.4), polyline((-0.8, 0.2), (-0.8, -1)), polyline((0.8, 0.2), (0.8, -1))]


def tent(rng):
    return [loop(rng, [(-1, -0.8), (1, -0.8), (0, 0.8)]), polyline((0, 0.8), (-0.2, -0.8)),
            polyline((0, 0.8), (0.25, -0.8))]


def tornado(rng):
    strokes = []
    for k, y in enumerate(np.linspace(0.9, -0.9, count(rng, 5, 8))):
        w = 1 - (0.9 - y) / 1.8 * 0.85
        strokes.append(arc(0.1 * np.sin(k), y, w, 0.12, 0, TAU, 20))
    return strokes


def traffic_light(rng):
    strokes = rect_strokes(rng, -0.4, -1, 0.4, 1)
    for y in (0.6, 0, -0.6):
        strokes.append(circle(rng, 0, y, 0.24))
    return strokes


def wine_glass(rng):
    bowl = arc(0, 0.5, 0.55, 0.5, np.pi, 2 * np.pi)
    return [np.vstack([[[-0.55, 1]], bowl, [[0.55, 1]]]), polyline((0, 0), (0, -0.9)), polyline((-0.45, -0.95), (0.45, -0.95))]


def rainbow(rng):
    return [arc(0, -0.7, r, r * 1.4, np.pi, 0) for r in np.linspace(1, between(rng, 0.3, 0.45), count(rng, 3, 6))]


def snowflake(rng):
    strokes = []
    for a in np.arange(3) * np.pi / 3 + between(rng, 0, 0.5):
        d = np.array([np.cos(a), np.sin(a)])
        strokes.append(np.stack([-d, d]))
        if rng.random() < 0.7:
            for s in (-1, 1):
                p = s * d * 0.6
                n = np.array([-d[1], d[0]])
                strokes.append(np.stack([p + s * d * 0.3 + n * 0.25, p, p + s * d * 0.3 - n * 0.25]))
    return strokes


def flower(rng):
    """Round or pointed petals, or one wavy ring of petals, around a centre on a stem, with leaves now and then."""
    cy = between(rng, 0.25, 0.45)
    centre = between(rng, 0.14, 0.24)
    reach = between(rng, 0.38, 0.52)
    petals = count(rng, 5, 9)
    strokes = [circle(rng, 0, cy, centre)]
    style = rng.random()
    if style < 0.25:  # one stroke of bumps around the centre
        strokes.append(scallops(rng, 0, cy, reach + 0.12, reach + 0.12, petals, between(rng, 0.35, 0.6)))
    else:
        length, width = reach - centre * 0.3, between(rng, 0.1, 0.18)
        for a in np.arange(petals) * TAU / petals + rng.uniform(0, TAU):
            rot = np.array([[np.cos(a), -np.sin(a)], [np.sin(a), np.cos(a)]])
            if style < 0.7:
                petal = arc(length / 2 + centre * 0.6, 0, length / 2, width, 0, TAU, 16)
            else:
                petal = polyline((centre, width * 0.5), (centre + length, 0), (centre, -width * 0.5))
            strokes.append(petal @ rot.T + [0, cy])
    bend = between(rng, -0.15, 0.15)
    strokes.append(polyline((0, cy - reach * 0.9), (bend, (cy - reach - 1) / 2), (0, -1)))
    for side in [s for s in (-1, 1) if rng.random() < 0.45]:  # leaves on the stem
        y = between(rng, -0.6, -0.2)
        strokes.append(np.vstack([arc(0.22, y, 0.24, 0.09, np.pi, 0), arc(0.22, y, 0.24, 0.09, 0, -np.pi)]) * [side, 1])
    return strokes


def leaf(rng):
    t = np.linspace(0, np.pi, 20)
    upper = np.stack([np.cos(t) * -1, 0.5 * np.sin(t)], axis=1)
    return [np.vstack([upper, upper[::-1][1:] * [1, -1]]), polyline((-1.2, -0.1), (0.9, 0))]


def bowtie(rng):
    return [loop(rng, [(-1, 0.6), (-0.15, 0.12), (-0.15, -0.12), (-1, -0.6)]),
            loop(rng, [(1, 0.6), (0.15, 0.12), (0.15, -0.12), (1, -0.6)]), rect(rng, -0.15, -0.18, 0.15, 0.18)]


def candle(rng):
    return rect_strokes(rng, -0.35, -1, 0.35, 0.35) + [polyline((0, 0.35), (0, 0.5)),
                                                        np.vstack([arc(0, 0.62, 0.15, 0.15, np.pi * 1.25, np.pi * 1.75 + TAU * 0.75)[:-1], [[0, 1]]])]


def crown(rng):
    return [loop(rng, [(-1, -0.6), (1, -0.6), (1, 0.7), (0.5, 0.05), (0, 0.7), (-0.5, 0.05), (-1, 0.7)]),
            polyline((-1, -0.3), (1, -0.3))]


def door(rng):
    return rect_strokes(rng, -0.55, -1, 0.55, 1) + [dot(0.35, 0, 0.07)]


def dumbbell(rng):
    return [rect(rng, -1, -0.5, -0.6, 0.5), rect(rng, 0.6, -0.5, 1, 0.5), polyline((-0.6, 0), (0.6, 0))]


def eyeglasses(rng):
    r = between(rng, 0.33, 0.42)
    return [circle(rng, -0.55, 0, r), circle(rng, 0.55, 0, r), arc(0, 0.05, 0.55 - r, 0.15, np.pi, 0),
            polyline((-0.55 - r, 0.1), (-1, 0.3)), polyline((0.55 + r, 0.1), (1, 0.3))]


def fence(rng):
    strokes = []
    n = count(rng, 3, 6)
    for x in np.linspace(-0.9, 0.9, n):
        strokes.append(polyline((x - 0.12, -1), (x - 0.12, 0.7), (x, 0.95), (x + 0.12, 0.7), (x + 0.12, -1)))
    strokes += [polyline((-1, 0.3), (1, 0.3)), polyline((-1, -0.5), (1, -0.5))]
    return strokes


def bucket(rng):
    return [polyline((-0.75, 0.4), (-0.55, -1), (0.55, -1), (0.75, 0.4)), ellipse(rng, 0, 0.4, 0.75, 0.15),
            arc(0, 0.4, 0.75, 0.6, 0, np.pi)]


def axe(rng):
    return [polyline((-0.1, -1), (-0.1, 1)), polyline((0.1, -1), (0.1, 1)) if rng.random() < 0.5 else polyline((-0.1, 1), (0.1, 1)),
            np.vstack([[[0.1, 0.8]], arc(0.25, 0.5, 0.7, 0.45, np.pi / 2, -np.pi / 2)[1:-1], [[0.1, 0.2]]])]


def banana(rng):
    outer = arc(0, 0.8, 1, 1.5, np.pi * 1.15, np.pi * 1.85)
    inner = arc(0, 0.8, 0.85, 1.1, np.pi * 1.85, np.pi * 1.15)
    return [np.vstack([outer, inner, outer[:1]])]


def basketball(rng):
    return [circle(rng, 0, 0, 1), polyline((-1, 0), (1, 0)), polyline((0, -1), (0, 1)),
            arc(-1.2, 0, 0.75, 0.75, -0.9, 0.9), arc(1.2, 0, 0.75, 0.75, np.pi - 0.9, np.pi + 0.9)]


def cookie(rng):
    strokes = [circle(rng, 0, 0, 1)]
    for _ in range(count(rng, 4, 8)):
        r, a = np.sqrt(rng.uniform(0, 0.45)), rng.uniform(0, TAU)
        strokes.append(dot(r * np.cos(a), r * np.sin(a), 0.07))
    return strokes


def pizza(rng):
    """A slice (crust as an arc, a band or nothing) or a whole pie cut into slices, with toppings."""
    if rng.random() < 0.3:  # the whole pie
        r = 1
        strokes = [circle(rng, 0, 0, r)]
        if rng.random() < 0.5:
            strokes.append(circle(rng, 0, 0, r * 0.85))
        cuts = count(rng, 2, 5)
        for a in np.arange(cuts) * np.pi / cuts + rng.uniform(0, np.pi):
            strokes.append(polyline((np.cos(a) * r, np.sin(a) * r), (-np.cos(a) * r, -np.sin(a) * r)))
        spots = [(between(rng, -0.6, 0.6), between(rng, -0.6, 0.6)) for _ in range(count(rng, 3, 7))]
    else:
        half = between(rng, 0.7, 1)
        top = between(rng, 0.6, 0.85)
        strokes = [loop(rng, [(-half, top), (half, top), (0, -1)])]
        crust = rng.random()
        if crust < 0.45:
            strokes.append(arc(0, top, half, between(rng, 0.12, 0.25), np.pi, 0))
        elif crust < 0.75:
            strokes.append(polyline((-half * 0.88, top - 0.15), (half * 0.88, top - 0.15)))
        spots = []
        for _ in range(count(rng, 2, 6)):
            y = between(rng, -0.45, top - 0.3)
            spread = half * (y + 1) / (top + 1) * 0.6
            spots.append((between(rng, -spread, spread), y))
    strokes += [circle(rng, x, y, between(rng, 0.08, 0.14), 10) for x, y in spots]
    return strokes


def sailboat(rng):
    return [polyline((-1, -0.5), (-0.7, -1), (0.7, -1), (1, -0.5), (-1, -0.5)), polyline((0, -0.5), (0, 1)),
            polyline((0, 0.95), (0.75, -0.35), (0, -0.35))]


def stop_sign(rng):
    return [regular_polygon(rng, 0, 0.35, 0.65, 8, np.pi / 8), polyline((-0.06, -0.3), (-0.06, -1)),
            polyline((0.06, -0.3), (0.06, -1)), wave(-0.4, 0.4, 0.35, 0.1, 3, 24)]


def pear(rng):
    t = np.linspace(0, TAU, 40)
    body = np.stack([(0.45 + 0.5 * (1 - np.sin(t)) / 2) * np.cos(t), np.sin(t)], axis=1)
    return [np.roll(body, rng.integers(40), axis=0), polyline((0, 1), (0.1, 1.25))]


def hat(rng):
    return [polyline((-1, -0.6), (1, -0.6)), polyline((-0.55, -0.6), (-0.5, 0.8), (0.5, 0.8), (0.55, -0.6)),
            polyline((-0.52, -0.3), (0.52, -0.3))]


def bridge(rng):
    return [polyline((-1, 0.1), (1, 0.1)), arc(0, -0.5, 0.6, 0.45, np.pi, 0), polyline((-1, 0.1), (-1, -0.7)),
            polyline((1, 0.1), (1, -0.7)), wave(-1, 1, -0.75, 0.06, 4, 30)]


def cactus(rng):
    return [polyline((-0.2, -1), (-0.2, 0.8), (0, 1), (0.2, 0.8), (0.2, -1)),
            polyline((-0.2, 0), (-0.6, 0), (-0.6, 0.5)), polyline((0.2, 0.2), (0.6, 0.2), (0.6, 0.7))]


def spoon(rng):
    return [ellipse(rng, 0, 0.55, 0.32, 0.45), polyline((0, 0.1), (0, -1))]


def tennis_racquet(rng):
    strokes = [ellipse(rng, 0, 0.35, 0.55, 0.65), polyline((0, -0.3), (0, -1))]
    for x in (-0.25, 0, 0.25):
        strokes.append(polyline((x, 0.35 - 0.6), (x, 0.35 + 0.6)))
    for y in (0.1, 0.35, 0.6):
        strokes.append(polyline((-0.5, y), (0.5, y)))
    return strokes


def paper_clip(rng):
    a = np.vstack([polyline((0.2, -0.6), (0.2, 0.6)), arc(0, 0.6, 0.2, 0.2, 0, np.pi)[1:],
                   polyline((-0.2, 0.6), (-0.2, -0.8)), arc(0.05, -0.8, 0.25, 0.25, np.pi, TAU)[1:],
                   polyline((0.3, -0.8), (0.3, 0.9)), arc(0, 0.9, 0.3, 0.3, 0, np.pi)[1:], polyline((-0.3, 0.9), (-0.3, -0.3))])
    return [a]


def soccer_ball(rng):
    strokes = [circle(rng, 0, 0, 1), regular_polygon(rng, 0, 0, 0.35, 5, np.pi / 2)]
    for a in np.pi / 2 + np.arange(5) * TAU / 5:
        d = np.array([np.cos(a), np.sin(a)])
        strokes.append(np.stack([d * 0.35, d * 1.0]))
    return strokes


def alarm_clock(rng):
    return [circle(rng, 0, -0.1, 0.75), polyline((0, -0.1), (0, 0.35)), polyline((0, -0.1), (0.3, -0.25)),
            arc(-0.55, 0.65, 0.3, 0.25, -0.4, np.pi - 0.4), arc(0.55, 0.65, 0.3, 0.25, 0.4, np.pi + 0.4),
            polyline((-0.45, -0.7), (-0.6, -1)), polyline((0.45, -0.7), (0.6, -1))]


def hot_air_balloon(rng):
    return [np.vstack([arc(0, 0.35, 0.75, 0.65, -0.6, np.pi + 0.6), [[-0.15, -0.4]], [[0.15, -0.4]], [[0.75 * np.cos(-0.6), 0.35 + 0.65 * np.sin(-0.6)]]]),
            polyline((-0.15, -0.4), (-0.15, -0.7)), polyline((0.15, -0.4), (0.15, -0.7)), rect(rng, -0.22, -1, 0.22, -0.7)]


def grapes(rng):
    strokes = []
    for row, n in enumerate((4, 3, 2, 1)):
        for k in range(n):
            strokes.append(circle(rng, (k - (n - 1) / 2) * 0.42, 0.5 - row * 0.4, 0.21, 14))
    strokes.append(polyline((0, 0.7), (0.1, 1)))
    return strokes


def see_saw(rng):
    return [loop(rng, [(-0.3, -1), (0.3, -1), (0, -0.4)]), polyline((-1, -0.1), (1, -0.7))]


def calendar(rng):
    strokes = rect_strokes(rng, -1, -1, 1, 0.8) + [polyline((-1, 0.45), (1, 0.45))]
    for x in (-0.5, 0, 0.5):
        strokes.append(polyline((x, -1), (x, 0.45)))
    for y in (-0.5, 0):
        strokes.append(polyline((-1, y), (1, y)))
    strokes += [polyline((-0.5, 0.65), (-0.5, 1)), polyline((0.5, 0.65), (0.5, 1))]
    return strokes


def television(rng):
    return [rect(rng, -1, -0.8, 1, 0.5), rect(rng, -0.8, -0.6, 0.5, 0.3), polyline((-0.4, 1), (0, 0.5), (0.4, 1)),
            dot(0.75, 0.1), dot(0.75, -0.3)]


def bandage(rng):
    return [rect(rng, -1, -0.35, 1, 0.35), rect(rng, -0.35, -0.35, 0.35, 0.35), dot(-0.65, 0.1), dot(-0.65, -0.1),
            dot(0.65, 0.1), dot(0.65, -0.1)]


def popsicle(rng):
    body = np.vstack([polyline((0.45, -0.3), (0.45, 0.6)), arc(0, 0.6, 0.45, 0.4, 0, np.pi)[1:], polyline((-0.45, 0.6), (-0.45, -0.3), (0.45, -0.3))])
    return [body, polyline((-0.08, -0.3), (-0.08, -1), (0.08, -1), (0.08, -0.3))]


def camera(rng):
    return [rect(rng, -1, -0.65, 1, 0.5), circle(rng, 0, -0.08, 0.38), polyline((-0.4, 0.5), (-0.25, 0.75), (0.25, 0.75), (0.4, 0.5)),
            rect(rng, 0.6, 0.3, 0.85, 0.45)]


def butterfly(rng):
    strokes = [polyline((0, -0.7), (0, 0.5))]
    for s in (-1, 1):
        strokes.append(loop(rng, [(0, 0.1), (s * 0.6, 0.9), (s * 1, 0.5), (s * 0.3, 0.0), (s * 0.8, -0.6), (s * 0.3, -0.7)]))
        strokes.append(polyline((0, 0.5), (s * 0.25, 0.9)))
    return strokes


def spider(rng):
    strokes = [circle(rng, 0, 0, 0.3), circle(rng, 0, 0.42, 0.15)]
    for s in (-1, 1):
        for y in (0.2, 0.05, -0.1, -0.25):
            strokes.append(polyline((s * 0.25, y), (s * 0.7, y + 0.35), (s * 1, y - 0.3)))
    return strokes


def mouth(rng):
    upper = np.stack([np.linspace(-1, 1, 20), 0.25 * np.abs(np.sin(np.linspace(0, TAU, 20)))], axis=1)
    lower = np.stack([np.linspace(1, -1, 20), -0.45 * np.sin(np.linspace(0, np.pi, 20))], axis=1)
    return [np.vstack([upper, lower]), polyline((-1, 0), (1, 0))]


def power_outlet(rng):
    return [rect(rng, -0.8, -1, 0.8, 1), polyline((-0.3, 0.25), (-0.3, 0.55)), polyline((0.3, 0.25), (0.3, 0.55)),
            arc(0, -0.35, 0.15, 0.15, np.pi, 0)]


def bicycle(rng):
    return [circle(rng, -0.6, -0.4, 0.4), circle(rng, 0.6, -0.4, 0.4),
            polyline((-0.6, -0.4), (-0.1, 0.3), (0.45, 0.3), (0.6, -0.4)), polyline((-0.1, 0.3), (0, -0.4), (0.45, 0.3)),
            polyline((-0.2, 0.45), (0.05, 0.45)), polyline((0.45, 0.3), (0.4, 0.6), (0.6, 0.6))]


def car(rng):
    body = polyline((-1, -0.4), (-1, 0.05), (-0.55, 0.1), (-0.3, 0.55), (0.35, 0.55), (0.6, 0.1), (1, 0.05), (1, -0.4), (-1, -0.4))
    return [body, circle(rng, -0.55, -0.45, 0.22, 16), circle(rng, 0.55, -0.45, 0.22, 16), polyline((0.02, 0.55), (0.02, 0.1))]


def cat(rng):
    """A cat's face (pointed ears, whiskers), or the whole cat sitting, seen from the front, with its tail curling up."""
    if rng.random() < 0.4:
        return _sitting_cat(rng)
    strokes = [circle(rng, 0, -0.15, 0.75), polyline((-0.65, 0.25), (-0.55, 0.95), (-0.2, 0.55)),
               polyline((0.65, 0.25), (0.55, 0.95), (0.2, 0.55)), dot(-0.28, 0.0, 0.06), dot(0.28, 0.0, 0.06),
               polyline((-0.08, -0.25), (0.08, -0.25), (0, -0.35), (-0.08, -0.25))]
    for s in (-1, 1):
        for dy in (-0.1, 0.05):
            strokes.append(polyline((s * 0.2, -0.3), (s * 1.0, -0.3 + dy * 2)))
    return strokes


def _sitting_cat(rng):
    head_r, body_rx = between(rng, 0.28, 0.38), between(rng, 0.4, 0.55)
    head_y = 1 - head_r - 0.25
    body_ry = (head_y + 1) * 0.5
    strokes = [circle(rng, 0, head_y, head_r), ellipse(rng, 0, -1 + body_ry, body_rx, body_ry)]
    for s in (-1, 1):
        strokes.append(polyline((s * head_r * 0.85, head_y + head_r * 0.4), (s * head_r * 0.75, 1),
                                (s * head_r * 0.2, head_y + head_r * 0.9)))
        if rng.random() < 0.6:
            strokes.append(polyline((s * head_r * 0.3, head_y - head_r * 0.3), (s * (head_r + 0.25), head_y - head_r * 0.2)))
    strokes += [dot(-head_r * 0.4, head_y + 0.05, 0.04), dot(head_r * 0.4, head_y + 0.05, 0.04)]
    side, t = rng.choice([-1, 1]), np.linspace(0, np.pi, 14)  # the tail curls up beside the body
    strokes.append(np.stack([side * (body_rx * 0.9 + 0.3 * np.sin(t)), -0.9 + 0.9 * t / np.pi], axis=1))
    return strokes


def snail(rng):
    t = np.linspace(0, TAU * 2.2, 50)
    r = 0.55 * (1 - t / t[-1] * 0.85)
    shell = np.stack([0.1 + r * np.cos(t), 0.1 + r * np.sin(t)], axis=1)
    return [shell, polyline((-1, -0.45), (0.95, -0.45), (0.85, -0.2), (0.65, -0.3)),
            polyline((0.8, -0.25), (0.85, 0.3)), polyline((0.9, -0.25), (1.05, 0.25))]


def hamburger(rng):
    """A domed top bun, fillings in between (patty, lettuce, cheese) and a bottom bun, with seeds now and then."""
    half = between(rng, 0.85, 1)
    top = between(rng, 0.15, 0.3)
    strokes = [np.vstack([arc(0, top, half, between(rng, 0.55, 0.75), 0, np.pi), [[half, top]]])]
    y = top - 0.05
    for layer in rng.permutation(["patty", "lettuce", "cheese"])[:count(rng, 1, 4)]:
        if layer == "patty":
            strokes.append(rect(rng, -half, y - 0.22, half, y) if rng.random() < 0.6
                           else polyline((-half, y - 0.2), (half, y - 0.2)))
            y -= 0.27
        elif layer == "lettuce":
            strokes.append(wave(-half * 1.05, half * 1.05, y - 0.06, 0.06, count(rng, 3, 6), 30))
            y -= 0.15
        else:
            strokes.append(polyline((-half, y - 0.05), (half, y - 0.05), (half * 0.6, y - 0.2), (half * 0.3, y - 0.05)))
            y -= 0.15
    bottom = between(rng, 0.2, 0.3)
    strokes.append(np.vstack([arc(0, y, half, bottom, np.pi, TAU), [[-half, y]]]) if rng.random() < 0.6
                   else polyline((-half, y), (-half, y - bottom), (half, y - bottom), (half, y)))
    if rng.random() < 0.45:
        strokes += [dot(between(rng, -0.5, 0.5), top + between(rng, 0.2, 0.45)) for _ in range(count(rng, 3, 7))]
    return strokes


def carrot(rng):
    return [loop(rng, [(-0.35, 0.5), (0.35, 0.5), (0, -1)]), polyline((0, 0.5), (-0.25, 1)), polyline((0, 0.5), (0, 1.05)),
            polyline((0, 0.5), (0.25, 1)), polyline((-0.2, 0.1), (0, 0.05)), polyline((0.05, -0.3), (0.18, -0.35))]


def scissors(rng):
    return [circle(rng, -0.55, -0.55, 0.3, 20), circle(rng, 0.55, -0.55, 0.3, 20),
            polyline((-0.35, -0.35), (0.6, 1)), polyline((0.35, -0.35), (-0.6, 1))]


def tooth(rng):
    return [loop(rng, [(-0.7, 0.9), (-0.3, 1), (0, 0.85), (0.3, 1), (0.7, 0.9), (0.75, 0.2), (0.45, -1),
                       (0.2, -0.2), (-0.2, -0.2), (-0.45, -1), (-0.75, 0.2)])]


def headphones(rng):
    return [arc(0, 0, 0.8, 0.9, np.pi, 0) + [0, 0.0], rect(rng, -1, -0.6, -0.6, 0.1), rect(rng, 0.6, -0.6, 1, 0.1)]


def microphone(rng):
    return [circle(rng, 0, 0.55, 0.4), polyline((-0.15, 0.2), (-0.1, -0.9), (0.1, -0.9), (0.15, 0.2)),
            polyline((-0.4, 0.55), (0.4, 0.55))]


def watermelon(rng):
    strokes = [np.vstack([arc(0, 0.3, 1, 1.1, np.pi, TAU), [[-1, 0.3]]]), arc(0, 0.3, 0.8, 0.88, np.pi, TAU)]
    for x, y in ((-0.4, -0.1), (0, -0.3), (0.4, -0.1), (-0.15, 0.05), (0.2, 0.05)):
        strokes.append(dot(x, y, 0.05))
    return strokes


def hammer(rng):
    return [rect(rng, -0.8, 0.45, 0.8, 1), polyline((-0.12, 0.45), (-0.12, -1), (0.12, -1), (0.12, 0.45))]


def hockey_stick(rng):
    return [polyline((0.2, 1), (0.2, -0.7), (-0.8, -0.75), (-0.8, -1), (0.45, -1), (0.45, 1))]


def necklace(rng):
    strokes = [arc(0, 0.6, 0.8, 1.3, np.pi + 0.1, TAU - 0.1)]
    strokes.append(np.vstack([circle(rng, 0, -0.82, 0.18, 16)]))
    for a in np.linspace(np.pi + 0.5, TAU - 0.5, 6):
        strokes.append(dot(0.8 * np.cos(a), 0.6 + 1.3 * np.sin(a), 0.06))
    return strokes


def bench(rng):
    return [rect(rng, -1, 0.1, 1, 0.3), rect(rng, -1, 0.5, 1, 0.75), polyline((-0.8, 0.1), (-0.8, -0.8)),
            polyline((0.8, 0.1), (0.8, -0.8)), polyline((-0.8, 0.3), (-0.8, 0.5)), polyline((0.8, 0.3), (0.8, 0.5))]


def socks(rng):
    return [polyline((-0.2, 1), (-0.2, -0.3), (-0.75, -0.55), (-0.7, -1), (0.25, -0.8), (0.3, 1), (-0.2, 1)),
            polyline((-0.2, 0.75), (0.3, 0.75))]


def bed(rng):
    return [polyline((-1, 0.5), (-1, -0.8)), polyline((1, 0.1), (1, -0.8)), rect(rng, -1, -0.4, 1, 0.1),
            rect(rng, -0.9, 0.1, -0.4, 0.35)]


def saw(rng):
    return [np.vstack([polyline((-0.6, 0.4), (1, 0.4)), zigzag(1, -0.6, -0.2, -0.05, 6)[1:], [[-0.6, 0.4]]]),
            rect(rng, -1, -0.15, -0.6, 0.55)]


def toothbrush(rng):
    strokes = [polyline((-1, -0.08), (0.4, -0.08), (0.4, 0.08), (-1, 0.08), (-1, -0.08)), polyline((0.2, 0.08), (1, 0.08))]
    for x in np.linspace(0.25, 0.95, 5):
        strokes.append(polyline((x, 0.08), (x, 0.4)))
    return strokes


# Class name (as in the catalogue) -> drawer.
DRAWERS = {
    "circle": circle_, "square": square, "triangle": triangle, "hexagon": hexagon, "octagon": octagon,
    "star": star, "line": line, "zigzag": zigzag_, "squiggle": squiggle, "moon": moon, "sun": sun,
    "cloud": cloud, "lightning": lightning, "rain": rain, "house": house, "tree": tree, "apple": apple,
    "fish": fish, "envelope": envelope, "cup": cup, "clock": clock, "face": face, "smiley face": smiley_face,
    "eye": eye, "key": key, "diamond": diamond, "donut": donut, "wheel": wheel, "umbrella": umbrella,
    "ladder": ladder, "mountain": mountain, "stairs": stairs, "snowman": snowman, "hourglass": hourglass,
    "ice cream": ice_cream, "lollipop": lollipop, "light bulb": light_bulb, "mushroom": mushroom,
    "pencil": pencil, "sword": sword, "fork": fork, "t-shirt": t_shirt, "pants": pants, "table": table,
    "tent": tent, "tornado": tornado, "traffic light": traffic_light, "wine glass": wine_glass,
    "rainbow": rainbow, "snowflake": snowflake, "flower": flower, "leaf": leaf, "bowtie": bowtie,
    "candle": candle, "crown": crown, "door": door, "dumbbell": dumbbell, "eyeglasses": eyeglasses,
    "fence": fence, "bucket": bucket, "axe": axe, "banana": banana, "basketball": basketball,
    "cookie": cookie, "pizza": pizza, "sailboat": sailboat, "stop sign": stop_sign, "pear": pear, "hat": hat,
    "bridge": bridge, "cactus": cactus, "spoon": spoon, "tennis racquet": tennis_racquet,
    "paper clip": paper_clip, "soccer ball": soccer_ball, "alarm clock": alarm_clock,
    "hot air balloon": hot_air_balloon, "grapes": grapes, "see saw": see_saw, "calendar": calendar,
    "television": television, "bandage": bandage, "popsicle": popsicle, "camera": camera,
    "butterfly": butterfly, "spider": spider, "mouth": mouth, "power outlet": power_outlet,
    "bicycle": bicycle, "car": car, "cat": cat, "snail": snail, "hamburger": hamburger, "carrot": carrot,
    "scissors": scissors, "tooth": tooth, "headphones": headphones, "microphone": microphone,
    "watermelon": watermelon, "hammer": hammer, "hockey stick": hockey_stick, "necklace": necklace,
    "bench": bench, "socks": socks, "bed": bed, "saw": saw, "toothbrush": toothbrush,
}

# The themed modules are imported last, so that they can reuse the drawers above
# (`from drawers import car`).
import drawers_animals, drawers_body_food, drawers_household, drawers_places, drawers_tools  # noqa: E402

for _module in (drawers_animals, drawers_body_food, drawers_household, drawers_places, drawers_tools):
    assert not DRAWERS.keys() & _module.DRAWERS.keys(), f"{_module.__name__} redefines a drawer"
    DRAWERS.update(_module.DRAWERS)
