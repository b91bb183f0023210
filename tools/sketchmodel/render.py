"""The game's way of turning touch points into the classifier's 64 x 64 input.

Units are pixels of the game's square drawing canvas (768 px high, y up). The
player's portrait screen sits centred in it; the brush is a disc stamped along
every stroke. The crop rectangle and the "background is exactly the empty
canvas colour" rule are the game's. The game's copy to 64 x 64 is
area-weighted, so an output pixel is ink as soon as any canvas pixel of its
footprint is; dataset.py varies the brush radius around its true size to
cover that and the stamps' scalloped edges.
"""
import math

import numpy as np

CANVAS = 768
SCREEN_WIDTH = CANVAS * 9 / 16  # portrait 9:16 screen inside the square canvas
SCREEN_X0 = (CANVAS - SCREEN_WIDTH) / 2
BRUSH_RADIUS = 12.0  # a brush 0.75 world units wide; the canvas has 32 px per world unit
INPUT = 64


def crop_rect(lo, hi):
    """The game's square crop around the touch points' bounding box (x, y, w, h)."""
    x, y = lo[0] - 10, lo[1] - 10
    w = math.ceil(hi[0] - lo[0] + 40)
    h = math.ceil(hi[1] - lo[1] + 20)
    if w < h:
        return int(max(x + w / 2 - h / 2, 0)), int(y), h, h
    if w > h:
        return int(x), int(max(y + h / 2 - w / 2, 0)), w, w
    return int(x), int(y), w, h


def _dense_points(strokes, spacing):
    """Points along every stroke no more than `spacing` apart (same units as strokes)."""
    out = []
    for s in strokes:
        out.append(s[:1])
        for a, b in zip(s[:-1], s[1:]):
            n = int(np.ceil(np.linalg.norm(b - a) / spacing))
            if n:
                out.append(a + (b - a) * (np.arange(1, n + 1) / n)[:, None])
    return np.vstack(out)


def ink_image(strokes, radius=BRUSH_RADIUS):
    """64 x 64 bool image, row 0 at the top: True where the classifier sees ink.

    strokes: list of (N, 2) arrays of touch points in canvas pixels. An output
    pixel is ink when its sample point lies within `radius` canvas pixels of a
    stroke (the brush's stamps, laid densely enough to form a solid line).
    """
    pts = np.vstack(strokes)
    x0, y0, side, _ = crop_rect(pts.min(axis=0), pts.max(axis=0))
    step = side / INPUT
    # Stroke points in output pixel units; pixel (col, row from bottom) samples at its centre.
    p = (_dense_points(strokes, step * 0.4) - [x0, y0]) / step - 0.5
    r = radius / step
    reach = int(np.ceil(r))
    offsets = np.stack(np.meshgrid(np.arange(-reach, reach + 1), np.arange(-reach, reach + 1)), axis=-1).reshape(-1, 2)
    cells = np.round(p).astype(int)[:, None, :] + offsets[None]
    near = ((cells - p[:, None, :]) ** 2).sum(axis=2) <= r * r
    cells = cells[near]
    # Sample points outside the canvas texture read as background.
    canvas = (cells + 0.5) * step + [x0, y0]
    keep = ((cells >= 0) & (cells < INPUT)).all(axis=1) & ((canvas >= 0) & (canvas < CANVAS)).all(axis=1)
    image = np.zeros((INPUT, INPUT), dtype=bool)
    cells = cells[keep]
    image[INPUT - 1 - cells[:, 1], cells[:, 0]] = True
    return image


def to_tensor(ink):
    """The network input for an ink image: background -1, ink 0 (float32)."""
    return np.where(ink, 0.0, -1.0).astype(np.float32)
