"""Drawers of vehicles, buildings, places and the outdoors.

Classes: airplane, ambulance, barn, beach, bulldozer, bus, bush, camouflage, campfire, cannon,
canoe, castle, church, cruise ship, diving board, fire hydrant, firetruck, flying saucer, garden,
garden hose, grass, helicopter, hospital, hot tub, hurricane, jail, lighthouse, mailbox, map,
motorbike, ocean, palm tree, parachute, pickup truck, police car, pond, pool, river, roller coaster,
rollerskates, school bus, skateboard, skyscraper, speedboat, streetlight, submarine, swing set, the
eiffel tower, the great wall of china, tractor, train, truck, van, waterslide, windmill.
"""
import numpy as np

from shapes import TAU, arc, circle, dot, ellipse, loop, polyline, rotated, rect, rect_strokes, scallops, wave
from variation import between, count
from drawers import car, umbrella


# ---------------------------------------------------------------- shared pieces

def _placed(strokes, scale, dx, dy):
    """A whole drawing shrunk and moved, to become one part of a scene."""
    return [s * scale + [dx, dy] for s in strokes]


def _wheels(rng, xs, y, r, hubs=False):
    strokes = [circle(rng, x, y, r, 16) for x in xs]
    if hubs:
        strokes += [circle(rng, x, y, r * 0.35, 8) for x in xs]
    return strokes


def _window_row(rng, x0, x1, y0, y1, n):
    """n equal windows side by side between x0 and x1."""
    gap = (x1 - x0) * 0.12 / max(n - 1, 1)
    w = (x1 - x0 - gap * (n - 1)) / n
    return [rect(rng, x0 + i * (w + gap), y0, x0 + i * (w + gap) + w, y1) for i in range(n)]


def _plus(rng, cx, cy, size):
    """A plus sign: an outlined cross or two thick bars."""
    a, b = size, size * between(rng, 0.3, 0.4)
    if rng.random() < 0.6:
        pts = [(b, a), (b, b), (a, b), (a, -b), (b, -b), (b, -a), (-b, -a), (-b, -b), (-a, -b), (-a, b), (-b, b), (-b, a)]
        return [loop(rng, np.array(pts) + [cx, cy])]
    return [polyline((cx, cy - a), (cx, cy + a)), polyline((cx - a, cy), (cx + a, cy))]


def _battlements(x0, x1, y, height, teeth):
    """The square-toothed top edge of a castle wall, left to right."""
    xs = np.linspace(x0, x1, 2 * teeth + 2)
    pts = []
    for i, x in enumerate(xs):
        top = y + height * (i % 2 == 0)
        pts += [(x, top)] if i == 0 else [(x, pts[-1][1]), (x, top)]
    return np.array(pts)


def _wave_rows(rng, x0, x1, y_top, y_bottom, rows):
    strokes = []
    for y in np.linspace(y_top, y_bottom, rows):
        strokes.append(wave(x0, x1, y, between(rng, 0.06, 0.12), count(rng, 2, 5), phase=between(rng, 0, TAU)))
    return strokes


def _ladder(rng, x0, x1, y0, y1):
    strokes = [polyline((x0, y0), (x0, y1)), polyline((x1, y0), (x1, y1))]
    for y in np.linspace(y0 + 0.12, y1 - 0.12, count(rng, 3, 6)):
        strokes.append(polyline((x0, y), (x1, y)))
    return strokes


def _blob(rng, cx, cy, r, bumps):
    """An irregular closed lump."""
    t = np.linspace(0, TAU, 25)
    radius = r * (1 + sum(between(rng, -0.15, 0.15) * np.sin(k * t + between(rng, 0, TAU)) for k in range(2, bumps)))
    a = t + between(rng, 0, TAU)
    return np.stack([cx + radius * np.cos(a), cy + radius * np.sin(a) * between(rng, 0.6, 1.0)], axis=1)


def _spiral(cx, cy, r0, r1, turns, phase=0.0, n=80):
    t = np.linspace(0, 1, n)
    a = phase + t * TAU * turns
    r = r0 + (r1 - r0) * t
    return np.stack([cx + r * np.cos(a), cy + r * np.sin(a)], axis=1)


def _flower(rng, x, y, stem):
    head = y + stem
    strokes = [polyline((x, y), (x, head - 0.1))]
    r = between(rng, 0.12, 0.18)
    if rng.random() < 0.6:
        strokes.append(scallops(rng, x, head, r * 1.4, r * 1.4, count(rng, 5, 7), 0.45))
    else:
        strokes += [circle(rng, x, head, r * 0.5, 8)] + [circle(rng, x + r * np.cos(a), head + r * np.sin(a), r * 0.55, 8)
                                                        for a in np.arange(5) * TAU / 5]
    return strokes


# ---------------------------------------------------------------- road vehicles

def bus(rng):
    top = between(rng, 0.45, 0.7)
    strokes = rect_strokes(rng, -1, -0.45, 1, top) + _window_row(rng, -0.9, 0.5, 0.0, top - 0.12, count(rng, 3, 6))
    strokes.append(rect(rng, 0.62, -0.35, 0.9, top - 0.1))  # the door at the front
    if rng.random() < 0.5:
        strokes.append(rect(rng, -0.5, top, 0.3, top + 0.15))  # destination sign
    return strokes + _wheels(rng, [-0.6, 0.6], -0.45, between(rng, 0.16, 0.22))


def school_bus(rng):
    top = between(rng, 0.45, 0.65)
    hood = between(rng, -0.1, 0.1)
    body = polyline((-1, -0.45), (1, -0.45), (1, hood), (0.65, hood + 0.05), (0.6, top), (-1, top), (-1, -0.45))
    strokes = [body] + _window_row(rng, -0.9, 0.5, hood + 0.1, top - 0.1, count(rng, 3, 6))
    strokes += [polyline((-1, hood - 0.1), (1, hood - 0.1))]
    if rng.random() < 0.6:
        strokes.append(polyline((-1, hood - 0.25), (1, hood - 0.25)))
    strokes += _wheels(rng, [-0.6, 0.6], -0.45, between(rng, 0.16, 0.22))
    return strokes


def _van_body(rng):
    top = between(rng, 0.45, 0.7)
    nose = between(rng, -0.05, 0.15)
    body = loop(rng, [(-1, -0.45), (1, -0.45), (1, nose), (0.7, top), (-1, top)])
    return [body], top, nose


def van(rng):
    strokes, top, nose = _van_body(rng)
    strokes.append(polyline((0.4, nose), (0.85, nose), (0.62, top - 0.08), (0.4, top - 0.08), (0.4, nose)))
    if rng.random() < 0.6:
        strokes.append(polyline((0.3, -0.45), (0.3, top)))  # sliding door
    if rng.random() < 0.5:
        strokes.append(rect(rng, -0.85, nose, -0.2, top - 0.1))
    return strokes + _wheels(rng, [-0.6, 0.6], -0.45, between(rng, 0.17, 0.24))


