"""Drawers of furniture, appliances, electronics and things of the home.

Classes: backpack, basket, bathtub, calculator, ceiling fan, iphone, chair, chandelier, computer,
cooler, couch, dishwasher, dresser, fan, fireplace, floor lamp, frying pan, keyboard, lantern,
laptop, microwave, mug, cup of coffee, oven, picture frame, pillow, radio, remote control, sink,
sleeping bag, spreadsheet, stereo, stove, suitcase, teapot, telephone, toaster, toilet, vase,
washing machine, wristwatch, bottle of wine, flashlight, book, the mona lisa.
"""
import numpy as np

from shapes import TAU, arc, circle, dot, ellipse, loop, polyline, rect, rect_strokes, wave, zigzag
from variation import between, count


# ---------------------------------------------------------------- helpers

def _rounded_rect(rng, x0, y0, x1, y1, r):
    """A closed rectangle with rounded corners, from a random corner, either way."""
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    corners = [(x1 - r, y1 - r, 0), (x0 + r, y1 - r, np.pi / 2), (x0 + r, y0 + r, np.pi), (x1 - r, y0 + r, 1.5 * np.pi)]
    pts = np.vstack([arc(cx, cy, r, r, a, a + np.pi / 2, 5) for cx, cy, a in corners])
    return loop(rng, pts)


def _grid(x0, y0, x1, y1, cols, rows):
    """The inner lines of a cols x rows table inside the box."""
    strokes = [polyline((x, y0), (x, y1)) for x in np.linspace(x0, x1, cols + 1)[1:-1]]
    strokes += [polyline((x0, y), (x1, y)) for y in np.linspace(y0, y1, rows + 1)[1:-1]]
    return strokes


def _button_grid(rng, x0, y0, x1, y1, cols, rows, round_keys):
    """A cols x rows block of separate small keys filling the box."""
    w, h = (x1 - x0) / cols, (y1 - y0) / rows
    strokes = []
    for i in range(cols):
        for j in range(rows):
            cx, cy = x0 + (i + 0.5) * w, y0 + (j + 0.5) * h
            if round_keys:
                strokes.append(circle(rng, cx, cy, 0.33 * min(w, h), 10))
            else:
                strokes.append(rect(rng, cx - 0.34 * w, cy - 0.34 * h, cx + 0.34 * w, cy + 0.34 * h))
    return strokes


def _knobs(rng, x0, x1, y, r, n):
    return [circle(rng, x, y, r, 12) for x in np.linspace(x0, x1, n)]


def _steam(rng, x0, x1, y0, height):
    """Two or three wavy wisps rising from y0."""
    strokes = []
    for x in np.linspace(x0, x1, count(rng, 2, 4)):
        ys = np.linspace(y0, y0 + height, 16)
        xs = x + 0.08 * np.sin((ys - y0) / height * TAU * 1.2 + between(rng, 0, 1))
        strokes.append(np.stack([xs, ys], axis=1))
    return strokes


def _blade(cx, cy, angle, length, width):
    """A petal-shaped blade from the hub outwards."""
    t = np.linspace(0, np.pi, 12)
    outline = np.vstack([np.stack([length * (1 - np.cos(t)) / 2, width * np.sin(t)], axis=1),
                         np.stack([length * (1 + np.cos(t)) / 2, -width * np.sin(t) * 0.3], axis=1)])
    rot = np.array([[np.cos(angle), -np.sin(angle)], [np.sin(angle), np.cos(angle)]])
    return outline @ rot.T + [cx, cy]


def _flame(cx, cy, w, h):
    """A teardrop flame on a round bottom at (cx, cy), its tip h above."""
    return np.vstack([[[cx, cy + h]], arc(cx, cy, w, w, np.pi * 0.8, np.pi * 2.2, 14), [[cx, cy + h]]])


def _legs(xs, y_top, y_bottom):
    return [polyline((x, y_top), (x, y_bottom)) for x in xs]


def _box_with_panel(rng, x0, y0, x1, y1, panel):
    """An appliance front: the box and a control strip across its top."""
    return rect_strokes(rng, x0, y0, x1, y1) + [polyline((x0, y1 - panel), (x1, y1 - panel))]


# ---------------------------------------------------------------- bags and soft things

def backpack(rng):
    """A tall rounded bag, a carry loop on top, a front pocket, maybe shoulder straps."""
    w, top = between(rng, 0.55, 0.75), between(rng, 0.6, 0.85)
    strokes = [_rounded_rect(rng, -w, -1, w, top, between(rng, 0.25, 0.45)),
               arc(0, top, between(rng, 0.15, 0.25), between(rng, 0.12, 0.22), 0, np.pi)]
    pocket_top = between(rng, -0.35, -0.05)
    strokes.append(_rounded_rect(rng, -w * 0.7, -0.85, w * 0.7, pocket_top, 0.12))
    if rng.random() < 0.5:
        strokes.append(polyline((-w * 0.7, pocket_top - 0.12), (w * 0.7, pocket_top - 0.12)))
    if rng.random() < 0.6:
        for s in (-1, 1):
            strokes.append(arc(s * w, (top - 1) / 2, 0.15, (top + 1) * 0.4, np.pi / 2, np.pi / 2 - s * np.pi, 10))
    return strokes


def suitcase(rng):
    """A wide case with rounded corners and a handle on top; maybe straps or wheels."""
    h = between(rng, 0.45, 0.7)
    strokes = [_rounded_rect(rng, -1, -h, 1, h, between(rng, 0.05, 0.2))]
    hw, hh = between(rng, 0.2, 0.35), between(rng, 0.15, 0.3)
    strokes.append(polyline((-hw, h), (-hw, h + hh), (hw, h + hh), (hw, h)))
    if rng.random() < 0.6:
        for x in (-0.55, 0.55):
            strokes.append(polyline((x, -h), (x, h)))
    if rng.random() < 0.4:
        strokes += [circle(rng, -0.7, -h - 0.1, 0.1, 10), circle(rng, 0.7, -h - 0.1, 0.1, 10)]
    return strokes


def pillow(rng):
    """A cushion with its sides pulled in and pointed corners; maybe a crease or two."""
    w, h, pinch = between(rng, 0.8, 1.0), between(rng, 0.45, 0.7), between(rng, 0.08, 0.18)
    t = np.linspace(0, 1, 10)
    sag = np.sin(t * np.pi) * pinch
    sides = [np.stack([-w + 2 * w * t, h - sag], axis=1), np.stack([w - sag, h - 2 * h * t], axis=1),
             np.stack([w - 2 * w * t, -h + sag], axis=1), np.stack([-w + sag, -h + 2 * h * t], axis=1)]
    strokes = [np.vstack(sides)]
    for s in (-1, 1):
        if rng.random() < 0.5:
            strokes.append(polyline((s * w * 0.85, h * 0.85), (s * w * 0.6, h * 0.55)))
    return strokes


