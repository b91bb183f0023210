"""Primitive pen paths the sketch drawers are made of.

Every path is an (N, 2) float array in drawing units (a sketch fits roughly in
[-1, 1] x [-1, 1]), y up. Closed outlines start at a random point and run in a
random direction, as a player's would.
"""
import numpy as np

TAU = 2.0 * np.pi


def arc(cx, cy, rx, ry, a0, a1, n=None):
    """Points on an ellipse arc from angle a0 to a1 (radians)."""
    if n is None:
        n = max(4, int(abs(a1 - a0) / TAU * 32) + 2)
    t = np.linspace(a0, a1, n)
    return np.stack([cx + rx * np.cos(t), cy + ry * np.sin(t)], axis=1)


def ellipse(rng, cx, cy, rx, ry, n=32):
    """A closed ellipse drawn from a random start angle in a random direction."""
    a0 = rng.uniform(0, TAU)
    sweep = TAU * rng.uniform(1.0, 1.08) * rng.choice([-1, 1])
    return arc(cx, cy, rx, ry, a0, a0 + sweep, n)


def circle(rng, cx, cy, r, n=32):
    return ellipse(rng, cx, cy, r, r, n)


def polyline(*points):
    return np.array(points, dtype=float)


def loop(rng, points):
    """A closed polygon through the points, from a random vertex, either way."""
    pts = np.array(points, dtype=float)
    if rng.random() < 0.5:
        pts = pts[::-1]
    start = rng.integers(len(pts))
    pts = np.roll(pts, -start, axis=0)
    return np.vstack([pts, pts[:1]])


def rotated(points, angle, about=(0.0, 0.0)):
    """The points turned by `angle` (radians, anticlockwise) about a point."""
    c, si = np.cos(angle), np.sin(angle)
    p = np.asarray(points, dtype=float) - about
    return p @ np.array([[c, si], [-si, c]]) + about


def either_way(rng, strokes):
    """Mirrors a side view at random: players draw animals and fish facing left or right."""
    side = rng.choice([-1, 1])
    return [s * [side, 1] for s in strokes]


def regular_polygon(rng, cx, cy, r, sides, phase=0.0):
    a = phase + np.arange(sides) * TAU / sides
    return loop(rng, np.stack([cx + r * np.cos(a), cy + r * np.sin(a)], axis=1))


def rect(rng, x0, y0, x1, y1):
    return loop(rng, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rect_strokes(rng, x0, y0, x1, y1):
    """A rectangle as one closed stroke or as four separate sides."""
    if rng.random() < 0.6:
        return [rect(rng, x0, y0, x1, y1)]
    c = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    return [polyline(c[i], c[(i + 1) % 4]) for i in range(4)]


def zigzag(x0, x1, y_low, y_high, teeth):
    xs = np.linspace(x0, x1, 2 * teeth + 1)
    ys = np.where(np.arange(len(xs)) % 2 == 0, y_low, y_high)
    return np.stack([xs, ys], axis=1)


def wave(x0, x1, y, amplitude, periods, n=48, phase=0.0):
    xs = np.linspace(x0, x1, n)
    ys = y + amplitude * np.sin(phase + (xs - x0) / (x1 - x0) * TAU * periods)
    return np.stack([xs, ys], axis=1)


def scallops(rng, cx, cy, rx, ry, bumps, depth=0.25):
    """A closed bumpy outline (cloud, tree crown): arcs bulging outwards."""
    a0 = rng.uniform(0, TAU)
    t = np.linspace(0, TAU, bumps * 12 + 1)
    r = 1.0 + depth * np.abs(np.sin(t * bumps / 2.0))
    a = a0 + t
    return np.stack([cx + rx * r * np.cos(a) / (1 + depth), cy + ry * r * np.sin(a) / (1 + depth)], axis=1)


def dot(cx, cy, r=0.03):
    """A tap or a tiny scribble: a very short stroke."""
    return arc(cx, cy, r, r, 0, TAU, 6)


def star_points(cx, cy, r_out, r_in, points=5, phase=np.pi / 2):
    a = phase + np.arange(2 * points) * np.pi / points
    r = np.where(np.arange(2 * points) % 2 == 0, r_out, r_in)
    return np.stack([cx + r * np.cos(a), cy + r * np.sin(a)], axis=1)