def ambulance(rng):
    strokes, top, nose = _van_body(rng)
    strokes.append(polyline((0.45, nose), (0.85, nose), (0.65, top - 0.08), (0.45, top - 0.08), (0.45, nose)))
    strokes += _plus(rng, -0.35, (top - 0.45) / 2 + 0.05, between(rng, 0.28, 0.38))
    strokes.append(rect(rng, 0.2, top, 0.45, top + between(rng, 0.1, 0.2)))  # the light
    return strokes + _wheels(rng, [-0.6, 0.6], -0.45, between(rng, 0.17, 0.24))


def _cab(rng, x0, x1, bottom, top):
    """A truck's cab, facing right, with its window."""
    nose = between(rng, 0.7, 0.9)
    cab = loop(rng, [(x0, bottom), (x1, bottom), (x1, top - 0.25), (x0 + (x1 - x0) * nose, top), (x0, top)])
    window = rect(rng, x0 + 0.1, top - 0.35, x0 + (x1 - x0) * 0.7, top - 0.1)
    return [cab, window]


def truck(rng):
    box_top = between(rng, 0.5, 0.9)
    cab_top = between(rng, 0.2, 0.4)
    strokes = rect_strokes(rng, -1, -0.45, 0.3, box_top) + _cab(rng, 0.35, 1, -0.45, cab_top)
    xs = [-0.7, -0.35, 0.7] if rng.random() < 0.5 else [-0.6, 0.7]
    return strokes + _wheels(rng, xs, -0.5, between(rng, 0.15, 0.2))


def pickup_truck(rng):
    bed = between(rng, -0.1, 0.1)
    roof = between(rng, 0.45, 0.65)
    body = loop(rng, [(-1, -0.4), (1, -0.4), (1, bed - 0.05), (0.55, bed), (0.35, roof), (-0.2, roof), (-0.2, bed), (-1, bed)])
    strokes = [body, polyline((-0.1, bed + 0.05), (-0.1, roof - 0.1), (0.3, roof - 0.1), (0.45, bed + 0.05), (-0.1, bed + 0.05))]
    if rng.random() < 0.5:
        strokes.append(polyline((-1, bed), (-1, bed + 0.15), (-0.2, bed + 0.15)))  # the bed's far rim
    return strokes + _wheels(rng, [-0.6, 0.6], -0.42, between(rng, 0.18, 0.24))


def police_car(rng):
    strokes = car(rng)  # its roof runs at y = 0.55
    w, h = between(rng, 0.2, 0.3), between(rng, 0.15, 0.25)
    strokes.append(rect(rng, -w, 0.55, w, 0.55 + h))
    for s in (-1, 1):  # flashing rays
        for k in range(count(rng, 1, 3)):
            y = 0.6 + 0.15 * k
            strokes.append(polyline((s * (w + 0.08), y), (s * (w + 0.28), y + 0.08 * k)))
    if rng.random() < 0.5:
        strokes.append(polyline((-1, -0.15), (1, -0.15)))
    return strokes


def firetruck(rng):
    top = between(rng, 0.2, 0.45)
    strokes = rect_strokes(rng, -1, -0.45, 0.4, top) + _cab(rng, 0.42, 1, -0.45, top + 0.15)
    rise = between(rng, 0.0, 0.35)

    def ladder_y(x, side):  # the ladder lies on the roof, tilted up towards the cab
        return top + 0.1 + 0.2 * side + rise * (x + 1) / 1.3

    rails = [polyline((-1, ladder_y(-1, side)), (0.3, ladder_y(0.3, side))) for side in (0, 1)]
    rungs = [polyline((x, ladder_y(x, 0)), (x, ladder_y(x, 1))) for x in np.linspace(-0.85, 0.15, count(rng, 4, 8))]
    strokes += rails + rungs + _wheels(rng, [-0.65, 0.7], -0.5, between(rng, 0.15, 0.2))
    if rng.random() < 0.5:
        strokes.append(circle(rng, -0.3, -0.05, 0.18, 12))  # hose reel
    return strokes


def bulldozer(rng):
    track_top = between(rng, -0.5, -0.35)
    half_height = track_top + 0.72
    track = np.vstack([arc(-0.55, -0.72, 0.3, half_height, np.pi / 2, 3 * np.pi / 2),
                       arc(0.25, -0.72, 0.3, half_height, -np.pi / 2, np.pi / 2)])
    track = np.vstack([track, track[:1]])
    strokes = [track] + _wheels(rng, np.linspace(-0.55, 0.25, count(rng, 2, 5)), -0.72, 0.12)
    strokes += rect_strokes(rng, -0.75, track_top, 0.35, track_top + 0.35)
    cab_top = between(rng, 0.35, 0.6)
    strokes.append(rect(rng, -0.7, track_top + 0.35, -0.05, cab_top))
    strokes.append(rect(rng, -0.6, track_top + 0.45, -0.15, cab_top - 0.1))
    blade = np.vstack([polyline((0.7, -1), (1, -1)), arc(1.05, -0.55, 0.3, 0.45, -np.pi / 2 - 0.3, -3 * np.pi / 2 + 0.3)[::-1],
                       polyline((0.95, -0.1), (0.7, -1))])
    return strokes + [blade, polyline((0.35, track_top + 0.15), (0.8, -0.45))]


def tractor(rng):
    big = between(rng, 0.42, 0.55)
    small = between(rng, 0.2, 0.3)
    strokes = _wheels(rng, [-0.45], -1 + big, big, hubs=True) + _wheels(rng, [0.65], -1 + small, small, hubs=True)
    hood_top = between(rng, -0.2, 0.0)
    strokes.append(loop(rng, [(-0.05, -0.55), (0.95, -0.55), (0.95, hood_top), (-0.05, hood_top)]))
    cab_top = between(rng, 0.5, 0.85)
    strokes.append(polyline((-0.85, -0.25), (-0.85, cab_top), (-0.05, cab_top), (-0.05, hood_top)))
    if rng.random() < 0.6:
        strokes.append(rect(rng, -0.7, hood_top + 0.1, -0.2, cab_top - 0.12))
    strokes.append(polyline((0.6, hood_top), (0.6, hood_top + between(rng, 0.3, 0.5))))  # exhaust pipe
    return strokes


def _carriage(rng, x0, x1):
    strokes = rect_strokes(rng, x0, -0.5, x1, 0.3) + _window_row(rng, x0 + 0.08, x1 - 0.08, -0.1, 0.18, count(rng, 2, 4))
    return strokes + _wheels(rng, [x0 + 0.2, x1 - 0.2], -0.6, 0.12) + [polyline((x1, -0.35), (x1 + 0.1, -0.35))]


def train(rng):
    chimney = between(rng, 0.3, 0.5)
    strokes = [rect(rng, 0.0, -0.5, 0.95, 0.05), rect(rng, -0.45, -0.5, 0.0, 0.5), rect(rng, -0.35, 0.1, -0.1, 0.38),
               polyline((0.6, 0.05), (0.6, chimney), (0.8, chimney), (0.8, 0.05)),
               polyline((0.95, -0.5), (1.15, -0.62), (0.95, -0.62))]
    strokes += _wheels(rng, np.linspace(-0.3, 0.75, count(rng, 3, 5)), -0.62, 0.13)
    if rng.random() < 0.6:
        strokes += [circle(rng, 0.7 + 0.2 * k, chimney + 0.15 + 0.15 * k, 0.1 + 0.04 * k, 10) for k in range(count(rng, 1, 4))]
    x = -0.55
    for _ in range(count(rng, 0, 2)):
        w = between(rng, 0.7, 1.0)
        strokes += _carriage(rng, x - w, x)
        x -= w + 0.1
    return strokes