def sleeping_bag(rng):
    """A long bag lying down: a round hood with a face opening at one end, a zip along it."""
    length, h = between(rng, 0.85, 1.0), between(rng, 0.28, 0.42)
    body = np.vstack([polyline((-length + h, h), (length - 0.1, h * 0.8)),
                      arc(length - 0.1, 0, 0.1, h * 0.8, np.pi / 2, -np.pi / 2, 6),
                      polyline((length - 0.1, -h * 0.8), (-length + h, -h)),
                      arc(-length + h, 0, h, h, -np.pi / 2, -1.5 * np.pi, 12)])
    strokes = [body, ellipse(rng, -length + h, 0, h * 0.55, h * 0.6, 14)]
    if rng.random() < 0.7:
        strokes.append(polyline((-length + 2 * h, h * 0.2), (length - 0.15, h * 0.15)))
    if rng.random() < 0.5:
        strokes.append(polyline((-length + 2.1 * h, h), (-length + 2.1 * h, -h)))
    return strokes


def basket(rng):
    """A bowl wider at the top with a woven pattern and a big handle arching over it."""
    top, w = between(rng, -0.05, 0.2), between(rng, 0.8, 1.0)
    bottom_w = w * between(rng, 0.6, 0.8)
    strokes = [loop(rng, [(-w, top), (w, top), (bottom_w, -1), (-bottom_w, -1)]),
               arc(0, top, w * between(rng, 0.75, 0.95), 1 - top, 0, np.pi)]
    rows = count(rng, 2, 4)
    for y in np.linspace(top, -1, rows + 2)[1:-1]:
        f = (y + 1) / (top + 1)
        half = bottom_w + (w - bottom_w) * f
        strokes.append(zigzag(-half, half, y - 0.06, y + 0.06, count(rng, 4, 7)))
    if rng.random() < 0.5:
        for x in (-0.4, 0.0, 0.4):
            strokes.append(polyline((x * w, top), (x * bottom_w, -1)))
    return strokes


# ---------------------------------------------------------------- furniture

def chair(rng):
    """A chair from the side (back, seat, two legs) or from the front (four legs)."""
    seat, back = between(rng, -0.2, 0.1), between(rng, 0.75, 1.0)
    w = between(rng, 0.45, 0.7)
    if rng.random() < 0.5:
        strokes = [polyline((-w, back), (-w, -1)), polyline((-w, seat), (w, seat), (w, -1))]
        if rng.random() < 0.5:
            strokes.append(polyline((-w, (seat + back) / 2), (-w + 0.12, (seat + back) / 2)))
        return strokes
    strokes = rect_strokes(rng, -w * 0.85, seat + 0.1, w * 0.85, back)
    strokes.append(loop(rng, [(-w, seat), (w, seat), (w * 0.85, seat + 0.1), (-w * 0.85, seat + 0.1)]))
    strokes += _legs((-w, w), seat, -1) + _legs((-w * 0.6, w * 0.6), seat, -0.8)
    if rng.random() < 0.5:
        strokes += _legs(np.linspace(-w * 0.5, w * 0.5, count(rng, 2, 4)), seat + 0.1, back)
    return strokes


def couch(rng):
    """A sofa from the front: backrest, two armrests, seat cushions, stubby feet."""
    back, seat = between(rng, 0.35, 0.6), between(rng, -0.4, -0.2)
    arm = between(rng, 0.2, 0.3)
    strokes = [_rounded_rect(rng, -1 + arm * 0.6, seat, 1 - arm * 0.6, back, 0.12),
               _rounded_rect(rng, -1, -0.75, -1 + arm, seat + between(rng, 0.2, 0.35), 0.1),
               _rounded_rect(rng, 1 - arm, -0.75, 1, seat + between(rng, 0.2, 0.35), 0.1),
               polyline((-1 + arm, -0.75), (1 - arm, -0.75))]
    strokes.append(polyline((-1 + arm, seat), (1 - arm, seat)))
    for x in np.linspace(-1 + arm, 1 - arm, count(rng, 2, 4) + 1)[1:-1]:
        strokes.append(polyline((x, seat), (x, -0.75)))
    strokes += _legs((-0.85, 0.85), -0.75, -0.95)
    return strokes


def dresser(rng):
    """A chest of three to five drawers with knobs, on short legs; maybe a mirror on top."""
    w, top = between(rng, 0.65, 0.9), between(rng, 0.2, 0.6)
    strokes = rect_strokes(rng, -w, -0.85, w, top)
    drawers = count(rng, 3, 6)
    ys = np.linspace(-0.85, top, drawers + 1)
    strokes += [polyline((-w, y), (w, y)) for y in ys[1:-1]]
    two_knobs = rng.random() < 0.6
    for y0, y1 in zip(ys[:-1], ys[1:]):
        for x in ((-w * 0.45, w * 0.45) if two_knobs else (0,)):
            strokes.append(dot(x, (y0 + y1) / 2, 0.05))
    strokes += _legs((-w * 0.85, w * 0.85), -0.85, -1)
    if rng.random() < 0.4:
        strokes.append(ellipse(rng, 0, top + (1 - top) / 2 + 0.02, w * 0.5, (1 - top) / 2, 20))
    return strokes


def fireplace(rng):
    """A hearth: a mantel shelf over a brick front with an arched opening and flames in it."""
    w, top = between(rng, 0.75, 0.95), between(rng, 0.45, 0.7)
    opening_w, opening_h = w * between(rng, 0.5, 0.65), between(rng, 0.6, 0.9)
    strokes = [rect(rng, -1, top, 1, top + 0.15), polyline((-w, top), (-w, -1), (w, -1), (w, top))]
    arch = arc(0, -1 + opening_h - opening_w * 0.5, opening_w, opening_w * 0.5, np.pi, 0)
    strokes.append(np.vstack([[[-opening_w, -1]], arch, [[opening_w, -1]]]))
    for x in np.linspace(-opening_w * 0.5, opening_w * 0.5, count(rng, 2, 4)):
        strokes.append(_flame(x, -0.8, 0.13, between(rng, 0.35, 0.6)))
    if rng.random() < 0.5:
        for y in np.linspace(-0.8, top - 0.15, 3):
            strokes.append(polyline((-w, y), (-opening_w - 0.05, y)))
            strokes.append(polyline((opening_w + 0.05, y), (w, y)))
    return strokes


