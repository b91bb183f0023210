"""Drawers of the body, food and clothes.

Classes: arm, asparagus, beard, birthday cake, blackberry, blueberry, brain, bread, broccoli, cake,
converse shoe, ear, elbow, finger, flip flops, foot, goatee, hand, hot dog, house plant, jacket,
knee, leg, moustache, nose, onion, peanut, peas, pineapple, potato, sandwich, shorts, skull, steak,
stitches, strawberry, string bean, sweater, toe, underwear, yoga pose.
"""
import numpy as np

from shapes import TAU, arc, circle, dot, ellipse, loop, polyline, rotated, rect, rect_strokes, scallops, star_points, wave, zigzag
from variation import between, count


# ---------------------------------------------------------------- path helpers

def _smooth(points, closed=False, rounds=3):
    """Rounds the corners of a control polygon (corner cutting), open or closed."""
    p = np.asarray(points, dtype=float)
    for _ in range(rounds):
        a, b = (p, np.roll(p, -1, axis=0)) if closed else (p[:-1], p[1:])
        cut = np.empty((2 * len(a), 2))
        cut[0::2], cut[1::2] = 0.75 * a + 0.25 * b, 0.25 * a + 0.75 * b
        p = cut if closed else np.vstack([p[:1], cut, p[-1:]])
    return np.vstack([p, p[:1]]) if closed else p


def _blob(rng, cx, cy, rx, ry, lumps, lumpiness=1.0, n=40):
    """A closed irregular round outline: an ellipse with a few random low harmonics."""
    t = np.linspace(0, TAU, n + 1)
    r = np.ones_like(t)
    for k in range(2, 2 + lumps):
        r += lumpiness * between(rng, -0.07, 0.07) * np.cos(k * t + between(rng, 0, TAU))
    a = t + between(rng, 0, TAU)
    return np.stack([cx + rx * r * np.cos(a), cy + ry * r * np.sin(a)], axis=1)


def _tube(points, width, cap_start=True, cap_end=True):
    """The outline of a thick path (a limb, a sausage): strokes along both sides, round or open ends."""
    p = np.asarray(points, dtype=float)
    tangent = np.gradient(p, axis=0)
    tangent /= np.linalg.norm(tangent, axis=1, keepdims=True)
    normal = np.stack([-tangent[:, 1], tangent[:, 0]], axis=1) * width / 2
    left, right = p + normal, p - normal
    a_end = np.arctan2(normal[-1, 1], normal[-1, 0])
    a_start = np.arctan2(normal[0, 1], normal[0, 0])
    end = arc(p[-1, 0], p[-1, 1], width / 2, width / 2, a_end, a_end - np.pi, 10)
    start = arc(p[0, 0], p[0, 1], width / 2, width / 2, a_start + np.pi, a_start, 10)
    if cap_start and cap_end:
        return [np.vstack([left, end, right[::-1], start])]
    if cap_end:
        return [np.vstack([left, end, right[::-1]])]
    if cap_start:
        return [np.vstack([right, start[::-1], left[::-1]])]
    return [left, right]


def _hatch(x0, x1, y0, y1, lines, slope):
    """Parallel short strokes over a box (hair, texture)."""
    strokes = []
    for x in np.linspace(x0, x1, lines):
        strokes.append(polyline((x, y0), (x + slope, y1)))
    return strokes


def _dots(rng, cx, cy, rx, ry, n, r=0.04):
    """Dots scattered inside an ellipse (seeds, eyes of a potato)."""
    strokes = []
    for _ in range(n):
        a, d = between(rng, 0, TAU), np.sqrt(between(rng, 0.05, 1))
        strokes.append(dot(cx + rx * d * np.cos(a), cy + ry * d * np.sin(a), r))
    return strokes


# ---------------------------------------------------------------- body

def _bent_limb(corner, a_in, a_out, width, length):
    """A limb bent at `corner`: one part coming in at angle a_in, the other leaving at a_out; open ends."""
    c = np.array(corner)
    first = c + length * np.array([np.cos(a_in), np.sin(a_in)])
    second = c + length * np.array([np.cos(a_out), np.sin(a_out)])
    path = _smooth([first, c, second], rounds=2)
    return _tube(path, width, cap_start=False, cap_end=False), second


def arm(rng):
    """A flexed arm with a bulging biceps and a fist, or a straight arm ending in a hand."""
    w = between(rng, 0.3, 0.4)
    if rng.random() < 0.55:
        strokes, wrist = _bent_limb((between(rng, 0.1, 0.4), -0.5), np.pi, between(rng, 1.3, 1.7), w, 1.1)
        strokes.append(arc(between(rng, -0.45, -0.25), -0.5 + w / 2, 0.4, between(rng, 0.25, 0.4), np.pi, 0))
        strokes.append(circle(rng, wrist[0], wrist[1] + 0.15, between(rng, 0.25, 0.32)))
        return strokes
    tilt = between(rng, -0.3, 0.3)
    path = _smooth([(-1, 0), (-0.1, between(rng, -0.15, 0.05)), (0.6, between(rng, -0.1, 0.1))], rounds=2)
    strokes = _tube(rotated(path, tilt), w, cap_start=False, cap_end=False)
    palm = rotated(_hand_outline(rng) * 0.42, tilt - np.pi / 2) + rotated([[1.0, 0]], tilt)
    return strokes + [palm]