def motorbike(rng):
    r = between(rng, 0.28, 0.36)
    strokes = _wheels(rng, [-0.65, 0.65], -0.6, r, hubs=True)
    seat = between(rng, 0.0, 0.15)
    strokes.append(loop(rng, [(-0.65, -0.6), (-0.45, seat), (0.3, seat + 0.05), (0.45, -0.2), (0.05, -0.55)]))
    strokes.append(polyline((-0.6, seat + 0.05), (-0.05, seat + 0.12)))
    strokes.append(polyline((0.65, -0.6), (0.4, 0.35), (0.2, 0.45)))  # fork and handlebar
    if rng.random() < 0.6:
        strokes.append(polyline((-0.3, -0.35), (-0.95, -0.3)))  # exhaust
    if rng.random() < 0.4:
        strokes.append(circle(rng, 0.53, 0.15, 0.1, 8))  # headlight
    return strokes


def skateboard(rng):
    """From the side: a deck with kicked-up ends on two wheels."""
    kick = between(rng, 0.12, 0.3)
    deck = polyline((-1.0, kick), (-0.75, 0.0), (0.75, 0.0), (1.0, kick), (0.95, kick + 0.08),
                    (0.72, -0.1), (-0.72, -0.1), (-0.95, kick + 0.08), (-1.0, kick))
    r = between(rng, 0.1, 0.16)
    strokes = [deck] + _wheels(rng, [-0.55, 0.55], -0.1 - r, r)
    if rng.random() < 0.6:  # the trucks holding the wheels
        strokes += [polyline((-0.65, -0.1), (-0.55, -0.1 - r)), polyline((0.65, -0.1), (0.55, -0.1 - r))]
    return strokes


def rollerskates(rng):
    heel = between(rng, 0.75, 1.0)
    toe = between(rng, 0.6, 0.9)
    boot = loop(rng, [(-0.7, -0.3), (-0.7, heel), (-0.1, heel), (-0.05, 0.25), (toe, 0.05), (toe + 0.1, -0.3)])
    strokes = [boot, polyline((-0.75, -0.42), (toe + 0.15, -0.42))]
    n = count(rng, 2, 5)
    r = between(rng, 0.14, 0.2)
    strokes += _wheels(rng, np.linspace(-0.5, toe - 0.1, n), -0.45 - r, r)
    for k in range(count(rng, 0, 4)):  # laces
        y = heel - 0.2 - 0.2 * k
        strokes.append(polyline((-0.25, y), (-0.05, y - 0.12)))
    return strokes


# ---------------------------------------------------------------- air and sea

def airplane(rng):
    span = between(rng, 0.75, 1.0)
    if rng.random() < 0.5:  # seen from above
        body = np.vstack([arc(0, 0.8, 0.13, 0.2, 0, np.pi), polyline((-0.13, 0.8), (-0.1, -0.9), (0.1, -0.9), (0.13, 0.8))])
        sweep = between(rng, 0.1, 0.4)
        wings = [polyline((-0.13, 0.25), (-span, -sweep), (-span, -sweep - 0.15), (-0.12, -0.05)),
                 polyline((0.13, 0.25), (span, -sweep), (span, -sweep - 0.15), (0.12, -0.05))]
        tail = polyline((-0.4, -0.95), (-0.1, -0.7), (0.1, -0.7), (0.4, -0.95))
        return [body] + wings + [tail]
    h = between(rng, 0.15, 0.25)
    body = np.vstack([polyline((-1, h + 0.35), (-0.75, h), (0.75, h)), arc(0.75, 0, 0.25, h, np.pi / 2, -np.pi / 2),
                      polyline((0.75, -h), (-0.85, -h), (-1, h + 0.35))])
    wing = polyline((0.25, -0.05), (-0.3, -span * 0.8), (-0.05, -span * 0.8), (0.45, -0.05))
    strokes = [body, wing, polyline((-0.7, h + 0.1), (-0.85, -0.05))]
    if rng.random() < 0.6:
        strokes += [dot(x, h * 0.35, 0.04) for x in np.linspace(-0.5, 0.6, count(rng, 3, 7))]
    return strokes


def helicopter(rng):
    cabin = ellipse(rng, 0.2, -0.15, between(rng, 0.4, 0.5), between(rng, 0.3, 0.4))
    boom = polyline((-0.25, 0.0), (-1, 0.1), (-1, -0.02), (-0.25, -0.2))
    rotor_y = between(rng, 0.4, 0.5)
    strokes = [cabin, boom, polyline((0.2, 0.2), (0.2, rotor_y)), polyline((-0.9, rotor_y), (1.1, rotor_y)),
               arc(0.3, -0.1, 0.25, 0.2, 0.0, np.pi / 2 + 0.3)]
    strokes.append(polyline((-1.05, 0.25), (-0.95, -0.15)) if rng.random() < 0.5 else circle(rng, -1, 0.05, 0.15, 10))
    if rng.random() < 0.7:  # landing skids
        strokes += [polyline((-0.2, -0.7), (0.65, -0.7), (0.75, -0.6)), polyline((0.05, -0.45), (0.05, -0.7)),
                    polyline((0.4, -0.48), (0.4, -0.7))]
    return strokes


def flying_saucer(rng):
    w = between(rng, 0.85, 1.0)
    h = between(rng, 0.2, 0.3)
    dome = between(rng, 0.35, 0.55)
    strokes = [ellipse(rng, 0, 0, w, h), arc(0, h * 0.6, dome, dome * 1.1, 0, np.pi)]
    strokes += [dot(x, -h * 0.2, 0.05) for x in np.linspace(-w * 0.6, w * 0.6, count(rng, 3, 6))]
    if rng.random() < 0.5:  # the beam
        strokes += [polyline((-0.25, -h), (-0.7, -1)), polyline((0.25, -h), (0.7, -1))]
    if rng.random() < 0.4:
        strokes.append(polyline((0, h * 0.6 + dome * 1.1), (0, h + dome + 0.3)))
    return strokes


def parachute(rng):
    w = between(rng, 0.8, 1.0)
    bumps = count(rng, 3, 6)
    xs = np.linspace(w, -w, bumps + 1)
    hem = np.vstack([arc((a + b) / 2, 0.2, abs(a - b) / 2, 0.12, 0, -np.pi)[::-1] for a, b in zip(xs[:-1], xs[1:])])
    canopy = np.vstack([arc(0, 0.2, w, between(rng, 0.55, 0.75), np.pi, 0), hem[::-1]])
    person_y = between(rng, -0.75, -0.55)
    strokes = [canopy]
    for x in xs:
        strokes.append(polyline((x, 0.2), (0, person_y + 0.15)))
    if rng.random() < 0.5:
        strokes.append(rect(rng, -0.15, person_y - 0.25, 0.15, person_y + 0.1))
    else:
        strokes += [circle(rng, 0, person_y + 0.05, 0.1, 10), polyline((0, person_y - 0.05), (0, person_y - 0.35)),
                    polyline((-0.15, person_y - 0.55), (0, person_y - 0.35), (0.15, person_y - 0.55))]
    return strokes