def floor_lamp(rng):
    """A tall thin pole on a round foot with a lampshade on top."""
    shade_top, shade_bottom = between(rng, 0.15, 0.3), between(rng, 0.4, 0.55)
    shade_h = between(rng, 0.35, 0.5)
    strokes = [loop(rng, [(-shade_bottom, 1 - shade_h), (shade_bottom, 1 - shade_h), (shade_top, 1), (-shade_top, 1)]),
               polyline((0, 1 - shade_h), (0, -0.9))]
    foot = between(rng, 0.25, 0.45)
    if rng.random() < 0.5:
        strokes.append(ellipse(rng, 0, -0.93, foot, 0.08, 16))
    else:
        strokes.append(polyline((-foot, -1), (0, -0.85), (foot, -1), (-foot, -1)))
    if rng.random() < 0.4:
        strokes.append(polyline((shade_bottom * 0.5, 1 - shade_h), (shade_bottom * 0.5, 1 - shade_h - 0.2)))
    return strokes


def picture_frame(rng):
    """A thick frame (outer and inner rectangles, mitred corners) around a little landscape."""
    w, h = between(rng, 0.7, 1.0), between(rng, 0.7, 1.0)
    border = between(rng, 0.15, 0.25)
    iw, ih = w - border, h - border
    strokes = rect_strokes(rng, -w, -h, w, h) + [rect(rng, -iw, -ih, iw, ih)]
    if rng.random() < 0.6:
        for sx in (-1, 1):
            for sy in (-1, 1):
                strokes.append(polyline((sx * w, sy * h), (sx * iw, sy * ih)))
    peak = between(rng, -0.1, 0.3)
    strokes.append(polyline((-iw, -ih * 0.4), (-iw * 0.3, peak), (iw * 0.2, -ih * 0.2), (iw * 0.5, peak * 0.6), (iw, -ih * 0.3)))
    if rng.random() < 0.6:
        strokes.append(circle(rng, iw * 0.5, ih * 0.6, 0.12, 12))
    if rng.random() < 0.3:
        strokes.append(polyline((-w * 0.5, h), (0, h + 0.3), (w * 0.5, h)))
    return strokes


# ---------------------------------------------------------------- kitchen

def _cup_body(rng, w, top, bottom, taper):
    """A cup's side walls and bottom, open at the top, and its rim."""
    strokes = [polyline((-w, top), (-w * taper, bottom), (w * taper, bottom), (w, top))]
    if rng.random() < 0.6:
        strokes.append(ellipse(rng, 0, top, w, 0.1, 20))
    else:
        strokes.append(polyline((-w, top), (w, top)))
    return strokes


def mug(rng):
    """A straight, wide mug with a thick loop handle (outer and inner curve)."""
    w, top = between(rng, 0.5, 0.65), between(rng, 0.5, 0.8)
    strokes = _cup_body(rng, w, top, -0.9, 1.0)
    cy, ry = (top - 0.9) / 2, between(rng, 0.35, 0.5)
    rx = between(rng, 0.3, 0.4)
    strokes += [arc(w, cy, rx, ry, np.pi / 2, -np.pi / 2, 12), arc(w, cy, rx * 0.5, ry * 0.55, np.pi / 2, -np.pi / 2, 10)]
    if rng.random() < 0.3:
        strokes.append(polyline((-w * 0.5, cy), (w * 0.5, cy)))
    return strokes


def cup_of_coffee(rng):
    """A cup on a saucer with steam curling up from it."""
    w, top = between(rng, 0.45, 0.6), between(rng, -0.05, 0.15)
    strokes = _cup_body(rng, w, top, -0.75, between(rng, 0.6, 0.85))
    strokes.append(arc(w * 0.9, (top - 0.75) / 2, 0.22, 0.2, np.pi / 2, -np.pi / 2, 10))
    saucer = between(rng, 0.85, 1.0)
    if rng.random() < 0.5:
        strokes.append(ellipse(rng, 0, -0.8, saucer, 0.12, 20))
    else:
        strokes.append(polyline((-saucer, -0.75), (-saucer * 0.7, -0.9), (saucer * 0.7, -0.9), (saucer, -0.75)))
    strokes += _steam(rng, -w * 0.5, w * 0.5, top + 0.15, 1 - top - 0.1)
    return strokes


def teapot(rng):
    """A round pot with a spout on one side, a handle on the other and a lid with a knob."""
    rx, ry = between(rng, 0.55, 0.7), between(rng, 0.4, 0.55)
    cy = -0.3
    strokes = [ellipse(rng, 0, cy, rx, ry, 28)]
    spout_y = between(rng, 0.2, 0.45)
    strokes.append(polyline((rx * 0.9, cy - 0.1), (1.0, cy + spout_y), (1.05, cy + spout_y + 0.1)))
    strokes.append(polyline((rx * 0.95, cy + 0.12), (0.95, cy + spout_y + 0.08)))
    strokes.append(arc(-rx, cy, between(rng, 0.25, 0.35), ry * 0.6, np.pi / 2, 1.5 * np.pi, 12))
    lid = between(rng, 0.2, 0.35)
    strokes.append(arc(0, cy + ry, lid, 0.2, 0, np.pi, 10))
    strokes.append(circle(rng, 0, cy + ry + 0.28, 0.07, 8))
    return strokes


def frying_pan(rng):
    """A round pan seen from above with a long straight handle; maybe an egg in it."""
    r = between(rng, 0.5, 0.65)
    cx = -1 + r
    length = between(rng, 0.9, 1.3)
    a = between(rng, -0.35, 0.35)
    d, n = np.array([np.cos(a), np.sin(a)]), np.array([-np.sin(a), np.cos(a)])
    base = np.array([cx, 0]) + d * r
    hw = between(rng, 0.06, 0.1)
    strokes = [circle(rng, cx, 0, r), polyline(base + n * hw, base + d * length + n * hw, base + d * length - n * hw, base - n * hw)]
    if rng.random() < 0.5:
        strokes.append(circle(rng, cx, 0, r * 0.8))
    if rng.random() < 0.4:
        strokes += [ellipse(rng, cx, 0, r * 0.5, r * 0.4, 16), circle(rng, cx, 0, r * 0.18, 10)]
    return strokes


def stove(rng):
    """A cooktop from above: four burners, each rings within a ring; knobs along the front."""
    w, h = between(rng, 0.85, 1.0), between(rng, 0.7, 0.95)
    strokes = rect_strokes(rng, -w, -h, w, h)
    r = min(w, h) * between(rng, 0.28, 0.36)
    rings = count(rng, 0, 2)
    knob_band = -h + 0.25 if rng.random() < 0.5 else None
    top, bottom = h - r - 0.12, (knob_band or -h) + r + 0.12
    for x in (-w / 2, w / 2):
        for y in (top, bottom):
            for k in range(rings + 1):
                strokes.append(circle(rng, x, y, r * (1 - k * 0.4), 16))
    if knob_band is not None:
        strokes.append(polyline((-w, knob_band), (w, knob_band)))
        strokes += [dot(x, (knob_band - h) / 2, 0.05) for x in np.linspace(-w * 0.6, w * 0.6, 4)]
    return strokes