def _hand_outline(rng):
    """A hand with four fingers and a thumb as one stroke, wrist at the bottom (y = -1)."""
    palm_top = between(rng, 0.0, 0.2)
    fw = between(rng, 0.16, 0.19)
    pts = [np.array([[-0.4, -1.0], [-0.48, palm_top]])]
    for i, x0 in enumerate(np.linspace(-0.48, 0.32 - fw, 4)):
        length = between(rng, 0.45, 0.6) + (0.15 if i in (1, 2) else 0)
        top = palm_top + length
        pts.append(np.array([[x0, top - fw / 2]]))
        pts.append(arc(x0 + fw / 2, top - fw / 2, fw / 2, fw / 2, np.pi, 0, 8))
        pts.append(np.array([[x0 + fw, palm_top + 0.05], [x0 + fw + 0.02, palm_top - 0.02]]))
    spread = between(rng, 0.3, 0.9)
    tip = np.array([0.35, -0.35]) + 0.6 * np.array([np.cos(spread), np.sin(spread)])
    pts.append(np.array([[0.32, -0.1], tip, tip + [0.0, -0.18], [0.42, -0.6], [0.38, -1.0]]))
    return np.vstack(pts)


def hand(rng):
    strokes = [_hand_outline(rng)]
    if rng.random() < 0.4:
        strokes.append(polyline((-0.4, -0.8), (0.38, -0.8)))
    if rng.random() < 0.3:
        strokes.append(arc(0.1, -0.35, 0.3, 0.25, np.pi * 0.9, np.pi * 1.5))
    return strokes


def elbow(rng):
    """A bent arm close up: upper arm coming down, forearm leaving sideways, a sharp point under the bend
    and creases inside it, no hand."""
    w = between(rng, 0.45, 0.6)
    corner = np.array([between(rng, -0.5, -0.3), between(rng, -0.5, -0.3)])
    strokes, _ = _bent_limb(corner, between(rng, 1.4, 1.8), between(rng, -0.1, 0.3), w, 1.2)
    strokes.append(polyline(corner + [-w / 2 - 0.05, 0.2], corner + [-w / 2 - 0.25, -w / 2 - 0.25], corner + [0.2, -w / 2 - 0.05]))
    for k in range(count(rng, 2, 4)):
        d = 0.08 + 0.1 * k
        strokes.append(polyline(corner + [w / 2 + d, w / 2 + 0.05], corner + [w / 2 + d * 0.5, w / 2 + d * 0.5],
                                corner + [w / 2 + 0.05, w / 2 + d]))
    return strokes


def knee(rng):
    """A bent leg from the side, bend at the top, with the knee cap drawn on the bend."""
    w = between(rng, 0.5, 0.65)
    corner = (between(rng, -0.1, 0.1), between(rng, 0.3, 0.5))
    strokes, _ = _bent_limb(corner, np.pi + between(rng, 0.6, 1.0), -between(rng, 1.2, 1.5), w, 1.3)
    strokes.append(ellipse(rng, corner[0] + 0.05, corner[1] - 0.05, between(rng, 0.18, 0.26), between(rng, 0.14, 0.22)))
    if rng.random() < 0.5:
        strokes.append(arc(corner[0] + 0.05, corner[1] - 0.35, 0.2, 0.1, np.pi * 1.1, np.pi * 1.9, 6))
    return strokes


def _leg_outline(rng, shin, bend):
    """A leg from the side down to a foot pointing right; the shin's length sets how much leg shows."""
    front, back = 0.12, -0.22
    heel = -0.75
    toe = between(rng, 0.8, 1.1)
    top = heel + 0.35 + shin
    knee_y = top - shin * 0.5
    back_side = [(back - 0.05, top), (back + bend, knee_y), (back, heel + 0.4), (back - 0.1, heel + 0.1)]
    sole = [(back - 0.05, heel), (toe, heel), (toe + 0.05, heel + 0.15), (toe - 0.1, heel + 0.28)]
    front_side = [(front + 0.25, heel + 0.45), (front, heel + 0.65), (front + bend, knee_y), (front + 0.05, top)]
    return _smooth(back_side + sole + front_side, rounds=2), toe, heel


def leg(rng):
    outline, toe, heel = _leg_outline(rng, between(rng, 1.6, 2.2), between(rng, 0.0, 0.12))
    strokes = [outline]
    if rng.random() < 0.5:
        strokes.append(arc(0.0, heel + 0.35 + 1.0, 0.1, 0.08, -np.pi / 2, np.pi / 2, 6))
    return strokes


def foot(rng):
    """A foot from the side with toe lines, or a footprint: a sole with five toes."""
    if rng.random() < 0.6:
        outline, toe, heel = _leg_outline(rng, between(rng, 0.35, 0.6), 0.0)
        strokes = [outline]
        for k in range(count(rng, 2, 5)):
            x = toe - 0.12 - 0.14 * k
            strokes.append(polyline((x, heel + 0.05), (x, heel + 0.25 + 0.03 * k)))
        return strokes
    sole = _smooth([(-0.3, -1), (0.3, -1), (0.35, -0.3), (0.5, 0.35), (0, 0.5), (-0.45, 0.4), (-0.2, -0.3)], closed=True)
    strokes = [sole]
    for k in range(5):
        r = 0.17 - 0.025 * k
        strokes.append(circle(rng, -0.45 + 0.23 * k, 0.72 - 0.06 * k ** 1.3, r, 12))
    return strokes


def _digit(width, length, nail, creases):
    """A finger or a toe standing up: open at the bottom, a nail at the tip, crease lines across."""
    path = polyline((0, -1), (0, -1 + length))
    strokes = _tube(path, width, cap_start=False)
    tip = -1 + length
    nw, nh = width * nail, width * nail * 1.1
    strokes.append(np.vstack([polyline((-nw / 2, tip - nh + 0.1), (-nw / 2, tip + 0.02)),
                              arc(0, tip + 0.02, nw / 2, nw / 2.2, np.pi, 0, 8),
                              polyline((nw / 2, tip + 0.02), (nw / 2, tip - nh + 0.1)),
                              arc(0, tip - nh + 0.1, nw / 2, 0.08, 0, -np.pi, 8)]))
    for k in range(creases):
        y = -1 + length * (0.25 + 0.25 * k)
        strokes.append(polyline((-width * 0.3, y), (width * 0.3, y + 0.03)))
    return strokes