def submarine(rng):
    h = between(rng, 0.3, 0.42)
    tower = between(rng, 0.3, 0.45)
    strokes = [ellipse(rng, 0, -0.1, 1, h), polyline((-0.25, h - 0.12), (-0.2, h + tower), (0.2, h + tower), (0.25, h - 0.12))]
    peri = h + tower + between(rng, 0.15, 0.3)
    strokes.append(polyline((0.05, h + tower), (0.05, peri), (0.25, peri)))
    strokes += [circle(rng, x, -0.1, 0.09, 10) for x in np.linspace(-0.5, 0.5, count(rng, 2, 5))]
    if rng.random() < 0.5:
        strokes.append(polyline((-1.0, -0.1), (-1.15, 0.1), (-1.15, -0.3), (-1.0, -0.1)))
    if rng.random() < 0.4:
        strokes += [circle(rng, 1.1 + 0.1 * k, 0.1 + 0.2 * k, 0.05 + 0.02 * k, 8) for k in range(3)]
    return strokes


def speedboat(rng):
    bow = between(rng, 0.1, 0.3)
    hull = loop(rng, [(-1, bow * 0.3), (1, bow), (0.6, -0.3), (-0.95, -0.3)])
    strokes = [hull, polyline((0.0, bow * 0.6), (0.25, bow + 0.35), (0.45, bow * 0.8))]
    strokes += _wave_rows(rng, -1.1, 0.9, -0.45, -0.6, count(rng, 1, 3))
    for y in np.linspace(-0.15, 0.15, count(rng, 2, 4)):  # speed lines behind it
        strokes.append(polyline((-1.15, y), (-1.6, y)))
    if rng.random() < 0.5:
        strokes.append(rect(rng, -1.1, -0.25, -0.95, 0.15))  # outboard motor
    return strokes


def canoe(rng):
    """From the side: a long shallow hull whose tips curl up."""
    sag, tip = between(rng, 0.3, 0.5), between(rng, 0.15, 0.35)
    hull = np.vstack([polyline((-1.05, 0.2 + tip)), arc(0, 0.2, 0.95, sag, np.pi + 0.1, TAU - 0.1),
                      polyline((1.05, 0.2 + tip), (0.8, 0.2), (-0.8, 0.2), (-1.05, 0.2 + tip))])
    strokes = [hull] + [polyline((x, 0.2), (x, 0.2 - sag * 0.7)) for x in np.linspace(-0.4, 0.4, count(rng, 0, 3))]
    if rng.random() < 0.4:
        strokes.append(wave(-1, 1, 0.05 - sag, 0.05, 3, 30))
    if rng.random() < 0.6:  # a paddle
        a = between(rng, -0.9, -0.4)
        d = np.array([np.cos(a), np.sin(a)])
        strokes += [np.stack([-d * 0.2 + [0.1, 0.8], d * 0.8 + [0.1, 0.8]]),
                    ellipse(rng, *(d * 1.05 + [0.1, 0.8]), 0.1, 0.22)]
    return strokes


def cruise_ship(rng):
    strokes = [loop(rng, [(-1, 0), (1.05, 0), (0.8, -0.5), (-0.85, -0.5)])]
    top = 0.0
    decks = count(rng, 2, 4)
    for k in range(decks):
        x0, x1 = -0.8 + 0.12 * k, 0.65 - 0.15 * k
        strokes.append(polyline((x0, top), (x0, top + 0.25), (x1, top + 0.25), (x1, top)))
        strokes += [dot(x, top + 0.12, 0.04) for x in np.linspace(x0 + 0.1, x1 - 0.1, count(rng, 3, 6))]
        top += 0.25
    for x in np.linspace(-0.4, 0.2, count(rng, 1, 4)):
        strokes.append(polyline((x, top), (x + 0.05, top + 0.3), (x + 0.22, top + 0.3), (x + 0.2, top)))
    strokes += [circle(rng, x, -0.25, 0.07, 8) for x in np.linspace(-0.6, 0.6, count(rng, 0, 6))]
    if rng.random() < 0.5:
        strokes += _wave_rows(rng, -1.1, 1.1, -0.65, -0.65, 1)
    return strokes


def cannon(rng):
    tilt = between(rng, 0.15, 0.6)
    length, thick = between(rng, 1.2, 1.6), between(rng, 0.2, 0.28)
    barrel = [(-0.3, -thick), (length - 0.3, -thick * 0.7), (length - 0.3, thick * 0.7), (-0.3, thick)]
    barrel = np.vstack([polyline(*barrel), arc(-0.3, 0, thick, thick, np.pi / 2, 3 * np.pi / 2)])
    strokes = [rotated(barrel, tilt) + [-0.35, 0.0]]
    r = between(rng, 0.3, 0.4)
    strokes += _wheels(rng, [-0.35], -0.2 - r * 0.5, r, hubs=True)
    if rng.random() < 0.5:  # cannon balls
        strokes += [circle(rng, 0.6 + 0.25 * k, -0.85, 0.12, 10) for k in range(count(rng, 1, 4))]
    if rng.random() < 0.5:
        strokes.append(polyline((-0.65, 0.05), (-0.8, 0.25)))  # fuse
    return strokes


# ---------------------------------------------------------------- buildings

def barn(rng):
    wall = between(rng, 0.05, 0.3)
    if rng.random() < 0.6:  # the bent barn roof
        roof = polyline((-0.85, wall), (-0.65, wall + 0.45), (0, wall + 0.7), (0.65, wall + 0.45), (0.85, wall))
    else:
        roof = polyline((-0.95, wall), (0, wall + 0.7), (0.95, wall))
    strokes = rect_strokes(rng, -0.8, -1, 0.8, wall) + [roof]
    door_top = between(rng, -0.35, -0.15)
    door_w = between(rng, 0.3, 0.45)
    strokes += [rect(rng, -door_w, -1, door_w, door_top), polyline((-door_w, -1), (door_w, door_top)),
                polyline((door_w, -1), (-door_w, door_top))]
    if rng.random() < 0.6:
        strokes.append(rect(rng, -0.15, wall + 0.1, 0.15, wall + 0.35))  # hay loft
    return strokes


def _tower(rng, x0, x1, top):
    teeth = count(rng, 1, 3)
    return [np.vstack([polyline((x0, -1), (x0, top)), _battlements(x0, x1, top, 0.15, teeth), polyline((x1, top), (x1, -1))])]