def oven(rng):
    """A box with knobs in a strip at the top and a door with a window and a bar handle."""
    w, h = between(rng, 0.75, 0.95), between(rng, 0.8, 1.0)
    panel = between(rng, 0.2, 0.3)
    strokes = _box_with_panel(rng, -w, -h, w, h, panel)
    strokes += _knobs(rng, -w * 0.65, w * 0.65, h - panel / 2, panel * 0.3, count(rng, 3, 6))
    bar = h - panel - 0.15
    strokes.append(polyline((-w * 0.6, bar), (w * 0.6, bar)))
    strokes.append(rect(rng, -w * 0.7, -h + 0.2, w * 0.7, bar - between(rng, 0.12, 0.25)))
    return strokes


def microwave(rng):
    """A wide box: a window on the left and a keypad column on the right."""
    w, h = 1.0, between(rng, 0.5, 0.7)
    split = between(rng, 0.25, 0.45)
    strokes = rect_strokes(rng, -w, -h, w, h) + [polyline((split, -h), (split, h))]
    strokes.append(_rounded_rect(rng, -w + 0.15, -h + 0.15, split - 0.15, h - 0.15, 0.08))
    px = (split + w) / 2
    strokes.append(rect(rng, split + 0.1, h - 0.3, w - 0.1, h - 0.1))
    strokes += _button_grid(rng, split + 0.08, -h + 0.12, w - 0.08, h - 0.4, 2, count(rng, 2, 4), rng.random() < 0.5)
    if rng.random() < 0.3:
        strokes.append(dot(px, -h + 0.08))
    return strokes


def dishwasher(rng):
    """An open dishwasher: a control strip on top and a rack of standing plates inside."""
    w, h = between(rng, 0.75, 0.9), between(rng, 0.8, 1.0)
    panel = between(rng, 0.15, 0.25)
    strokes = _box_with_panel(rng, -w, -h, w, h, panel)
    strokes += [dot(x, h - panel / 2, 0.04) for x in np.linspace(w * 0.2, w * 0.7, count(rng, 2, 4))]
    rack = between(rng, -0.5, -0.2)
    strokes.append(polyline((-w + 0.1, rack), (w - 0.1, rack)))
    plates = count(rng, 3, 6)
    r = (2 * w - 0.3) / plates / 2 * 1.1
    for x in np.linspace(-w + 0.15 + r, w - 0.15 - r, plates):
        strokes.append(ellipse(rng, x, rack + r * 1.3, r * 0.75, r * 1.3, 14))
    if rng.random() < 0.5:
        strokes.append(polyline((-w + 0.1, -h + 0.2), (w - 0.1, -h + 0.2)))
    return strokes


def toaster(rng):
    """A rounded box with two slots on top, bread sticking out, and a lever on the side."""
    w, h = between(rng, 0.75, 0.95), between(rng, 0.45, 0.65)
    strokes = [_rounded_rect(rng, -w, -0.9, w, -0.9 + 2 * h, between(rng, 0.15, 0.3))]
    top = -0.9 + 2 * h
    slot = w * 0.35
    for cx in (-w * 0.45, w * 0.45):
        strokes.append(polyline((cx - slot, top - 0.1), (cx + slot, top - 0.1)))
        if rng.random() < 0.7:
            bread = between(rng, 0.3, 0.5)
            strokes.append(np.vstack([polyline((cx - slot * 0.9, top - 0.1), (cx - slot * 0.9, top + bread)),
                                      arc(cx, top + bread, slot * 0.9, 0.15, np.pi, 0, 10),
                                      polyline((cx + slot * 0.9, top + bread), (cx + slot * 0.9, top - 0.1))]))
    strokes.append(polyline((w, -0.9 + h), (w + 0.2, -0.9 + h)))
    if rng.random() < 0.5:
        strokes += _legs((-w * 0.7, w * 0.7), -0.9, -1)
    return strokes


def sink(rng):
    """A basin under a curved tap, with a tap handle or two; maybe a cabinet below."""
    w, depth = between(rng, 0.8, 1.0), between(rng, 0.35, 0.6)
    rim = between(rng, -0.1, 0.15)
    strokes = [np.vstack([[[-w - 0.1, rim]], [[-w, rim]], arc(0, rim, w, depth, np.pi, TAU, 16), [[w + 0.1, rim]]]),
               polyline((-w - 0.1, rim), (w + 0.1, rim))]
    reach = between(rng, 0.35, 0.55)
    strokes.append(np.vstack([polyline((0, rim), (0, rim + 0.5)), arc(reach / 2, rim + 0.5, reach / 2, 0.3, np.pi, 0, 10),
                              polyline((reach, rim + 0.5), (reach, rim + 0.35))]))
    for x in ((-0.35,) if rng.random() < 0.5 else (-0.35, 0.35)):
        strokes.append(polyline((x - 0.08, rim + 0.15), (x + 0.08, rim + 0.15)))
        strokes.append(polyline((x, rim), (x, rim + 0.15)))
    if rng.random() < 0.4:
        strokes += rect_strokes(rng, -w, -1, w, rim - depth - 0.05)[:1]
    return strokes


def bottle_of_wine(rng):
    """A bottle with round shoulders and a long neck, a label and a cork."""
    w, shoulder = between(rng, 0.3, 0.42), between(rng, 0.05, 0.3)
    neck_w, neck_top = between(rng, 0.09, 0.14), between(rng, 0.8, 0.95)
    right = np.vstack([polyline((w, -1), (w, shoulder)), arc(neck_w, shoulder, w - neck_w, 0.3, 0, np.pi / 2, 6)[1:],
                       polyline((neck_w, shoulder + 0.3), (neck_w, neck_top))])
    strokes = [np.vstack([right[::-1] * [-1, 1], right]), polyline((-neck_w, neck_top), (neck_w, neck_top))]
    label_top = between(rng, -0.3, shoulder - 0.05)
    if rng.random() < 0.5:
        strokes.append(rect(rng, -w, -0.8, w, label_top))
    else:
        strokes.append(ellipse(rng, 0, (label_top - 0.8) / 2, w * 0.75, (label_top + 0.8) / 2 * 0.8, 16))
    if rng.random() < 0.6:
        strokes.append(rect(rng, -neck_w * 0.8, neck_top, neck_w * 0.8, neck_top + 0.12))
    return strokes