def finger(rng):
    return _digit(between(rng, 0.45, 0.6), between(rng, 1.7, 2.0), between(rng, 0.55, 0.7), count(rng, 1, 3))


def toe(rng):
    """A big toe: short and fat with a broad nail, sometimes its smaller neighbours beside it."""
    w = between(rng, 0.9, 1.1)
    strokes = _digit(w, between(rng, 0.9, 1.2), between(rng, 0.6, 0.75), 0)
    for k in range(count(rng, 0, 3)):
        x = w / 2 + 0.22 + 0.4 * k
        strokes.append(np.vstack([[[x - 0.2, -1]], arc(x, -0.35 - 0.1 * k, 0.2, 0.2, np.pi, 0, 8), [[x + 0.2, -1]]]))
    return strokes


def ear(rng):
    """An ear seen from the side: a C-shaped rim ending in the lobe, and the inner fold."""
    h = between(rng, 0.9, 1.05)
    w = between(rng, 0.55, 0.7)
    rim = arc(0, 0.1, w, h * 0.85, np.pi * 0.85, -np.pi * 0.45)
    lobe = np.vstack([rim, arc(0.1, -0.65, 0.25, 0.25, -np.pi * 0.3, -np.pi * 1.1, 8)])
    inner = np.vstack([arc(0, 0.2, w * 0.55, h * 0.5, np.pi * 0.9, -np.pi * 0.3), polyline((0.2, -0.25), (0.0, -0.4))])
    strokes = [lobe, inner]
    if rng.random() < 0.5:
        strokes.append(arc(-0.25, -0.05, 0.12, 0.15, np.pi * 0.5, -np.pi * 0.5, 6))
    return strokes


def nose(rng):
    """A nose from the front (bridge lines and two nostrils) or in profile."""
    if rng.random() < 0.6:
        w = between(rng, 0.45, 0.65)
        strokes = [polyline((-0.15, 1), (-0.2, -0.2)), arc(0, -0.45, w, 0.3, np.pi * 0.75, np.pi * 1.5),
                   arc(0, -0.45, w, 0.3, np.pi * 1.5, np.pi * 2.25)]
        if rng.random() < 0.5:
            strokes.append(polyline((0.15, 1), (0.2, -0.2)))
        strokes += [ellipse(rng, -0.22, -0.6, 0.1, 0.06, 10), ellipse(rng, 0.22, -0.6, 0.1, 0.06, 10)]
        return strokes
    tip = between(rng, 0.5, 0.8)
    return [_smooth([(-0.3, 1), (-0.1, 0.5), (tip, -0.5), (tip - 0.1, -0.7), (0.1, -0.7), (-0.1, -0.6)], rounds=2),
            dot(0.15, -0.55, 0.06)]


def _head(rng):
    """A face outline with two eyes, for the facial hair drawers."""
    return [ellipse(rng, 0, 0.1, between(rng, 0.7, 0.85), between(rng, 0.9, 1.0)), dot(-0.3, 0.35, 0.07), dot(0.3, 0.35, 0.07)]


def beard(rng):
    """A face whose lower half is a big beard, from ear to ear, with the mouth in it."""
    strokes = _head(rng) if rng.random() < 0.7 else []
    chin = between(rng, -1.3, -1.0)
    point = between(rng, 0.0, 0.3)
    strokes.append(_smooth([(-0.8, 0.1), (-0.75, -0.6), (-point, chin + 0.1), (0, chin), (point, chin + 0.1),
                            (0.75, -0.6), (0.8, 0.1)], rounds=2))
    strokes.append(ellipse(rng, 0, -0.35, 0.25, 0.1, 14))
    strokes += _hatch(-0.5, 0.5, chin + 0.3, chin + 0.55, count(rng, 0, 5), 0.05)
    return strokes


def goatee(rng):
    """A face with a small pointed tuft on the chin under the mouth."""
    strokes = _head(rng)
    strokes.append(polyline((-0.25, -0.35), (0.25, -0.35)))
    w = between(rng, 0.2, 0.3)
    tip = between(rng, -1.25, -1.05)
    strokes.append(polyline((-w, -0.5), (-w * 0.8, -0.8), (0, tip), (w * 0.8, -0.8), (w, -0.5), (-w, -0.5)))
    if rng.random() < 0.5:
        strokes += _hatch(-w * 0.5, w * 0.5, -0.6, -0.85, 3, 0.0)
    return strokes


def moustache(rng):
    """A handlebar moustache: two lobes from the middle curling up at their ends, maybe under a nose."""
    lift = between(rng, 0.15, 0.5)
    half = [(0, 0.1), (0.35, 0.15), (0.7, 0.0), (0.95, lift), (0.85, lift + 0.15), (0.75, -0.2), (0.35, -0.25), (0, -0.1)]
    right = _smooth(half, rounds=2)
    outline = np.vstack([right, right[::-1] * [-1, 1]])
    strokes = [outline]
    if rng.random() < 0.4:
        strokes.append(polyline((0, 0.9), (-0.15, 0.35), (0.1, 0.3)))
    if rng.random() < 0.3:
        strokes.append(polyline((-0.4, -0.55), (0.4, -0.55)))
    return strokes


def skull(rng):
    """A skull: a round cranium on a narrower jaw, big eye holes, a nose hole and teeth."""
    jaw = between(rng, 0.45, 0.6)
    cranium = arc(0, 0.2, 0.95, 0.8, -0.35, np.pi + 0.35)
    bottom = polyline((-0.89, -0.07), (-jaw, -0.45), (-jaw, -0.9), (jaw, -0.9), (jaw, -0.45), (0.89, -0.07))
    er = between(rng, 0.22, 0.3)
    strokes = [np.vstack([cranium, bottom[::-1]]),
               circle(rng, -0.38, 0.1, er, 16), circle(rng, 0.38, 0.1, er, 16),
               loop(rng, [(-0.1, -0.35), (0.1, -0.35), (0, -0.15)])]
    teeth = count(rng, 3, 6)
    strokes.append(polyline((-jaw, -0.62), (jaw, -0.62)))
    for x in np.linspace(-jaw, jaw, teeth + 2)[1:-1]:
        strokes.append(polyline((x, -0.5), (x, -0.9)))
    if rng.random() < 0.3:
        strokes += _crossbones(rng)
    return strokes