def castle(rng):
    wall = between(rng, 0.0, 0.3)
    tower = wall + between(rng, 0.3, 0.55)
    strokes = _tower(rng, -1, -0.55, tower) + _tower(rng, 0.55, 1, tower)
    strokes.append(_battlements(-0.55, 0.55, wall, 0.15, count(rng, 2, 4)))
    strokes.append(polyline((-1, -1), (1, -1)))
    strokes.append(np.vstack([polyline((-0.2, -1), (-0.2, -0.55)), arc(0, -0.55, 0.2, 0.2, np.pi, 0), polyline((0.2, -0.55), (0.2, -1))]))
    if rng.random() < 0.5:
        for x in (-0.78, 0.78):
            strokes += [polyline((x, tower + 0.15), (x, tower + 0.5)), polyline((x, tower + 0.5), (x + 0.25, tower + 0.42), (x, tower + 0.34))]
    if rng.random() < 0.5:
        strokes += [rect(rng, x - 0.06, tower - 0.35, x + 0.06, tower - 0.12) for x in (-0.78, 0.78)]
    return strokes


def _church_cross(cx, base, size):
    return [polyline((cx, base), (cx, base + size)), polyline((cx - size * 0.35, base + size * 0.65), (cx + size * 0.35, base + size * 0.65))]


def church(rng):
    wall = between(rng, 0.0, 0.25)
    cross = between(rng, 0.35, 0.5)
    if rng.random() < 0.5:  # a steeple beside the nave
        spire = between(rng, 0.55, 0.8)
        strokes = rect_strokes(rng, -1, -1, 0.2, wall) + [polyline((-1.05, wall), (-0.4, wall + 0.45), (0.2, wall + 0.45))]
        strokes += [polyline((0.2, -1), (0.2, wall + 0.45), (0.7, wall + 0.45), (0.7, -1), (0.2, -1)),
                    polyline((0.2, wall + 0.45), (0.45, wall + 0.45 + spire), (0.7, wall + 0.45))]
        strokes += _church_cross(0.45, wall + 0.45 + spire, cross)
        door_x = -0.4
    else:  # a front with the cross over the gable
        strokes = rect_strokes(rng, -0.7, -1, 0.7, wall) + [polyline((-0.85, wall), (0, wall + 0.6), (0.85, wall))]
        strokes += _church_cross(0, wall + 0.6, cross)
        door_x = 0.0
    strokes.append(np.vstack([polyline((door_x - 0.18, -1), (door_x - 0.18, -0.55)), arc(door_x, -0.55, 0.18, 0.2, np.pi, 0),
                              polyline((door_x + 0.18, -0.55), (door_x + 0.18, -1))]))
    if rng.random() < 0.5:
        strokes.append(circle(rng, door_x, wall - 0.25, 0.14, 10))
    return strokes


def hospital(rng):
    top = between(rng, 0.55, 0.9)
    half = between(rng, 0.7, 0.95)
    strokes = rect_strokes(rng, -half, -1, half, top)
    strokes += _plus(rng, 0, top - 0.35, between(rng, 0.22, 0.3))
    rows = count(rng, 1, 3)
    for k in range(rows):
        y = -0.15 - 0.3 * k
        strokes += [rect(rng, x - 0.1, y - 0.1, x + 0.1, y + 0.1) for x in (-half + 0.25, half - 0.25)]
    strokes.append(rect(rng, -0.18, -1, 0.18, -0.55))
    return strokes


def jail(rng):
    half = between(rng, 0.65, 0.9)
    bars = count(rng, 3, 7)
    strokes = rect_strokes(rng, -half, -0.95, half, 0.95)
    strokes += [polyline((x, -0.95), (x, 0.95)) for x in np.linspace(-half, half, bars + 2)[1:-1]]
    if rng.random() < 0.5:
        strokes.append(polyline((-half, 0.2), (half, 0.2)))
    return strokes


def lighthouse(rng):
    base, top = between(rng, 0.3, 0.45), between(rng, 0.15, 0.25)
    lamp = between(rng, 0.25, 0.4)
    strokes = [polyline((-base, -1), (-top, 0.3), (top, 0.3), (base, -1), (-base, -1))]
    for y in np.linspace(-0.65, 0.0, count(rng, 2, 4)):
        w = base + (top - base) * (y + 1) / 1.3
        strokes.append(polyline((-w, y), (w, y + 0.1)))
    strokes += [rect(rng, -top, 0.3, top, 0.3 + lamp), polyline((-top - 0.05, 0.3 + lamp), (0, 0.55 + lamp), (top + 0.05, 0.3 + lamp))]
    beams = between(rng, 0.6, 0.95)
    for s in (-1, 1):
        strokes.append(polyline((s * (top + 0.05), 0.3 + lamp * 0.7), (s * beams, 0.45 + lamp), (s * beams, 0.05 + lamp * 0.4), (s * (top + 0.05), 0.3 + lamp * 0.3)))
    if rng.random() < 0.5:
        strokes.append(wave(-1, 1, -1.05, 0.06, 3, 30))
    return strokes


def skyscraper(rng):
    """One to three tall, narrow towers side by side with rows of windows."""
    strokes = []
    x0 = 0.0
    towers = count(rng, 1, 4)
    tallest = rng.choice(towers)
    for i in range(towers):
        width = between(rng, 0.45, 0.65)
        h = 1.0 if i == tallest else between(rng, 0.2, 0.8)
        strokes += rect_strokes(rng, x0, -1, x0 + width, h)
        for y in np.linspace(-0.8, h - 0.2, count(rng, 4, 8)):  # windows: a grid of taps
            strokes += [dot(x0 + width * f, y) for f in (0.3, 0.7)]
        if i == tallest and rng.random() < 0.5:
            strokes.append(polyline((x0 + width / 2, h), (x0 + width / 2, h + 0.3)))  # antenna
        x0 += width
    return strokes


def windmill(rng):
    hub = between(rng, 0.15, 0.35)
    strokes = [polyline((-0.4, -1), (-0.2, hub - 0.05), (0.2, hub - 0.05), (0.4, -1), (-0.4, -1)),
               polyline((-0.25, hub - 0.05), (0, hub + 0.25), (0.25, hub - 0.05))]
    length, w = between(rng, 0.7, 0.9), between(rng, 0.1, 0.18)
    phase = between(rng, 0, np.pi / 2)
    for k in range(4):
        blade = rect(rng, 0.08, 0, length, w)
        strokes.append(rotated(blade, phase + k * np.pi / 2) + [0, hub + 0.1])
    strokes.append(circle(rng, 0, hub + 0.1, 0.07, 8))
    if rng.random() < 0.6:
        strokes.append(np.vstack([polyline((-0.1, -1), (-0.1, -0.75)), arc(0, -0.75, 0.1, 0.1, np.pi, 0), polyline((0.1, -0.75), (0.1, -1))]))
    return strokes


def the_eiffel_tower(rng):
    foot = between(rng, 0.6, 0.9)
    bend = between(rng, 2.0, 3.5)
    y = np.linspace(-1, 0.75, 20)
    x = 0.06 + (foot - 0.06) * ((0.75 - y) / 1.75) ** bend
    strokes = [np.stack([-x, y], axis=1), np.stack([x, y], axis=1), polyline((0, 0.75), (0, 1.05)),
               arc(0, -1, foot * 0.55, 0.35, np.pi, 0)]
    for level in ([-0.55, 0.05] if rng.random() < 0.6 else [-0.55]):
        w = 0.06 + (foot - 0.06) * ((0.75 - level) / 1.75) ** bend
        strokes.append(polyline((-w - 0.1, level), (w + 0.1, level)))
    if rng.random() < 0.5:  # criss-cross girders
        strokes += [polyline((-x[12], y[12]), (x[16], y[16])), polyline((x[12], y[12]), (-x[16], y[16]))]
    return strokes