def vase(rng):
    """A round-bellied vase with a narrow neck and a flared lip, in one outline."""
    belly, neck = between(rng, 0.5, 0.75), between(rng, 0.15, 0.3)
    lip, foot = between(rng, 0.25, 0.45), between(rng, 0.2, 0.4)
    belly_y = between(rng, -0.5, -0.1)
    ys = np.linspace(-1, 1, 24)
    key_y, key_w = [-1, belly_y, 0.55, 1], [foot, belly, neck, lip]
    from_bottom = np.interp(ys, key_y, key_w)
    smooth = np.convolve(np.pad(from_bottom, 2, mode="edge"), np.ones(5) / 5, mode="valid")
    right = np.stack([smooth, ys], axis=1)
    strokes = [np.vstack([right[::-1] * [-1, 1], [[-foot, -1]], right])]
    if rng.random() < 0.5:
        strokes.append(ellipse(rng, 0, 1, lip, 0.08, 14))
    if rng.random() < 0.4:
        strokes.append(wave(-belly * 0.8, belly * 0.8, belly_y, 0.06, 3, 20))
    return strokes


# ---------------------------------------------------------------- bathroom, cleaning, cooling

def bathtub(rng):
    """A long tub with a rounded bottom on little feet, a tap at one end; maybe bubbles."""
    w, rim = 1.0, between(rng, -0.05, 0.25)
    depth = between(rng, 0.45, 0.65)
    strokes = [np.vstack([[[-w, rim]], arc(0, rim, w * 0.92, depth, np.pi, TAU, 18)[1:-1], [[w, rim]], [[-w, rim]]])]
    strokes += [polyline((x, rim - depth * 0.85), (x * 1.05, rim - depth - 0.2)) for x in (-0.7, 0.7)]
    tap_x = w * between(rng, 0.65, 0.8)
    strokes.append(polyline((tap_x, rim), (tap_x, rim + 0.45), (tap_x - 0.3, rim + 0.45), (tap_x - 0.3, rim + 0.3)))
    if rng.random() < 0.5:
        for k in range(count(rng, 3, 6)):
            strokes.append(circle(rng, -0.6 + k * 0.25, rim + 0.1 + 0.08 * (k % 2), 0.1, 10))
    return strokes


def toilet(rng):
    """A toilet from the side: a tank on the wall, a bowl with a seat, a narrower foot."""
    tank_h, tank_w = between(rng, 0.45, 0.65), between(rng, 0.3, 0.45)
    seat = between(rng, -0.25, 0.0)
    bowl = between(rng, 0.75, 0.95)
    strokes = rect_strokes(rng, -0.9, seat, -0.9 + tank_w, seat + tank_h + 0.3)
    strokes.append(np.vstack([[[-0.9 + tank_w, seat]], [[bowl, seat]], arc(bowl - 0.45, seat, 0.45, 0.45, 0, -np.pi / 2, 8)[1:],
                              polyline((0.15, -0.5), (0.1, -1), (-0.55, -1), (-0.55, seat))]))
    strokes.append(polyline((-0.9 + tank_w, seat + 0.08), (bowl, seat + 0.08)))
    if rng.random() < 0.5:
        strokes.append(polyline((-0.9 + tank_w + 0.05, seat + 0.08), (-0.9 + tank_w + 0.3, seat + 0.7)))
    if rng.random() < 0.5:
        strokes.append(polyline((-0.85, seat + tank_h + 0.15), (-0.7, seat + tank_h + 0.15)))
    return strokes


def washing_machine(rng):
    """A square box with a control strip and a big round door with a window in it."""
    w = between(rng, 0.8, 0.95)
    panel = between(rng, 0.2, 0.3)
    strokes = _box_with_panel(rng, -w, -1, w, 1, panel)
    r = min(w, (2 - panel) / 2) * between(rng, 0.65, 0.8)
    cy = (-1 + 1 - panel) / 2
    strokes += [circle(rng, 0, cy, r), circle(rng, 0, cy, r * between(rng, 0.6, 0.78))]
    strokes.append(circle(rng, w * 0.6, 1 - panel / 2, panel * 0.3, 10))
    strokes += [dot(x, 1 - panel / 2) for x in np.linspace(-w * 0.7, -w * 0.2, count(rng, 0, 4) + 1)][1:]
    if rng.random() < 0.3:
        strokes.append(wave(-r * 0.5, r * 0.5, cy - r * 0.2, 0.06, 2, 16))
    return strokes


def fan(rng):
    """A standing fan: blades in a round guard on a pole and a foot."""
    r = between(rng, 0.5, 0.65)
    cy = 1 - r
    strokes = [circle(rng, 0, cy, r), circle(rng, 0, cy, 0.08, 10)]
    blades = count(rng, 3, 6)
    for a in np.arange(blades) * TAU / blades + between(rng, 0, 1):
        strokes.append(_blade(0, cy, a, r * 0.9, r * 0.28))
    strokes.append(polyline((0, cy - r), (0, -0.9)))
    strokes.append(polyline((-0.4, -1), (0.4, -1)) if rng.random() < 0.5 else ellipse(rng, 0, -0.95, 0.4, 0.08, 14))
    return strokes


def ceiling_fan(rng):
    """Hanging from the ceiling on a rod: a hub with long flat blades out to both sides."""
    rod = between(rng, 0.25, 0.5)
    hub_y = 0.9 - rod
    strokes = [polyline((-0.4, 1), (0.4, 1)), polyline((0, 1), (0, hub_y + 0.12)),
               ellipse(rng, 0, hub_y, between(rng, 0.18, 0.28), 0.12, 14)]
    length = between(rng, 0.75, 0.95)
    for s in (-1, 1):
        strokes.append(_blade(0, hub_y, np.pi / 2 - s * np.pi / 2 + s * between(rng, -0.06, 0.06), length, 0.12))
    if rng.random() < 0.6:
        strokes.append(np.vstack([[[-0.15, hub_y - 0.12]], arc(0, hub_y - 0.2, 0.18, 0.2, np.pi, TAU, 10), [[0.15, hub_y - 0.12]]]))
    if rng.random() < 0.5:
        strokes.append(polyline((0.05, hub_y - 0.4), (0.05, hub_y - 0.7)))
    return strokes


def cooler(rng):
    """A picnic cool box: a body narrowing to the foot, a lid that sticks out, a handle over it."""
    w, h = between(rng, 0.85, 1.0), between(rng, 0.4, 0.6)
    lid = between(rng, 0.18, 0.3)
    foot = w - between(rng, 0.05, 0.15)
    strokes = [polyline((-w, h - lid), (-foot, -h), (foot, -h), (w, h - lid)), rect(rng, -w - 0.06, h - lid, w + 0.06, h)]
    grip = between(rng, 0.3, 0.5)
    if rng.random() < 0.5:
        strokes.append(arc(0, h - lid / 2, w * 0.95, grip + lid / 2, 0, np.pi, 16))
    else:
        hw = between(rng, 0.3, 0.5)
        strokes.append(polyline((-hw, h), (-hw, h + grip), (hw, h + grip), (hw, h)))
    if rng.random() < 0.5:
        strokes.append(rect(rng, -0.12, h - lid - 0.15, 0.12, h - lid))
    return strokes