def _crossbones(rng):
    """Two bones crossed under a skull, each with a pair of knobs at both ends."""
    strokes = []
    for s in (-1, 1):
        a, b = np.array([-1.1 * s, -0.75]), np.array([1.1 * s, -1.35])
        strokes.append(np.stack([a, b]))
        for end in (a, b):
            out = np.array([np.sign(end[0]) * 0.1, 0.0])
            strokes += [circle(rng, *(end + out + [0, 0.08]), 0.08, 8), circle(rng, *(end + out - [0, 0.08]), 0.08, 8)]
    return strokes


def brain(rng):
    """A brain from the side (bumpy outline, folds, stem) or from above (two halves)."""
    if rng.random() < 0.6:
        strokes = [scallops(rng, 0, 0.1, 1, between(rng, 0.7, 0.8), count(rng, 7, 11), 0.12)]
        strokes.append(polyline((0.15, -0.5), (0.25, -1)))
        for k in range(count(rng, 2, 4)):
            y = 0.45 - 0.35 * k
            strokes.append(wave(-0.7, 0.7, y, 0.08, between(rng, 2, 3.5), 30))
        return strokes
    strokes = []
    for s in (-1, 1):
        strokes.append(arc(0, 0, 0.9, 1, np.pi / 2, np.pi * 1.5, 24) * [-s, 1] + [s * 0.08, 0])
        for k in range(count(rng, 2, 4)):
            strokes.append(wave(s * 0.2, s * 0.75, 0.5 - 0.45 * k, 0.08, 2, 16))
    return strokes


def yoga_pose(rng):
    """A stick figure in a yoga pose: tree, warrior or downward dog, maybe on a mat."""
    pose = rng.choice(["tree", "warrior", "dog"])
    if pose == "tree":
        strokes = [circle(rng, 0, 0.75, 0.17, 14), polyline((0, 0.58), (0, -0.2)), polyline((0, -0.2), (0, -1)),
                   polyline((-0.03, 0.45), (-0.3, 0.85), (0, 1.2), (0.3, 0.85), (0.03, 0.45)),
                   polyline((0, -0.2), (between(rng, 0.4, 0.55), -0.45), (0.02, -0.6))]
    elif pose == "warrior":
        stance = between(rng, 0.6, 0.85)
        strokes = [circle(rng, 0, 0.75, 0.17, 14), polyline((0, 0.58), (0, -0.1)),
                   polyline((-1, 0.35), (1, 0.35)), polyline((-stance, -1), (-stance * 0.6, -0.55), (0, -0.1)),
                   polyline((0, -0.1), (stance, -1))]
    else:
        hip = between(rng, 0.3, 0.55)
        strokes = [polyline((-0.9, -1), (0, hip), (0.9, -1)), polyline((0, hip), (0.55, -1)),
                   circle(rng, 0.7, -0.6, 0.17, 14)]
    if rng.random() < 0.4:
        strokes.append(polyline((-1, -1.08), (1, -1.08)))
    return strokes


def stitches(rng):
    """A cut sewn shut: a line, straight or curved, crossed by short stitches."""
    n = count(rng, 4, 9)
    bend = between(rng, -0.3, 0.3)
    xs = np.linspace(-1, 1, 30)
    cut = np.stack([xs, bend * (1 - xs ** 2)], axis=1)
    strokes = [cut]
    half = between(rng, 0.18, 0.3)
    crossed = rng.random() < 0.3
    for x in np.linspace(-0.85, 0.85, n):
        y = bend * (1 - x ** 2)
        strokes.append(polyline((x - 0.05, y - half), (x + 0.05, y + half)))
        if crossed:
            strokes.append(polyline((x + 0.05, y - half), (x - 0.05, y + half)))
    return strokes


DRAWERS_BODY = {
    "arm": arm, "hand": hand, "elbow": elbow, "knee": knee, "leg": leg, "foot": foot, "finger": finger,
    "toe": toe, "ear": ear, "nose": nose, "beard": beard, "goatee": goatee, "moustache": moustache,
    "skull": skull, "brain": brain, "yoga pose": yoga_pose, "stitches": stitches,
}


# ---------------------------------------------------------------- fruit and vegetables

def _calyx(rng, cx, cy, r, leaves):
    """The small star of leaves on top of a berry or a strawberry."""
    return loop(rng, star_points(cx, cy, r, r * 0.4, leaves, np.pi / 2 + between(rng, -0.3, 0.3)))


def blueberry(rng):
    """A round berry with the star-shaped crown on its top, alone or with a second one behind."""
    strokes = [circle(rng, 0, 0, 1), _calyx(rng, between(rng, -0.1, 0.1), between(rng, 0.35, 0.5), between(rng, 0.3, 0.4), 5)]
    if rng.random() < 0.3:
        strokes.append(arc(0.9, 0.6, 0.7, 0.7, np.pi * 1.1, np.pi * 2.2))
    return strokes


def blackberry(rng):
    """A cluster of small round drupelets, taller than wide, under a leafy calyx."""
    rows = count(rng, 4, 6)
    r = 1.6 / rows / 2
    strokes = []
    for i in range(rows):
        y = 0.6 - i * 2 * r * 0.9
        n = max(2, int(round((1 - abs(i - (rows - 1) / 2) / rows) * 4)))
        for k in range(n):
            strokes.append(circle(rng, (k - (n - 1) / 2) * 2 * r * 0.95, y, r, 10))
    strokes += [_calyx(rng, 0, 0.6 + r * 1.3, between(rng, 0.35, 0.45), count(rng, 4, 7)), polyline((0, 0.6 + r * 1.3), (0.1, 1.2))]
    return strokes