def the_great_wall_of_china(rng):
    """A crenellated wall snaking over the hills, with watchtowers."""
    amp = between(rng, 0.15, 0.35)
    phase = between(rng, 0, TAU)

    def ridge(x):
        return amp * np.sin(phase + x * 2.2)

    xs = np.linspace(-1, 1, count(rng, 5, 8))
    merlon = between(rng, 0.15, 0.22)
    top = []
    for x0, x1 in zip(xs[:-1], xs[1:]):
        xm = (x0 + x1) / 2
        top += [(x0, ridge(x0)), (x0, ridge(x0) + merlon), (xm, ridge(xm) + merlon), (xm, ridge(xm))]
    top.append((xs[-1], ridge(xs[-1])))
    thick = between(rng, 0.35, 0.5)
    line = np.linspace(-1, 1, 20)
    strokes = [np.array(top), np.stack([line, ridge(line) - thick], axis=1)]
    for x in np.linspace(-0.55, 0.55, count(rng, 1, 3)):
        strokes.append(polyline((x - 0.18, ridge(x) - thick), (x - 0.18, ridge(x) + 0.45), (x + 0.18, ridge(x) + 0.45),
                                (x + 0.18, ridge(x) - thick)))
    return strokes


# ---------------------------------------------------------------- street and yard things

def mailbox(rng):
    h = between(rng, 0.3, 0.45)
    box = np.vstack([polyline((0.7, 0.05 + h), (0.7, 0.05), (-0.7, 0.05), (-0.7, 0.05 + h)),
                     arc(0, 0.05 + h, 0.7, between(rng, 0.25, 0.4), np.pi, 0)])
    strokes = [box, polyline((-0.08, 0.05), (-0.08, -1)), polyline((0.08, 0.05), (0.08, -1))]
    flag = between(rng, 0.55, 0.9)
    strokes += [polyline((0.45, 0.25), (0.45, flag)), rect(rng, 0.45, flag - 0.22, 0.75, flag)]
    if rng.random() < 0.5:
        strokes.append(arc(-0.7, 0.05 + h * 0.6, 0.12, h * 0.6, np.pi / 2, 3 * np.pi / 2))
    return strokes


def fire_hydrant(rng):
    w = between(rng, 0.28, 0.38)
    top = between(rng, 0.2, 0.4)
    strokes = [np.vstack([polyline((w, top), (w, -0.8), (-w, -0.8), (-w, top)), arc(0, top, w, w * 0.9, np.pi, 0)]),
               rect(rng, -w - 0.15, -1, w + 0.15, -0.8), rect(rng, -0.08, top + w * 0.9, 0.08, top + w * 0.9 + 0.12)]
    nozzle = between(rng, 0.15, 0.3)
    for s in (-1, 1):
        strokes.append(rect(rng, s * w, -0.3, s * (w + nozzle), -0.05))
    if rng.random() < 0.5:
        strokes.append(circle(rng, 0, -0.2, 0.12, 10))
    return strokes


def streetlight(rng):
    top = between(rng, 0.6, 0.85)
    strokes = [polyline((0, -1), (0, top)), polyline((-0.25, -1), (0.25, -1))]
    if rng.random() < 0.6:  # a curved arm with the lamp hanging from it
        reach = between(rng, 0.45, 0.7)
        strokes.append(arc(reach / 2, top, reach / 2, 0.25, np.pi, 0))
        strokes.append(loop(rng, [(reach - 0.15, top), (reach + 0.15, top), (reach + 0.25, top - 0.15), (reach - 0.25, top - 0.15)]))
        lamp_x, lamp_y = reach, top - 0.2
    else:  # a lantern on the top
        strokes.append(loop(rng, [(-0.15, top), (0.15, top), (0.25, top + 0.35), (-0.25, top + 0.35)]))
        strokes.append(polyline((-0.3, top + 0.35), (0, top + 0.5), (0.3, top + 0.35)))
        lamp_x, lamp_y = 0.0, top + 0.2
    if rng.random() < 0.6:
        strokes += [polyline((lamp_x - 0.1, lamp_y), (lamp_x - 0.4, lamp_y - 0.7)), polyline((lamp_x + 0.1, lamp_y), (lamp_x + 0.4, lamp_y - 0.7))]
    return strokes


def swing_set(rng):
    top = between(rng, 0.7, 0.95)
    spread = between(rng, 0.15, 0.3)
    strokes = [polyline((-0.95 - spread, -1), (-0.9, top), (-0.95 + spread, -1)),
               polyline((0.95 - spread, -1), (0.9, top), (0.95 + spread, -1)), polyline((-1.0, top), (1.0, top))]
    swings = count(rng, 1, 3)
    for x in np.linspace(-0.25, 0.25, swings) if swings > 1 else [between(rng, -0.2, 0.2)]:
        seat = between(rng, -0.6, -0.35)
        strokes += [polyline((x - 0.18, top), (x - 0.18, seat)), polyline((x + 0.18, top), (x + 0.18, seat)),
                    rect(rng, x - 0.25, seat - 0.08, x + 0.25, seat)]
    return strokes


def diving_board(rng):
    """A plank sticking out from its stand far over the water."""
    board = between(rng, 0.0, 0.4)
    reach = between(rng, 0.6, 1.0)
    strokes = [loop(rng, [(-1, board), (reach, board + 0.02), (reach, board + 0.1), (-1, board + 0.08)]),
               loop(rng, [(-1.05, -0.7), (-0.45, -0.7), (-0.6, board), (-0.9, board)])]
    strokes += _wave_rows(rng, -0.3, 1.2, -0.75, -0.95, count(rng, 1, 3))
    if rng.random() < 0.5:
        strokes += _ladder(rng, -1.3, -1.1, -0.7, board + 0.35)
    return strokes


def waterslide(rng):
    tower = between(rng, 0.4, 0.7)
    strokes = _ladder(rng, -1, -0.65, -1, tower) + [polyline((-1.05, tower), (-0.6, tower))]
    wiggle = between(rng, 0.1, 0.3)
    t = np.linspace(0, 1, 30)
    x = -0.6 + 1.5 * t
    y = tower - (tower + 0.7) * t + wiggle * np.sin(t * TAU * 1.5)
    gap = between(rng, 0.14, 0.22)
    strokes += [np.stack([x, y], axis=1), np.stack([x, y + gap], axis=1)]
    strokes += _wave_rows(rng, 0.3, 1.2, -0.85, -0.95, 1)
    if rng.random() < 0.5:
        strokes += [circle(rng, 0.95 + 0.15 * k, -0.6 + 0.1 * (k % 2), 0.05, 8) for k in range(3)]  # splash
    return strokes


