"""Makes a drawer's clean sketch look like a finger drew it on the game screen.

Slant, stretch and shear of the whole drawing; per stroke a slow wobble, a
small slip and an uneven pen speed; shuffled stroke order and direction; a
random size and place on the screen. Returns touch points in canvas pixels
(render.py units), spaced like pointer events.
"""
import numpy as np

import render


def _resample(stroke, spacing):
    seg = np.linalg.norm(np.diff(stroke, axis=0), axis=1)
    total = seg.sum()
    if total < 1e-6:
        return stroke[:1]
    s = np.concatenate([[0], np.cumsum(seg)])
    n = max(2, int(total / spacing) + 1)
    t = np.linspace(0, total, n)
    return np.stack([np.interp(t, s, stroke[:, 0]), np.interp(t, s, stroke[:, 1])], axis=1)


def _wobble(rng, stroke, amount):
    """Slow sideways drift along the stroke plus a little jitter."""
    n = len(stroke)
    s = np.linspace(0, 1, n)[:, None]
    drift = np.zeros((n, 2))
    for _ in range(3):
        freq = rng.uniform(0.5, 3.0)
        drift += rng.normal(0, amount, 2) * np.sin(2 * np.pi * freq * s + rng.uniform(0, 2 * np.pi))
    return stroke + drift + rng.normal(0, amount * 0.15, (n, 2))


def _affine(rng):
    a = rng.normal(0, 0.12)
    rot = np.array([[np.cos(a), -np.sin(a)], [np.sin(a), np.cos(a)]])
    stretch = np.diag(np.exp(rng.normal(0, 0.12, 2)))
    shear = np.array([[1, rng.normal(0, 0.08)], [0, 1]])
    return rot @ stretch @ shear


def finger_drawing(rng, strokes):
    """Touch points (list of (N, 2) arrays, canvas pixels) for a clean sketch."""
    m = _affine(rng)
    wobble = rng.uniform(0.01, 0.035)
    out = []
    for stroke in strokes:
        stroke = stroke @ m.T
        centre = stroke.mean(axis=0)
        stroke = (stroke - centre) * rng.normal(1, 0.04) + centre + rng.normal(0, 0.025, 2)
        stroke = _wobble(rng, _resample(stroke, 0.03), wobble)
        if rng.random() < 0.3:
            stroke = stroke[::-1]
        out.append(stroke)
    order = rng.permutation(len(out))
    out = [out[i] for i in order]

    pts = np.vstack(out)
    lo, hi = pts.min(axis=0), pts.max(axis=0)
    extent = max(hi - lo)
    size = rng.uniform(160, 420)
    scale = min(size / max(extent, 1e-6), (render.SCREEN_WIDTH - 40) / max(hi[0] - lo[0], 1e-6))
    width, height = (hi - lo) * scale
    origin = np.array([render.SCREEN_X0 + 20 + rng.uniform(0, max(render.SCREEN_WIDTH - 40 - width, 0)),
                       rng.uniform(60, max(render.CANVAS - 60 - height, 60))])
    pointer_step = rng.uniform(4, 14)  # pixels between two pointer events
    return [_resample((s - lo) * scale + origin, pointer_step) for s in out]
