"""Makes a drawer's clean sketch look like a finger drew it on the game screen.

Slant, stretch and shear of the whole drawing, then the finger model of
finger.py (speed, tremor, overshoot, rounded corners, loose closures, pen
lifts, slips, stroke order and direction), then a random size and place on
the screen. Returns touch points in canvas pixels (render.py units), spaced
like pointer events: the faster the finger, the further apart.
"""
import numpy as np

import finger
import render


def _affine(rng, profile):
    a = rng.normal(0, profile.rotation)
    rot = np.array([[np.cos(a), -np.sin(a)], [np.sin(a), np.cos(a)]])
    stretch = np.diag(np.exp(rng.normal(0, profile.stretch, 2)))
    shear = np.array([[1, rng.normal(0, profile.shear)], [0, 1]])
    return rot @ stretch @ shear


def finger_drawing(rng, strokes, profile=finger.TRAINING):
    """Touch points (list of (N, 2) arrays, canvas pixels) for a clean sketch."""
    m = _affine(rng, profile)
    out, speed = finger.finger_strokes(rng, [np.asarray(s, dtype=float) @ m.T for s in strokes], profile)

    pts = np.vstack(out)
    lo, hi = pts.min(axis=0), pts.max(axis=0)
    extent = max(hi - lo)
    size = rng.uniform(*profile.size)
    scale = min(size / max(extent, 1e-6), (render.SCREEN_WIDTH - 40) / max(hi[0] - lo[0], 1e-6))
    width, height = (hi - lo) * scale
    origin = np.array([render.SCREEN_X0 + 20 + rng.uniform(0, max(render.SCREEN_WIDTH - 40 - width, 0)),
                       rng.uniform(60, max(render.CANVAS - 60 - height, 60))])
    pointer_step = 3 + 11 * speed * rng.uniform(0.8, 1.2)  # pixels between two pointer events
    return [finger.resample((s - lo) * scale + origin, pointer_step) for s in out]