def roller_coaster(rng):
    hills = count(rng, 1, 4)
    x = np.linspace(-1, 1, 60)
    height = between(rng, 0.5, 0.8)
    decay = between(rng, 0.2, 0.6)
    y = -0.3 + height * (1 - decay * (x + 1) / 2) * (0.5 + 0.5 * np.cos((x + 1) * np.pi * hills))
    strokes = [np.stack([x, y], axis=1)]
    if rng.random() < 0.5:
        strokes.append(np.stack([x, y - 0.1], axis=1))
    for i in np.linspace(5, 55, count(rng, 3, 7)).astype(int):
        strokes.append(polyline((x[i], y[i] - 0.05), (x[i], -1)))
    if rng.random() < 0.5:  # a loop standing in the first valley
        r = between(rng, 0.25, 0.35)
        strokes.append(circle(rng, -1 + 1 / hills, -0.3 + r, r, 20))
    if rng.random() < 0.6:  # a car on the track
        i = int(between(rng, 10, 50))
        strokes.append(rect(rng, x[i] - 0.12, y[i] + 0.05, x[i] + 0.12, y[i] + 0.25))
    return strokes


# ---------------------------------------------------------------- water

def ocean(rng):
    strokes = _wave_rows(rng, -1, 1, 0.6, -0.7, count(rng, 3, 6))
    if rng.random() < 0.3:
        strokes.append(polyline((-1, 0.85), (1, 0.85)))  # the horizon
    return strokes


def beach(rng):
    sea = between(rng, -0.1, 0.2)
    strokes = [wave(-1, 1, sea, between(rng, 0.05, 0.1), count(rng, 3, 6)),
               polyline((-1, sea - 0.45), (-0.2, sea - 0.3), (0.4, sea - 0.6), (1, sea - 0.5))]
    strokes += [circle(rng, 0.7, 0.75, between(rng, 0.15, 0.22), 12)]
    extra = rng.choice(["umbrella", "palm", "none"])
    if extra == "umbrella":
        strokes += _placed(umbrella(rng), 0.35, -0.5, sea - 0.2)
    elif extra == "palm":
        strokes += _placed(palm_tree(rng), 0.45, -0.55, sea + 0.05)
    if rng.random() < 0.4:
        strokes.append(polyline((0.1, 0.55), (0.2, 0.6), (0.3, 0.55)))  # a gull
    return strokes


def pond(rng):
    rx, ry = between(rng, 0.85, 1.0), between(rng, 0.35, 0.5)
    strokes = [ellipse(rng, 0, -0.3, rx, ry)]
    for x in np.linspace(-rx * 0.8, -rx * 0.4, count(rng, 1, 4)):  # cattails
        tip = between(rng, 0.35, 0.7)
        strokes += [polyline((x, -0.25), (x, tip)), ellipse(rng, x, tip - 0.2, 0.06, 0.15, 10)]
    if rng.random() < 0.6:  # a lily pad
        strokes.append(np.vstack([arc(0.35, -0.35, 0.22, 0.12, 0.3, TAU - 0.3), [[0.35, -0.35]], [[0.35 + 0.22 * np.cos(0.3), -0.35 + 0.12 * np.sin(0.3)]]]))
    if rng.random() < 0.5:
        strokes.append(arc(-0.05, -0.4, 0.2, 0.07, np.pi, TAU))
    return strokes


def pool(rng):
    half = between(rng, 0.75, 1.0)
    h = between(rng, 0.4, 0.6)
    strokes = rect_strokes(rng, -half, -h, half, h)
    strokes += _wave_rows(rng, -half + 0.15, half - 0.15, h * 0.4, -h * 0.5, count(rng, 1, 3))
    rail = between(rng, 0.3, 0.5)
    for x in (0.2, 0.45):  # the ladder hooked over the edge
        strokes.append(np.vstack([arc(x - 0.1, h, 0.1, 0.15, 0, np.pi)[::-1], polyline((x, h), (x, h - rail))]))
    strokes += [polyline((0.2, h - 0.15), (0.45, h - 0.15))]
    if rng.random() < 0.5:
        strokes += [polyline((-half, y), (half, y)) for y in np.linspace(-h, h, 4)[1:-1]]
    return strokes


def river(rng):
    bend = between(rng, 0.2, 0.45)
    y = np.linspace(1, -1, 30)
    x = bend * np.sin(y * between(rng, 2.0, 3.5) + between(rng, 0, TAU))
    width = 0.15 + (1 - y) * between(rng, 0.2, 0.35)
    strokes = [np.stack([x - width, y], axis=1), np.stack([x + width, y], axis=1)]
    for i in (10, 20):
        strokes.append(wave(x[i] - width[i] * 0.5, x[i] + width[i] * 0.5, y[i], 0.04, 1.5, 12))
    if rng.random() < 0.4:
        strokes += [polyline((-1, 0.2), (-0.9, 0.4), (-0.8, 0.2)), polyline((0.9, -0.3), (1.0, -0.1), (1.1, -0.3))]
    return strokes


def hot_tub(rng):
    w, rim = between(rng, 0.8, 1.0), between(rng, 0.15, 0.25)
    depth = between(rng, 0.4, 0.6)
    strokes = [ellipse(rng, 0, 0, w, rim), np.vstack([polyline((-w, 0), (-w, -depth)), arc(0, -depth, w, rim, np.pi, TAU),
                                                   polyline((w, -depth), (w, 0))])]
    strokes += [circle(rng, x, 0, 0.05, 6) for x in np.linspace(-w * 0.6, w * 0.6, count(rng, 3, 7))]
    for x in np.linspace(-0.45, 0.45, count(rng, 2, 4)):  # steam
        strokes.append(np.stack([x + 0.08 * np.sin(np.linspace(0, TAU * 1.5, 16)), np.linspace(0.3, 0.9, 16)], axis=1))
    if rng.random() < 0.4:
        strokes.append(circle(rng, -0.4, 0.25, 0.15, 10))  # a bather's head
    return strokes


# ---------------------------------------------------------------- nature

def bush(rng):
    h = between(rng, 0.6, 0.9)
    bumps = count(rng, 5, 9)
    t = np.linspace(0, np.pi, bumps * 8 + 1)
    r = 1.0 + 0.18 * np.abs(np.sin(t * bumps / 1.0))
    top = np.stack([np.cos(t) * r, -0.5 + h * np.sin(t) * r], axis=1)
    strokes = [np.vstack([top, top[:1]])]
    if rng.random() < 0.5:
        strokes += [circle(rng, x, y, 0.05, 6) for x, y in zip(np.linspace(-0.5, 0.5, 4), (-0.1, 0.1, -0.05, 0.15))]
    if rng.random() < 0.4:
        strokes.append(polyline((-1.2, -0.5), (1.2, -0.5)))
    return strokes


def camouflage(rng):
    """A patch of irregular blotches, one on each cell of a loose grid."""
    strokes = rect_strokes(rng, -1, -0.8, 1, 0.8) if rng.random() < 0.5 else []
    cols, rows = count(rng, 3, 5), count(rng, 2, 4)
    for cx in np.linspace(-0.65, 0.65, cols):
        for cy in np.linspace(-0.45, 0.45, rows):
            if rng.random() < 0.85:
                r = between(rng, 0.5, 0.7) * min(1.3 / cols, 0.9 / rows)
                strokes.append(_blob(rng, cx + between(rng, -0.1, 0.1), cy + between(rng, -0.1, 0.1), r, 5))
    return strokes