def strawberry(rng):
    """A rounded heart-like berry, point down, with seed dots and a leafy top."""
    w = between(rng, 0.8, 1.0)
    body = _smooth([(-w, 0.45), (-0.3, 0.62), (0.3, 0.62), (w, 0.45), (w * 0.7, -0.3), (0, -1), (-w * 0.7, -0.3)], closed=True)
    strokes = [body, loop(rng, zigzag(-w * 0.7, w * 0.7, 0.55, 0.3, count(rng, 3, 6)))]
    strokes += _dots(rng, 0, -0.15, w * 0.5, 0.5, count(rng, 5, 10), 0.04)
    if rng.random() < 0.6:
        strokes.append(polyline((0, 0.6), (0.05, 0.95)))
    return strokes


def pineapple(rng):
    """An oval fruit with a criss-cross pattern under a crown of spiky leaves."""
    h = between(rng, 0.6, 0.75)
    w = between(rng, 0.5, 0.65)
    strokes = [ellipse(rng, 0, -0.3, w, h)]
    lines = count(rng, 2, 4)
    for k in np.linspace(-0.6, 0.6, lines):
        strokes.append(polyline((-w * 0.9, -0.3 + k - 0.35), (w * 0.9, -0.3 + k + 0.35)))
        strokes.append(polyline((-w * 0.9, -0.3 + k + 0.35), (w * 0.9, -0.3 + k - 0.35)))
    leaves = count(rng, 3, 6)
    tips = np.linspace(-0.5, 0.5, leaves)
    crown = [(-0.3, -0.3 + h)]
    for i, x in enumerate(tips):
        peak = 1.0 - 0.5 * abs(x) ** 0.5 + (0.1 if i % 2 else 0)  # middle leaves tallest, every other one longer
        crown += [(x, peak), (x + 0.5 / leaves, 0.45)]
    crown[-1] = (0.3, -0.3 + h)
    strokes.append(polyline(*crown))
    return strokes


def onion(rng):
    """A round bulb with a pointed top sprouting, roots underneath and layer lines."""
    w = between(rng, 0.75, 0.95)
    bulb = _smooth([(0, 0.75), (w * 0.45, 0.35), (w, -0.15), (w * 0.65, -0.7), (0, -0.8), (-w * 0.65, -0.7),
                    (-w, -0.15), (-w * 0.45, 0.35)], closed=True)
    strokes = [bulb, polyline((-0.03, 0.73), (-0.12, 1.05)), polyline((0.03, 0.73), (0.15, 1.0))]
    for k in range(count(rng, 1, 3)):
        x = (k + 1) * w * 0.3
        for s in (-1, 1):
            strokes.append(_smooth([(0, 0.7), (s * x, 0.0), (s * x * 0.6, -0.65)], rounds=2))
    for x in np.linspace(-0.2, 0.2, count(rng, 2, 5)):
        strokes.append(polyline((x * 0.7, -0.8), (x * 1.4, -1.05)))
    return strokes


def potato(rng):
    """A lumpy oval, clearly longer than wide, with a few short curved eyes."""
    strokes = [_blob(rng, 0, 0, 1, between(rng, 0.45, 0.6), count(rng, 2, 4), 1.8)]
    for _ in range(count(rng, 2, 5)):
        a, d = between(rng, 0, TAU), between(rng, 0.2, 0.6)
        c = np.array([np.cos(a) * d, np.sin(a) * d * 0.5])
        strokes.append(arc(c[0], c[1], 0.14, 0.07, np.pi * 0.15, np.pi * 0.85, 6))
    return strokes


def peanut(rng):
    """A peanut shell: two lobes with a waist, lying down, with its net texture."""
    length, h = 1.0, between(rng, 0.4, 0.5)
    waist = between(rng, 0.3, 0.5)
    t = np.linspace(0, TAU, 60)
    y = h * np.sin(t) * (1 - waist * np.exp(-np.cos(t) ** 2 / 0.06))
    shell = np.stack([length * np.cos(t), y], axis=1)
    strokes = [np.roll(shell[:-1], count(rng, 0, 59), axis=0)]
    for x in (-0.55, 0.55):
        strokes.append(polyline((x - 0.2, -0.12), (x + 0.2, 0.12)))
        strokes.append(polyline((x - 0.2, 0.12), (x + 0.2, -0.12)))
    return strokes


def _pod(length, half_width, bend):
    """A pointed pod outline lying down, gently bent."""
    xs = np.linspace(-1, 1, 24) * length
    spine = bend * (1 - (xs / length) ** 2)
    shape = half_width * np.sqrt(1 - (xs / length) ** 2)
    upper = np.stack([xs, spine + shape], axis=1)
    lower = np.stack([xs, spine - shape], axis=1)[::-1]
    return np.vstack([upper, lower[1:]])


def peas(rng):
    """An open pea pod with a row of round peas inside."""
    hw = between(rng, 0.45, 0.55)
    bend = between(rng, -0.2, 0.2)
    n = count(rng, 3, 6)
    r = min(hw * 0.55, 0.65 / n)
    strokes = [_pod(1.0, hw, bend)]
    for x in np.linspace(-0.65, 0.65, n):
        strokes.append(circle(rng, x, bend * (1 - x ** 2), r, 12))
    if rng.random() < 0.5:
        strokes.append(polyline((-1, 0), (-1.2, 0.15)))
    return strokes