# ---------------------------------------------------------------- lights

def chandelier(rng):
    """A hanging light: a chain, a wide curved holder and candles with flames standing on it."""
    candles = count(rng, 3, 6)
    spread, holder = between(rng, 0.8, 1.0), between(rng, -0.3, 0.0)
    sag = between(rng, 0.3, 0.5)
    strokes = [polyline((0, 1), (0, holder - sag)), arc(0, holder, spread, sag, np.pi, TAU, 16)]
    if rng.random() < 0.5:
        strokes.append(polyline((-spread, holder), (spread, holder)))
    candle_h = between(rng, 0.2, 0.35)
    for x in np.linspace(-spread, spread, candles):
        strokes.append(rect(rng, x - 0.06, holder, x + 0.06, holder + candle_h))
        strokes.append(_flame(x, holder + candle_h + 0.2, 0.1, 0.28))
    if rng.random() < 0.4:
        strokes.append(circle(rng, 0, holder - sag - 0.1, 0.1, 10))
    return strokes


def lantern(rng):
    """A camping lantern: ring on top, a cap, a glass body with bars and a flame inside, a base."""
    w, body = between(rng, 0.4, 0.55), between(rng, 0.9, 1.2)
    bottom, top = -0.9, -0.9 + body
    strokes = [circle(rng, 0, top + 0.35, between(rng, 0.12, 0.2), 12),
               loop(rng, [(-w - 0.1, top), (w + 0.1, top), (0.12, top + 0.2), (-0.12, top + 0.2)]),
               rect(rng, -w - 0.1, bottom - 0.1, w + 0.1, bottom)]
    strokes += [polyline((x, bottom), (x, top)) for x in (-w, w)]
    if rng.random() < 0.5:
        strokes += [polyline((x, bottom), (x, top)) for x in np.linspace(-w, w, count(rng, 3, 5))[1:-1]]
    else:
        strokes.append(ellipse(rng, 0, (top + bottom) / 2, w * 0.85, body / 2 * 0.9, 18))
    strokes.append(_flame(0, bottom + body * 0.35, 0.1, body * 0.3))
    return strokes


def flashlight(rng):
    """A torch on its side: a tube, a wider head, a switch, and a cone of light spreading out."""
    tube_h, head_h = between(rng, 0.18, 0.26), between(rng, 0.32, 0.45)
    x0, x_head, x1 = -1, between(rng, -0.45, -0.25), between(rng, -0.15, 0.0)
    strokes = [loop(rng, [(x0, -tube_h), (x_head, -tube_h), (x1, -head_h), (x1, head_h), (x_head, tube_h), (x0, tube_h)]),
               polyline((x1, -head_h), (x1, head_h))]
    strokes.append(rect(rng, x0 + 0.25, tube_h, x0 + 0.45, tube_h + 0.1))
    end, spread = between(rng, 0.85, 1.0), between(rng, 0.7, 0.95)
    strokes += [polyline((x1 + 0.1, head_h), (end, spread)), polyline((x1 + 0.1, -head_h), (end, -spread))]
    if rng.random() < 0.5:
        strokes.append(arc(end - spread * 0.4, 0, spread * 0.4, spread, -np.pi / 2, np.pi / 2, 12))
    else:
        strokes += [polyline((x1 + 0.15, y * head_h * 0.5), (end, y * spread * 0.5)) for y in (-1, 1)]
    return strokes


# ---------------------------------------------------------------- electronics

def _screen(rng, x0, y0, x1, y1, inset):
    """A device's casing and the screen inside it."""
    return [_rounded_rect(rng, x0, y0, x1, y1, inset), rect(rng, x0 + inset, y0 + inset, x1 - inset, y1 - inset)]


def computer(rng):
    """A desktop computer: a monitor on a stand, a keyboard in front; maybe a tower or a mouse."""
    w, bottom = between(rng, 0.7, 0.9), between(rng, -0.15, 0.1)
    strokes = _screen(rng, -w, bottom, w, 1, 0.1)
    stand = between(rng, 0.2, 0.3)
    strokes += [polyline((-0.08, bottom), (-0.12, bottom - stand), (0.12, bottom - stand), (0.08, bottom)),
                polyline((-0.35, bottom - stand), (0.35, bottom - stand))]
    kb_top = bottom - stand - 0.15
    strokes.append(loop(rng, [(-w, -1), (w, -1), (w * 0.85, kb_top), (-w * 0.85, kb_top)]))
    strokes += _grid(-w * 0.9, -1, w * 0.9, kb_top, count(rng, 4, 7), 2)[:-1]
    if rng.random() < 0.4:
        strokes.append(ellipse(rng, w + 0.15, -0.8, 0.1, 0.15, 10))
    return strokes


def laptop(rng):
    """An open laptop: a screen tilted back over a flat keyboard deck with a touchpad."""
    w, hinge = between(rng, 0.8, 0.95), between(rng, -0.4, -0.2)
    lean = between(rng, 0.0, 0.15)
    strokes = [loop(rng, [(-w, hinge), (w, hinge), (w + lean, 1), (-w - lean, 1)]),
               loop(rng, [(-w + 0.12, hinge + 0.12), (w - 0.12, hinge + 0.12), (w + lean - 0.12, 0.88), (-w - lean + 0.12, 0.88)]),
               loop(rng, [(-w, hinge), (w, hinge), (1.0, -1), (-1.0, -1)])]
    rows = count(rng, 1, 3)
    for y in np.linspace(hinge - 0.1, -0.65, rows + 1)[:-1]:
        if rng.random() < 0.3:
            strokes.append(zigzag(-w * 0.8, w * 0.8, y, y - 0.08, count(rng, 5, 9)))
        else:
            strokes.append(polyline((-w * 0.85, y), (w * 0.85, y)))
    strokes.append(rect(rng, -0.22, -0.95, 0.22, -0.72))
    return strokes