def campfire(rng):
    log = between(rng, 0.1, 0.16)
    strokes = [rotated(rect(rng, -0.8, -log, 0.8, log), a) + [0, -0.7] for a in (0.3, -0.3)]
    tips = count(rng, 2, 5)
    xs = np.linspace(-0.55, 0.55, 2 * tips + 1)
    ys = [between(rng, 0.3, 0.9) if i % 2 else -0.1 for i in range(len(xs))]
    ys[0] = ys[-1] = -0.5
    strokes.append(np.stack([xs, ys], axis=1))
    if rng.random() < 0.5:
        strokes.append(polyline((-0.2, -0.45), (0, 0.0), (0.2, -0.45)))  # inner flame
    if rng.random() < 0.4:
        strokes += [dot(x, y, 0.04) for x, y in ((-0.5, 0.8), (0.4, 1.0), (0.1, 1.15))]
    return strokes


def grass(rng):
    blades = count(rng, 7, 15)
    xs = np.linspace(-1, 1, 2 * blades + 1)
    ys = [-0.3 if i % 2 == 0 else between(rng, 0.0, 0.6) for i in range(len(xs))]
    lean = [0.0 if i % 2 == 0 else between(rng, -0.08, 0.08) for i in range(len(xs))]
    strokes = [np.stack([xs + lean, ys], axis=1)]
    if rng.random() < 0.5:
        strokes.append(polyline((-1.05, -0.35), (1.05, -0.35)))
    return strokes


def garden(rng):
    strokes = [polyline((-1, -0.6), (1, -0.6))]
    for x in np.linspace(-0.75, 0.75, count(rng, 3, 6)):
        strokes += _flower(rng, x, -0.6, between(rng, 0.4, 0.8))
    if rng.random() < 0.5:  # a fence behind
        strokes += [polyline((x, -0.6), (x, 0.6)) for x in (-1, 1)] + [polyline((-1, 0.4), (1, 0.4))]
    if rng.random() < 0.4:
        strokes += [arc(x, -0.6, 0.1, 0.12, 0, np.pi) for x in (-0.5, 0.1, 0.55)]  # sprouts
    return strokes


def garden_hose(rng):
    """A hose lying in loops, its nozzle spraying water."""
    loops = count(rng, 2, 5)
    r = between(rng, 0.2, 0.35)
    t = np.linspace(0, TAU * loops, 30 * loops)
    x = -1 + 1.4 * t / t[-1] - r * np.sin(t)
    y = -r * np.cos(t) + between(rng, -0.3, 0.3) * t / t[-1]
    end = np.array([x[-1], y[-1]])
    nozzle = loop(rng, [end + [0, -0.1], end + [0.35, -0.06], end + [0.35, 0.06], end + [0, 0.1]])
    strokes = [np.stack([x, y], axis=1), nozzle]
    for a in np.linspace(-0.45, 0.45, count(rng, 2, 5)):  # the spray
        strokes.append(np.stack([end + [0.45, 0], end + [0.45 + 0.45 * np.cos(a), 0.45 * np.sin(a)]]))
    return strokes


def hurricane(rng):
    arms = count(rng, 2, 4)
    phase = between(rng, 0, TAU)
    turns = between(rng, 0.6, 1.0)
    strokes = [circle(rng, 0, 0, between(rng, 0.12, 0.2), 12)]
    for k in range(arms):
        strokes.append(_spiral(0, 0, 0.2, 1.0, turns, phase + k * TAU / arms, 40))
    return strokes


def map_(rng):
    fold = between(rng, 0.05, 0.15)
    xs = np.linspace(-1, 1, count(rng, 3, 5))
    tops = [(x, 0.7 + fold * (i % 2)) for i, x in enumerate(xs)]
    bottoms = [(x, -0.7 + fold * (i % 2)) for i, x in enumerate(xs)]
    strokes = [loop(rng, tops + bottoms[::-1])] + [polyline(t, b) for t, b in zip(tops[1:-1], bottoms[1:-1])]
    cx, cy = between(rng, 0.2, 0.55), between(rng, -0.1, 0.35)
    strokes += [polyline((cx - 0.17, cy - 0.17), (cx + 0.17, cy + 0.17)), polyline((cx - 0.17, cy + 0.17), (cx + 0.17, cy - 0.17))]
    path = np.stack([np.linspace(-0.8, cx - 0.2, 7), np.linspace(-0.45, cy - 0.1, 7) + 0.15 * np.sin(np.linspace(0, 5, 7))], axis=1)
    strokes += [path[i:i + 2] for i in range(0, 6, 2)] if rng.random() < 0.6 else [path]
    return strokes


def _frond(x, y, reach, droop):
    """A palm leaf arching out from (x, y) and hanging down to its tip."""
    u = np.linspace(0, 1, 14)
    return np.stack([x + reach * u, y + 0.35 * abs(reach) * np.sin(np.pi * u * 0.75) + droop * u ** 2], axis=1)


def palm_tree(rng):
    lean = between(rng, -0.4, 0.4)
    t = np.linspace(0, 1, 12)
    x = lean * t ** 2
    y = -1 + 1.6 * t
    strokes = [np.stack([x - 0.1 * (1 - 0.5 * t), y], axis=1), np.stack([x + 0.1 * (1 - 0.5 * t), y], axis=1)]
    fronds = count(rng, 4, 8)
    for k in range(fronds):
        side = 1 if k % 2 else -1
        length = between(rng, 0.5, 0.85)
        droop = between(rng, -0.5, 0.1)
        strokes.append(_frond(lean, 0.6, side * length, droop))
    if rng.random() < 0.5:
        strokes += [circle(rng, lean + dx, 0.5, 0.08, 8) for dx in (-0.08, 0.08)]
    return strokes


DRAWERS = {
    "airplane": airplane, "ambulance": ambulance, "barn": barn, "beach": beach, "bulldozer": bulldozer,
    "bus": bus, "bush": bush, "camouflage": camouflage, "campfire": campfire, "cannon": cannon,
    "canoe": canoe, "castle": castle, "church": church, "cruise ship": cruise_ship,
    "diving board": diving_board, "fire hydrant": fire_hydrant, "firetruck": firetruck,
    "flying saucer": flying_saucer, "garden": garden, "garden hose": garden_hose, "grass": grass,
    "helicopter": helicopter, "hospital": hospital, "hot tub": hot_tub, "hurricane": hurricane,
    "jail": jail, "lighthouse": lighthouse, "mailbox": mailbox, "map": map_, "motorbike": motorbike,
    "ocean": ocean, "palm tree": palm_tree, "parachute": parachute, "pickup truck": pickup_truck,
    "police car": police_car, "pond": pond, "pool": pool, "river": river, "roller coaster": roller_coaster,
    "rollerskates": rollerskates, "school bus": school_bus, "skateboard": skateboard,
    "skyscraper": skyscraper, "speedboat": speedboat, "streetlight": streetlight, "submarine": submarine,
    "swing set": swing_set, "the eiffel tower": the_eiffel_tower,
    "the great wall of china": the_great_wall_of_china, "tractor": tractor, "train": train,
    "truck": truck, "van": van, "waterslide": waterslide, "windmill": windmill,
}