def string_bean(rng):
    """One to three long thin beans, bent, with a stem tip and small seed bumps."""
    strokes = []
    beans = count(rng, 1, 4)
    for k in range(beans):
        bend = between(rng, 0.15, 0.35)
        xs = np.linspace(-1, 1, 40)
        bumps = 0.025 * np.abs(np.sin(xs * np.pi * count(rng, 3, 6)))
        half = between(rng, 0.07, 0.1) * np.sqrt(1 - xs ** 2 * 0.9) + bumps
        y0 = (k - (beans - 1) / 2) * 0.6
        spine = y0 + bend * (1 - xs ** 2)
        strokes.append(np.vstack([np.stack([xs, spine + half], axis=1), np.stack([xs, spine - half], axis=1)[::-1]]))
        strokes.append(polyline((1, y0), (1.15, y0 + 0.12)))
    return strokes


def asparagus(rng):
    """One to four upright spears: a thin stalk, a pointed bud and little scale marks."""
    spears = count(rng, 1, 5)
    strokes = []
    for k in range(spears):
        x = (k - (spears - 1) / 2) * 0.5
        w = between(rng, 0.09, 0.12)
        top = between(rng, 0.7, 0.9)
        lean = (k - (spears - 1) / 2) * 0.08
        strokes.append(polyline((x - w, -1), (x - w + lean, top - 0.3), (x - w * 1.6 + lean, top - 0.15),
                                (x + lean, top + 0.15), (x + w * 1.6 + lean, top - 0.15), (x + w + lean, top - 0.3), (x + w, -1)))
        for y in np.linspace(-0.6, top - 0.5, count(rng, 2, 4)):
            strokes.append(polyline((x - w * 0.8, y), (x, y + 0.08), (x + w * 0.8, y)))
    if spears > 1 and rng.random() < 0.6:
        strokes.append(rect(rng, -(spears - 1) * 0.25 - 0.15, -0.55, (spears - 1) * 0.25 + 0.15, -0.4))
    return strokes


def broccoli(rng):
    """A thick short stalk splitting into branches under a crown of small bumpy florets."""
    w = between(rng, 0.18, 0.26)
    crown_y = between(rng, 0.15, 0.35)
    strokes = [polyline((-0.45, crown_y), (-w, -0.2), (-w, -1), (w, -1), (w, -0.2), (0.45, crown_y)),
               polyline((0, -0.3), (0, crown_y)), polyline((0, -0.1), (-0.25, crown_y)), polyline((0, -0.1), (0.25, crown_y))]
    florets = count(rng, 3, 5)
    for x in np.linspace(-0.6, 0.6, florets):
        strokes.append(scallops(rng, x, crown_y + 0.35 + 0.15 * (1 - abs(x)), 0.4, 0.35, count(rng, 5, 8), 0.3))
    return strokes


def house_plant(rng):
    """Leaves on stems growing out of a pot with a rim."""
    top = between(rng, -0.2, 0.0)
    strokes = rect_strokes(rng, -0.5, top - 0.2, 0.5, top) + [polyline((-0.42, top - 0.2), (-0.3, -1), (0.3, -1), (0.42, top - 0.2))]
    leaves = count(rng, 3, 7)
    for a in np.linspace(np.pi * 0.2, np.pi * 0.8, leaves):
        d = np.array([np.cos(a), np.sin(a)])
        tip = np.array([0, top]) + d * between(rng, 0.75, 1.05)
        strokes.append(polyline((0, top), tip - d * 0.3))
        blade = arc(0, 0, 0.3, 0.14, 0, TAU, 14)
        strokes.append(rotated(blade, a) + tip - d * 0.05)
    return strokes


# ---------------------------------------------------------------- dishes

def _tiered_cake(rng, tiers):
    """Stacked layers, narrower upwards, with a wavy icing line on each; returns strokes and the top."""
    strokes = []
    y, w = -1.0, 1.0
    h = 1.2 / tiers
    for _ in range(tiers):
        strokes += rect_strokes(rng, -w, y, w, y + h)
        strokes.append(wave(-w, w, y + h * 0.7, 0.07, count(rng, 2, 5), 30))
        y, w = y + h, w * between(rng, 0.65, 0.8)
    return strokes, y, w / between(rng, 0.65, 0.8)


def _icing_drips(rng, top, w):
    """Icing running down over the top edge of a cake: a line with hanging rounded drops."""
    drops = count(rng, 3, 6)
    xs = np.linspace(-w, w, drops + 1)
    pts = [np.array([[-w, top]])]
    for a, b in zip(xs[:-1], xs[1:]):
        pts.append(arc((a + b) / 2, top, (b - a) / 2, between(rng, 0.15, 0.3), np.pi, TAU, 8))
    return np.vstack(pts)


def cake(rng):
    """A layered cake with dripping icing or a cherry, or a wedge-shaped slice with its layers; no candles."""
    if rng.random() < 0.65:
        strokes, top, w = _tiered_cake(rng, count(rng, 1, 4))
        if rng.random() < 0.5:
            strokes.append(_icing_drips(rng, top - 0.02, w))
        else:
            strokes.append(circle(rng, between(rng, -0.2, 0.2), top + 0.2, between(rng, 0.18, 0.24), 12))
        return strokes
    strokes = [loop(rng, [(-1, -0.9), (0.6, -0.9), (1, -0.2), (1, 0.4), (-1, 0.0)]), polyline((0.6, -0.9), (0.6, -0.3), (-1, 0.0)),
               polyline((0.6, -0.3), (1, 0.4))]
    for k in range(count(rng, 1, 3)):
        y = -0.55 + 0.25 * k
        strokes.append(polyline((-1, y + 0.1 * k), (0.6, y)))
    return strokes


def birthday_cake(rng):
    """A cake with tall lit candles standing on top."""
    strokes, top, w = _tiered_cake(rng, count(rng, 1, 3))
    candles = count(rng, 1, 6)
    tall = between(rng, 0.45, 0.65)
    for x in np.linspace(-w * 0.6, w * 0.6, candles) if candles > 1 else [0.0]:
        flame = [(x, top + tall + 0.4), (x + 0.13, top + tall + 0.12), (x, top + tall + 0.03), (x - 0.13, top + tall + 0.12)]
        strokes += [rect(rng, x - 0.06, top, x + 0.06, top + tall), _smooth(flame, closed=True, rounds=2)]
    return strokes