def iphone(rng):
    """A smartphone: a tall rounded slab, the screen, a home button or a notch and a camera dot."""
    w = between(rng, 0.4, 0.55)
    strokes = [_rounded_rect(rng, -w, -1, w, 1, between(rng, 0.1, 0.22))]
    strokes.append(dot(w * 0.55, 0.88, 0.04))
    style = rng.choice(["button", "notch"])
    if style == "button":
        strokes += [rect(rng, -w + 0.08, -0.7, w - 0.08, 0.76), circle(rng, 0, -0.85, 0.1, 10), polyline((-0.15, 0.88), (0.15, 0.88))]
    else:
        strokes.append(np.vstack([polyline((-w + 0.07, 0.92), (-0.2, 0.92), (-0.15, 0.82), (0.15, 0.82), (0.2, 0.92), (w - 0.07, 0.92)),
                                  polyline((w - 0.07, -0.92), (-w + 0.07, -0.92), (-w + 0.07, 0.92))]))
        strokes.append(polyline((w - 0.07, 0.92), (w - 0.07, -0.92)))
    if rng.random() < 0.5:
        strokes += [rect(rng, x - 0.08, y - 0.08, x + 0.08, y + 0.08) for x in (-w * 0.5, 0, w * 0.5) for y in (0.5, 0.2)]
    return strokes


def calculator(rng):
    """A tall box: a display at the top and a grid of keys below."""
    w, display = between(rng, 0.55, 0.75), between(rng, 0.3, 0.45)
    strokes = [_rounded_rect(rng, -w, -1, w, 1, 0.1), rect(rng, -w + 0.12, 1 - 0.12 - display, w - 0.12, 0.88)]
    cols, rows = count(rng, 3, 5), count(rng, 4, 6)
    keys_top = 1 - 0.22 - display
    if rng.random() < 0.5:
        strokes += _button_grid(rng, -w + 0.08, -0.92, w - 0.08, keys_top, cols, rows, rng.random() < 0.4)
    else:
        strokes.append(rect(rng, -w + 0.12, -0.88, w - 0.12, keys_top))
        strokes += _grid(-w + 0.12, -0.88, w - 0.12, keys_top, cols, rows)
    if rng.random() < 0.4:
        strokes.append(polyline((w - 0.4, 1 - 0.12 - display * 0.4), (w - 0.25, 1 - 0.12 - display * 0.4)))
    return strokes


def keyboard(rng):
    """A long flat board: rows of small keys and a long space bar."""
    h = between(rng, 0.4, 0.55)
    strokes = [_rounded_rect(rng, -1, -h, 1, h, 0.08)]
    rows = count(rng, 2, 4)
    space_top = -h + 0.1 + 0.16
    strokes.append(rect(rng, -0.45, -h + 0.1, 0.45, space_top))
    strokes.append(polyline((-1, space_top + 0.08), (1, space_top + 0.08)))
    strokes += _grid(-1, space_top + 0.08, 1, h, count(rng, 4, 8), rows)
    return strokes


def remote_control(rng):
    """A long narrow handset with a power button, arrow pad and a column of small buttons."""
    w = between(rng, 0.22, 0.32)
    strokes = [_rounded_rect(rng, -w, -1, w, 1, between(rng, 0.08, 0.2)), circle(rng, w * 0.4, 0.8, 0.07, 8)]
    if rng.random() < 0.6:
        strokes.append(circle(rng, 0, 0.35, w * 0.7, 14))
        strokes.append(dot(0, 0.35, 0.05))
    rows = count(rng, 3, 6)
    for y in np.linspace(-0.85, 0.0, rows):
        strokes += [dot(x, y, 0.045) for x in (-w * 0.5, w * 0.5)]
    return strokes


def radio(rng):
    """A portable radio: a carry handle, a round speaker, a tuning window and an antenna."""
    h = between(rng, 0.45, 0.65)
    strokes = [_rounded_rect(rng, -1, -h - 0.2, 1, h - 0.2, 0.12)]
    r = between(rng, 0.3, 0.42)
    strokes.append(circle(rng, -0.45, -0.2, min(r, h - 0.05)))
    if rng.random() < 0.5:
        strokes.append(circle(rng, -0.45, -0.2, min(r, h - 0.05) * 0.45, 12))
    strokes.append(rect(rng, 0.1, -0.05, 0.85, h - 0.35))
    strokes.append(polyline((0.45, -0.05), (0.45, h - 0.35)))
    strokes += _knobs(rng, 0.25, 0.7, -h + 0.05, 0.08, 2)
    if rng.random() < 0.6:
        strokes.append(polyline((0.8, h - 0.2), (0.4 + between(rng, 0, 0.5), 1)))
    else:
        strokes.append(arc(0, h - 0.2, 0.6, 0.35, 0, np.pi, 10))
    return strokes


def _speaker(rng, x0, x1, y0, y1):
    cx, w = (x0 + x1) / 2, (x1 - x0) / 2
    return rect_strokes(rng, x0, y0, x1, y1) + [circle(rng, cx, y0 + (y1 - y0) * 0.32, w * 0.75, 14),
                                                circle(rng, cx, y0 + (y1 - y0) * 0.78, w * 0.38, 10)]


def stereo(rng):
    """A hi-fi: two tall speaker boxes, woofer and tweeter each, around a player unit."""
    spk_w, spk_h = between(rng, 0.42, 0.55), between(rng, 1.0, 1.4)
    unit_w = 1 - spk_w - 0.1
    strokes = _speaker(rng, -1, -1 + spk_w, -1, -1 + spk_h)
    strokes += _speaker(rng, 1 - spk_w, 1, -1, -1 + spk_h)
    unit_h = between(rng, 0.4, 0.7)
    strokes.append(rect(rng, -unit_w, -1, unit_w, -1 + unit_h))
    strokes.append(rect(rng, -unit_w * 0.8, -1 + unit_h * 0.55, unit_w * 0.4, -1 + unit_h * 0.85))
    strokes += [dot(x, -1 + unit_h * 0.25, 0.04) for x in np.linspace(-unit_w * 0.6, unit_w * 0.6, count(rng, 2, 5))]
    return strokes


def telephone(rng):
    """A desk phone: a handset resting on a sloped base with a round dial or a keypad."""
    w, top = between(rng, 0.75, 0.95), between(rng, -0.05, 0.2)
    strokes = [loop(rng, [(-w, -1), (w, -1), (w * 0.7, top), (-w * 0.7, top)])]
    hs = top + between(rng, 0.15, 0.3)
    reach = w * 0.95
    strokes.append(polyline((-reach, hs), (-reach, hs + 0.3), (reach, hs + 0.3), (reach, hs)))
    strokes += [rect(rng, s * reach - 0.05, hs - 0.12, s * (reach - 0.35), hs) for s in (-1, 1)]
    cy = (top - 1) / 2 + 0.05
    if rng.random() < 0.5:
        strokes += [circle(rng, 0, cy, 0.35), circle(rng, 0, cy, 0.1, 8)]
    else:
        strokes += _button_grid(rng, -0.35, cy - 0.35, 0.35, cy + 0.3, 3, 3, True)
    if rng.random() < 0.5:
        coil = np.linspace(0, 6 * np.pi, 30)
        strokes.append(np.stack([w + 0.1 + 0.1 * np.sin(coil), np.linspace(-0.7, hs, 30)], axis=1))
    return strokes


