"""How a finger turns one clean pen path into the points a touch screen reports.

A drawing gets one pen speed: a slow finger trembles, a fast one is smooth but
runs past the ends and corners of its strokes. Corners come out rounded,
closed outlines end short of their start or run over it, long strokes are
sometimes drawn as two with a small gap or overlap where the finger lifted,
and every stroke slips a little from where it belonged. Units are the drawers'
(a sketch spans about 2); a Profile holds the ranges, one for the training
sets and a different one for the held-out set.
"""
from dataclasses import dataclass

import numpy as np

DENSE = 0.01  # working spacing of a path, drawing units


@dataclass(frozen=True)
class Profile:
    speed: tuple = (0.1, 0.9)       # pen speed of a drawing, 0 slow .. 1 fast
    tremor: float = 0.010           # tremor at the slowest speed
    drift: tuple = (0.005, 0.03)    # slow sideways wander of a stroke
    overshoot: float = 0.10         # run past ends and corners at full speed
    rounding: float = 0.06          # largest corner rounding radius
    closure: float = 0.07           # largest gap or overlap of a closed outline, share of its length
    pen_lift: float = 0.2           # chance that a long stroke is drawn in two
    slip: float = 0.025             # stroke displacement
    reverse: float = 0.3            # chance that a stroke runs the other way
    rotation: float = 0.12          # slant of the whole drawing (radians, standard deviation)
    stretch: float = 0.12           # log aspect change (standard deviation)
    shear: float = 0.08
    size: tuple = (160, 420)        # longer side on the canvas, pixels


TRAINING = Profile()
HELD_OUT = Profile(speed=(0.0, 1.0), tremor=0.014, drift=(0.01, 0.035), overshoot=0.13, rounding=0.08,
                   closure=0.1, pen_lift=0.3, slip=0.03, reverse=0.5, rotation=0.16, stretch=0.15,
                   shear=0.1, size=(130, 450))


def resample(path, spacing):
    """Points evenly `spacing` apart along the path (its ends kept)."""
    seg = np.linalg.norm(np.diff(path, axis=0), axis=1)
    total = seg.sum()
    if total < 1e-9:
        return path[:1]
    s = np.concatenate([[0], np.cumsum(seg)])
    t = np.linspace(0, total, max(2, int(total / spacing) + 1))
    return np.stack([np.interp(t, s, path[:, 0]), np.interp(t, s, path[:, 1])], axis=1)


def _smoothed(path, radius):
    """Moving average over `radius` points each side; the ends stay put."""
    if radius < 1 or len(path) < 3:
        return path
    padded = np.concatenate([np.repeat(path[:1], radius, 0), path, np.repeat(path[-1:], radius, 0)])
    kernel = np.ones(2 * radius + 1) / (2 * radius + 1)
    out = np.stack([np.convolve(padded[:, k], kernel, mode="valid") for k in range(2)], axis=1)
    out[0], out[-1] = path[0], path[-1]
    return out


def _is_closed(path):
    extent = np.ptp(path, axis=0).max()
    return len(path) > 8 and extent > 0.1 and np.linalg.norm(path[0] - path[-1]) < 0.05 * extent


def _close_loosely(rng, path, closure):
    """A closed outline that stops short of its start or runs on over it."""
    n = len(path)
    share = rng.uniform(-closure, closure)
    if share < 0:
        return path[:max(2, int(n * (1 + share)))]
    return np.concatenate([path, path[1:1 + int(n * share)]])


def _overshoot_ends(rng, path, amount):
    """Runs on along the stroke's direction past its end (and sometimes its start)."""
    def run_on(p, length):
        direction = p[-1] - p[max(0, len(p) - 6)]
        norm = np.linalg.norm(direction)
        if norm < 1e-9 or length < DENSE:
            return p
        steps = np.arange(1, int(length / DENSE) + 1)[:, None] * DENSE
        return np.concatenate([p, p[-1] + direction / norm * steps])
    path = run_on(path, rng.uniform(0, amount))
    if rng.random() < 0.5:
        path = run_on(path[::-1], rng.uniform(0, amount * 0.5))[::-1]
    return path


def _overshoot_corners(rng, path, amount):
    """At sharp corners the finger runs on a little before it turns."""
    reach = 5
    if len(path) <= 2 * reach or amount < DENSE:
        return path
    incoming = path[reach:-reach] - path[:-2 * reach]
    outgoing = path[2 * reach:] - path[reach:-reach]
    cos = (incoming * outgoing).sum(1) / np.maximum(np.linalg.norm(incoming, axis=1) * np.linalg.norm(outgoing, axis=1), 1e-9)
    sharp = np.flatnonzero(cos < 0.3) + reach
    out = path.copy()
    last = -10 * reach
    for c in sharp:
        if c - last < 3 * reach:
            continue
        last = c
        direction = incoming[c - reach] / max(np.linalg.norm(incoming[c - reach]), 1e-9)
        width = 2 * reach
        i = np.arange(max(0, c - width), min(len(path), c + width + 1))
        bump = np.maximum(0, 1 - np.abs(i - c) / width)[:, None]
        out[i] += direction * rng.uniform(0, amount) * bump
    return out


def _jitter(rng, path, tremor, drift):
    """Slow wander along the stroke plus a smoothed tremor."""
    n = len(path)
    s = np.linspace(0, 1, n)[:, None]
    wander = np.zeros((n, 2))
    for _ in range(2):
        wander += rng.normal(0, drift, 2) * np.sin(2 * np.pi * rng.uniform(0.5, 3.0) * s + rng.uniform(0, 2 * np.pi))
    shake = _smoothed(rng.normal(0, tremor, (n, 2)), 2) if tremor > 0 else 0
    return path + wander + shake


def _pen_lifts(rng, path, chance):
    """A long stroke, sometimes, as two pieces with a small gap or overlap between them."""
    if len(path) < 60 or rng.random() >= chance:
        return [path]
    cut = int(len(path) * rng.uniform(0.3, 0.7))
    joint = int(rng.integers(-4, 6))  # points: positive leaves a gap, negative overlaps
    second = path[max(0, cut + joint):] + rng.normal(0, 0.01, 2)
    return [path[:cut], second]


def finger_strokes(rng, strokes, profile):
    """The clean strokes (drawing units) as a finger of `profile` draws them."""
    speed = rng.uniform(*profile.speed)
    tremor = profile.tremor * (1 - speed) ** 1.5
    drift = rng.uniform(*profile.drift)
    rounding = int(rng.uniform(0, profile.rounding) / DENSE)
    out = []
    for stroke in strokes:
        path = resample(stroke, DENSE)
        if len(path) < 2:
            out.append(path + rng.normal(0, profile.slip, 2))
            continue
        closed = _is_closed(path)
        if closed:
            path = _close_loosely(rng, path, profile.closure)
        path = _smoothed(_overshoot_corners(rng, path, profile.overshoot * speed), rounding)
        if not closed:
            path = _overshoot_ends(rng, path, profile.overshoot * speed)
        if rng.random() < profile.reverse:
            path = path[::-1]
        centre = path.mean(axis=0)
        path = (path - centre) * rng.normal(1, 0.04) + centre + rng.normal(0, profile.slip, 2)
        out += _pen_lifts(rng, _jitter(rng, path, tremor, drift), profile.pen_lift)
    return [out[i] for i in rng.permutation(len(out))], speed