def bread(rng):
    """A loaf from the side (dome top and slashes) or a slice with two rounded shoulders and a crust line."""
    if rng.random() < 0.5:
        h = between(rng, 0.45, 0.65)
        strokes = [np.vstack([arc(0, -0.2, 1, h, 0, np.pi), polyline((-1, -0.2), (-1, -0.6), (1, -0.6), (1, -0.2))])]
        for x in np.linspace(-0.55, 0.55, count(rng, 2, 5)):
            strokes.append(polyline((x - 0.12, -0.2 + h * 0.6), (x + 0.12, -0.2 + h * 0.95)))
        return strokes
    shoulder = between(rng, 0.3, 0.4)
    outline = [(-0.75, -1), (0.75, -1), (0.75, 0.3)]
    outline += [tuple(p) for p in arc(0.5, 0.55, shoulder + 0.1, shoulder, -0.8, np.pi * 0.5, 8)]
    outline += [tuple(p) for p in arc(-0.5, 0.55, shoulder + 0.1, shoulder, np.pi * 0.5, np.pi + 0.8, 8)]
    outline += [(-0.75, 0.3)]
    slice_ = np.vstack([outline, outline[:1]])
    strokes = [slice_]
    if rng.random() < 0.7:
        strokes.append(slice_ * 0.78 + [0, -0.05])
    return strokes


def hot_dog(rng):
    """A sausage longer than its bun, lying in it, with a wavy line of mustard."""
    sausage_w = between(rng, 0.25, 0.35)
    bend = between(rng, -0.1, 0.1)
    xs = np.linspace(-1, 1, 20)
    sausage = _tube(np.stack([xs, bend * (1 - xs ** 2) + 0.05], axis=1), sausage_w)
    bun = np.vstack([arc(0, -0.05, 0.8, between(rng, 0.45, 0.6), np.pi, TAU, 24), [[0.8, 0.15]], [[-0.8, 0.15]], [[-0.8, -0.05]]])
    strokes = sausage + [bun]
    if rng.random() < 0.7:
        strokes.append(wave(-0.65, 0.65, 0.08 + bend * 0.7, 0.07, count(rng, 3, 6), 30))
    return strokes


def sandwich(rng):
    """A triangle sandwich showing its thickness and a wavy filling, or a stack of slice, fillings, slice."""
    if rng.random() < 0.5:
        t = between(rng, 0.2, 0.3)
        front = [(-1, -0.7), (1, -0.7), (-1, 0.9)]
        strokes = [loop(rng, front), polyline((1, -0.7), (1, -0.7 + t * 2), (-1 + 0.05, 0.9 + t))]
        along = np.linspace(0, 1, 40)[:, None]
        edge = np.array([1, -0.7 + t]) + along * [-2, 1.6]
        strokes.append(edge + 0.07 * np.sin(along * TAU * count(rng, 4, 7)) * [0.62, 0.78])
        return strokes
    w = between(rng, 0.9, 1.0)
    strokes = [rect(rng, -w, -0.9, w, -0.55), wave(-w - 0.05, w + 0.05, -0.45, 0.08, count(rng, 4, 7), 36),
               rect(rng, -w, -0.35, w, -0.2)]
    if rng.random() < 0.5:
        strokes.append(loop(rng, [(-0.3, -0.2), (0.1, -0.2), (-0.1, -0.45)]))
    strokes.append(np.vstack([polyline((w, -0.1), (-w, -0.1)), _smooth([(-w, -0.1), (-w - 0.05, 0.4), (0, 0.55), (w + 0.05, 0.4), (w, -0.1)], rounds=2)]))
    return strokes


def steak(rng):
    """A rounded cut of meat with its fat rim, a bone, or grill marks."""
    outline = _smooth([(-1, 0.2), (-0.5, 0.7), (0.5, 0.65), (1, 0.2), (0.7, -0.6), (0, -0.45), (-0.7, -0.7)], closed=True)
    strokes = [outline]
    detail = rng.choice(["fat", "bone", "grill"])
    if detail == "fat":
        strokes.append(_smooth([(-0.8, 0.2), (-0.45, 0.5), (0.45, 0.45), (0.8, 0.15)], rounds=2))
    elif detail == "bone":
        strokes += [polyline((-0.3, 0.3), (0.3, 0.3)), polyline((0, 0.3), (0, -0.3))]
    else:
        for x in np.linspace(-0.5, 0.5, count(rng, 2, 5)):
            strokes.append(polyline((x - 0.25, -0.4), (x + 0.25, 0.4)))
    if rng.random() < 0.4:
        strokes.append(ellipse(rng, -0.45, -0.05, 0.15, 0.12, 10))
    return strokes


# ---------------------------------------------------------------- clothes

def _long_sleeved_top(rng, neck_depth):
    """A top with long sleeves hanging down and out; returns the outline and the two sleeve cuffs."""
    reach = between(rng, 0.9, 1.05)
    cuff_y = between(rng, -0.75, -0.45)
    half = [(0.25, 1), (0.6, 0.9), (reach, cuff_y), (reach - 0.3, cuff_y - 0.05), (0.55, 0.35), (0.55, -1)]
    right = np.array(half)
    outline = np.vstack([[[0, 1 - neck_depth]], right, right[::-1] * [-1, 1], [[0, 1 - neck_depth]]])
    cuffs = [polyline((s * reach, cuff_y + 0.15), (s * (reach - 0.33), cuff_y + 0.12)) for s in (-1, 1)]
    return outline, cuffs