def wristwatch(rng):
    """A watch face with hands between two strap pieces, one with holes."""
    r = between(rng, 0.38, 0.5)
    strap = r * between(rng, 0.6, 0.8)
    strokes = [circle(rng, 0, 0, r) if rng.random() < 0.7 else _rounded_rect(rng, -r, -r, r, r, 0.12)]
    for s in (-1, 1):
        strokes.append(polyline((-strap, s * r * 0.85), (-strap, s * 1.0), (strap, s * 1.0), (strap, s * r * 0.85)))
    hour = between(rng, -1, 0.5)
    strokes += [polyline((0, 0), (0, r * 0.7)), polyline((0, 0), (r * 0.5 * np.cos(hour), r * 0.5 * np.sin(hour)))]
    if rng.random() < 0.5:
        strokes += [dot(0, y, 0.04) for y in np.linspace(-r - 0.12, -0.9, count(rng, 2, 4))]
    if rng.random() < 0.4:
        strokes.append(rect(rng, r, -0.06, r + 0.1, 0.06))
    return strokes


# ---------------------------------------------------------------- paper and pictures

def spreadsheet(rng):
    """A table of many rows and columns with a narrow header row and header column."""
    w, h = between(rng, 0.8, 1.0), between(rng, 0.6, 0.9)
    cols, rows = count(rng, 2, 5), count(rng, 3, 6)
    head_col, head_row = -w + between(rng, 0.15, 0.25), h - between(rng, 0.12, 0.2)
    strokes = rect_strokes(rng, -w, -h, w, h)
    strokes += [polyline((head_col, -h), (head_col, h)), polyline((-w, head_row), (w, head_row))]
    strokes += _grid(head_col, -h, w, head_row, cols, rows)
    strokes += [polyline((x, head_row), (x, h)) for x in np.linspace(head_col, w, cols + 1)[1:-1]]
    strokes += [polyline((-w, y), (head_col, y)) for y in np.linspace(-h, head_row, rows + 1)[1:-1]]
    return strokes


def book(rng):
    """An open book (two curved pages over a spine, lines of text) or a closed one (cover and pages)."""
    if rng.random() < 0.55:
        sag = between(rng, 0.1, 0.25)
        strokes = []
        for s in (-1, 1):
            strokes.append(polyline((0, 0.6 - sag), (s * 0.5, 0.75), (s * 1.0, 0.65), (s * 1.0, -0.65), (s * 0.5, -0.5), (0, -0.75)))
            for y in np.linspace(0.35, -0.35, count(rng, 2, 5)):
                strokes.append(polyline((s * 0.2, y), (s * 0.8, y + 0.05)))
        strokes.append(polyline((0, 0.6 - sag), (0, -0.75)))
        return strokes
    w, h = between(rng, 0.55, 0.75), between(rng, 0.75, 0.9)
    pages = between(rng, 0.18, 0.26)
    strokes = [rect(rng, -w, -h, w, h),
               polyline((w, h), (w + pages, h - pages), (w + pages, -h - pages), (-w + pages, -h - pages), (-w, -h))]
    for f in np.linspace(0, 1, count(rng, 1, 3) + 2)[1:-1]:
        strokes.append(polyline((w + pages * f, h - pages * f), (w + pages * f, -h - pages * f), (-w + pages * f, -h - pages * f)))
    strokes.append(polyline((-w + 0.15, h), (-w + 0.15, -h)))
    if rng.random() < 0.6:
        strokes.append(rect(rng, -w * 0.4, h * 0.3, w * 0.7, h * 0.6))
    return strokes


def the_mona_lisa(rng):
    """The famous portrait: a frame around a woman with long hair, a small smile and folded hands."""
    w, h = between(rng, 0.65, 0.8), 1.0
    strokes = rect_strokes(rng, -w, -h, w, h)
    if rng.random() < 0.5:
        strokes.append(rect(rng, -w + 0.1, -h + 0.1, w - 0.1, h - 0.1))
    head_y, hr = between(rng, 0.25, 0.4), between(rng, 0.22, 0.28)
    strokes.append(ellipse(rng, 0, head_y, hr, hr * 1.3, 18))
    strokes.append(np.vstack([[[-hr * 1.5, head_y - hr * 2.2]], arc(0, head_y, hr * 1.4, hr * 1.6, np.pi * 1.2, np.pi * -0.2, 16),
                              [[hr * 1.5, head_y - hr * 2.2]]]))
    strokes.append(arc(0, head_y - hr * 0.35, hr * 0.4, hr * 0.2, np.pi * 1.2, np.pi * 1.8, 6))
    strokes += [dot(-hr * 0.4, head_y + hr * 0.2, 0.035), dot(hr * 0.4, head_y + hr * 0.2, 0.035)]
    shoulders = head_y - hr * 1.5
    strokes.append(polyline((-w + 0.1, -h + 0.15), (-w * 0.6, shoulders - 0.15), (-hr * 0.6, shoulders),
                            (hr * 0.6, shoulders), (w * 0.6, shoulders - 0.15), (w - 0.1, -h + 0.15)))
    if rng.random() < 0.6:
        strokes.append(polyline((-w * 0.5, -0.7), (w * 0.5, -0.55)))
    return strokes


# Class name (as in the catalogue) -> drawer.
DRAWERS = {
    "backpack": backpack, "basket": basket, "bathtub": bathtub, "calculator": calculator,
    "ceiling fan": ceiling_fan, "iphone": iphone, "chair": chair, "chandelier": chandelier,
    "computer": computer, "cooler": cooler, "couch": couch, "dishwasher": dishwasher, "dresser": dresser,
    "fan": fan, "fireplace": fireplace, "floor lamp": floor_lamp, "frying pan": frying_pan,
    "keyboard": keyboard, "lantern": lantern, "laptop": laptop, "microwave": microwave, "mug": mug,
    "cup of coffee": cup_of_coffee, "oven": oven, "picture frame": picture_frame, "pillow": pillow,
    "radio": radio, "remote control": remote_control, "sink": sink, "sleeping bag": sleeping_bag,
    "spreadsheet": spreadsheet, "stereo": stereo, "stove": stove, "suitcase": suitcase, "teapot": teapot,
    "telephone": telephone, "toaster": toaster, "toilet": toilet, "vase": vase,
    "washing machine": washing_machine, "wristwatch": wristwatch, "bottle of wine": bottle_of_wine,
    "flashlight": flashlight, "book": book, "the mona lisa": the_mona_lisa,
}