def sweater(rng):
    """A long-sleeved pullover: round neck band, ribbed cuffs and hem, maybe a zigzag pattern."""
    outline, cuffs = _long_sleeved_top(rng, between(rng, 0.12, 0.2))
    strokes = [outline] + cuffs + [polyline((-0.55, -0.8), (0.55, -0.8)), arc(0, 1, 0.25, 0.12, np.pi, TAU, 10)]
    if rng.random() < 0.5:
        strokes.append(zigzag(-0.55, 0.55, 0.05, 0.25, count(rng, 3, 6)))
    return strokes


def jacket(rng):
    """An open coat: long sleeves, lapels, a zip or buttons down the front, pockets."""
    outline, cuffs = _long_sleeved_top(rng, between(rng, 0.45, 0.6))
    strokes = [outline, polyline((0, 0.5), (0, -1)), polyline((-0.25, 1), (-0.1, 0.3), (0, 0.5)),
               polyline((0.25, 1), (0.1, 0.3), (0, 0.5))]
    if rng.random() < 0.5:
        strokes += cuffs
    if rng.random() < 0.6:
        strokes += [polyline((-0.45, -0.45), (-0.15, -0.45)), polyline((0.15, -0.45), (0.45, -0.45))]
    if rng.random() < 0.4:
        strokes += [dot(0.1, y, 0.04) for y in np.linspace(0.1, -0.8, count(rng, 3, 5))]
    return strokes


def shorts(rng):
    """Short trousers: a waistband over two short wide legs, wider than tall."""
    leg = between(rng, 0.4, 0.65)
    flare = between(rng, 0.0, 0.15)
    crotch = between(rng, -0.05, 0.15)
    strokes = [loop(rng, [(-0.9, 0.6), (0.9, 0.6), (0.95 + flare, 0.6 - leg - 0.5), (0.1, 0.6 - leg - 0.55), (0, crotch),
                          (-0.1, 0.6 - leg - 0.55), (-0.95 - flare, 0.6 - leg - 0.5)]),
               polyline((-0.9, 0.4), (0.9, 0.4))]
    if rng.random() < 0.4:
        strokes += [polyline((-0.1, 0.4), (-0.15, 0.1)), polyline((0.1, 0.4), (0.15, 0.1))]
    if rng.random() < 0.4:
        strokes += [arc(-0.9, 0.4, 0.3, 0.3, -np.pi / 2, 0, 6), arc(0.9, 0.4, 0.3, 0.3, np.pi, np.pi * 1.5, 6)]
    return strokes


def underwear(rng):
    """Briefs: a wide waistband and two high-cut leg openings meeting in a narrow crotch."""
    side = between(rng, 0.0, 0.3)
    crotch = between(rng, 0.2, 0.35)
    bottom = between(rng, -0.8, -0.6)
    leg_hole = _smooth([(1, side), (0.6, side - 0.15), (crotch + 0.1, bottom + 0.2), (crotch, bottom)], rounds=2)
    strokes = [np.vstack([[[-1, 0.6]], [[1, 0.6]], leg_hole, leg_hole[::-1] * [-1, 1], [[-1, 0.6]]]),
               polyline((-1, 0.4), (1, 0.4))]
    if rng.random() < 0.3:
        strokes.append(loop(rng, [(-0.12, 0.2), (0.12, 0.2), (0, -0.05)]))
    return strokes


def converse_shoe(rng):
    """A high-top canvas sneaker from the side: rubber sole band, toe cap, laces, ankle patch."""
    collar = between(rng, 0.45, 0.8)
    sole_top = between(rng, -0.65, -0.5)
    outline = polyline((-0.45, collar), (-0.9, collar - 0.05), (-0.95, -0.9), (0.9, -0.9), (1, -0.55), (0.8, -0.3),
                       (0.4, -0.15), (-0.35, collar - 0.1))
    strokes = [outline, polyline((-0.95, sole_top), (0.98, sole_top)), arc(1.0, sole_top, 0.4, 0.3, np.pi, np.pi * 0.55, 6)]
    laces = count(rng, 3, 6)
    for k in range(laces):
        f = (k + 0.5) / laces
        p = np.array([0.4, -0.15]) + f * (np.array([-0.35, collar - 0.1]) - [0.4, -0.15])
        strokes.append(polyline(p + [-0.12, -0.12], p + [0.12, 0.12]))
    if rng.random() < 0.6:
        strokes.append(circle(rng, -0.65, (collar + sole_top) / 2 + 0.1, 0.15, 12))
    return strokes


def _flip_flop_sole(rng, cx):
    """One flip flop from above: a sole wider at the toes, and the V strap from the toe post."""
    w = between(rng, 0.32, 0.42)
    sole = _smooth([(cx - w * 0.7, -1), (cx + w * 0.7, -1), (cx + w * 0.8, 0.0), (cx + w, 0.6), (cx, 1), (cx - w, 0.6),
                    (cx - w * 0.8, 0.0)], closed=True)
    post = (cx - w * 0.2, 0.6)
    strap = polyline((cx - w * 0.8, 0.0), post, (cx + w * 0.8, 0.0))
    return [sole, strap, dot(post[0], post[1], 0.05)]


def flip_flops(rng):
    if rng.random() < 0.7:
        gap = between(rng, 0.5, 0.6)
        return _flip_flop_sole(rng, -gap) + _flip_flop_sole(rng, gap)
    return _flip_flop_sole(rng, 0.0)


DRAWERS = {
    **DRAWERS_BODY,
    "blueberry": blueberry, "blackberry": blackberry, "strawberry": strawberry, "pineapple": pineapple,
    "onion": onion, "potato": potato, "peanut": peanut, "peas": peas, "string bean": string_bean,
    "asparagus": asparagus, "broccoli": broccoli, "house plant": house_plant, "cake": cake,
    "birthday cake": birthday_cake, "bread": bread, "hot dog": hot_dog, "sandwich": sandwich, "steak": steak,
    "sweater": sweater, "jacket": jacket, "shorts": shorts, "underwear": underwear,
    "converse shoe": converse_shoe, "flip flops": flip_flops,
}
