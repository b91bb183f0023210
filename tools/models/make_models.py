#!/usr/bin/env python3
"""Writes the 3D models of the game as glTF 2.0 binaries (content/Models/*.glb)
from flat-shaded primitives in the palette of content/Art/README.md.
Run from anywhere: tools/models/make_models.py. The output is committed;
edit this script, not the files it writes.

Shapes are authored in the engine's frame (left-handed: x right, y up, z away
from the viewer; texture rows from the bottom) and written in glTF's frame
(x mirrored, v flipped), which the engine's loader undoes. Every face has its
own vertices, so each face is lit flat. Node names are the names scenes use
after "#", for example "Models/house.glb#Tile"."""
import json
import math
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Models")

PALETTE = {
    "ink": "#2E3A59", "cream": "#FFF4E0", "white": "#FFFFFF", "orange": "#FF8A3D", "green": "#4CC38A",
    "coral": "#FF5A5F", "violet": "#7A5CFF", "yellow": "#FFB400", "sky": "#4DA8FF", "stone": "#D9D4C7",
    "stone_edge": "#A9A396", "orange_edge": "#C9601C", "green_edge": "#2F9464", "coral_edge": "#C9393E",
}


def rgba(name):
    h = PALETTE[name]
    return [int(h[i:i + 2], 16) / 255 for i in (1, 3, 5)] + [1.0]


def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def unit(a):
    n = math.sqrt(dot(a, a)) or 1.0
    return [a[0] / n, a[1] / n, a[2] / n]


class Shape:
    """Flat triangles with per-face normals, UVs and vertex colours (the
    palette colour the shape is made in)."""

    def __init__(self, color):
        self.color = color
        self.positions, self.normals, self.uvs, self.colors, self.indices = [], [], [], [], []

    def face(self, corners, uvs, outward):
        """A convex polygon; `outward` is a point direction its normal must face."""
        n = unit(cross(sub(corners[1], corners[0]), sub(corners[2], corners[0])))
        if dot(n, outward) < 0:
            corners, uvs, n = corners[::-1], uvs[::-1], [-n[0], -n[1], -n[2]]
        base = len(self.positions)
        self.positions += corners
        self.normals += [n] * len(corners)
        self.uvs += uvs
        self.colors += [rgba(self.color)] * len(corners)
        for k in range(1, len(corners) - 1):
            self.indices += [base, base + k, base + k + 1]

    def box(self, center, size):
        """An axis-aligned box; each face maps the whole texture."""
        cx, cy, cz = center
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        for axis in range(3):
            for sign in (-1, 1):
                u_axis, v_axis = [(2, 1), (0, 2), (0, 1)][axis]
                corners, uvs = [], []
                for du, dv in ((-1, -1), (-1, 1), (1, 1), (1, -1)):
                    p = [0, 0, 0]
                    p[axis] = sign
                    p[u_axis], p[v_axis] = du, dv
                    corners.append([cx + p[0] * hx, cy + p[1] * hy, cz + p[2] * hz])
                    # The face towards the viewer (z = −) reads u along +x, v along +y.
                    uvs.append([(du + 1) / 2, (dv + 1) / 2])
                out = [0, 0, 0]
                out[axis] = sign
                self.face(corners, uvs, out)
        return self

    def prism(self, center, radius, height, sides, axis=1, rotate=0.0):
        """A regular prism (a flat-shaded cylinder) along `axis`."""
        u_axis, v_axis = [(1, 2), (0, 2), (0, 1)][axis]
        ring = []
        for i in range(sides):
            a = rotate + 2 * math.pi * i / sides
            p = list(center)
            p[u_axis] += radius * math.cos(a)
            p[v_axis] += radius * math.sin(a)
            ring.append(p)
        for end in (-1, 1):
            cap = [list(p) for p in ring]
            for p in cap:
                p[axis] += end * height / 2
            out = [0, 0, 0]
            out[axis] = end
            self.face(cap, [[0.5 + 0.5 * math.cos(rotate + 2 * math.pi * i / sides),
                             0.5 + 0.5 * math.sin(rotate + 2 * math.pi * i / sides)] for i in range(sides)], out)
        for i in range(sides):
            a, b = ring[i], ring[(i + 1) % sides]
            quad = []
            for p, e in ((a, -1), (b, -1), (b, 1), (a, 1)):
                q = list(p)
                q[axis] += e * height / 2
                quad.append(q)
            mid = sub([(a[k] + b[k]) / 2 for k in range(3)], center)
            mid[axis] = 0
            self.face(quad, [[i / sides, 0], [(i + 1) / sides, 0], [(i + 1) / sides, 1], [i / sides, 1]], mid)
        return self

    def pyramid(self, center, half, height):
        """A square pyramid standing on its base at `center`."""
        cx, cy, cz = center
        apex = [cx, cy + height, cz]
        base = [[cx - half, cy, cz - half], [cx + half, cy, cz - half], [cx + half, cy, cz + half],
                [cx - half, cy, cz + half]]
        self.face(base, [[0, 0], [1, 0], [1, 1], [0, 1]], [0, -1, 0])
        for i in range(4):
            a, b = base[i], base[(i + 1) % 4]
            mid = [(a[0] + b[0]) / 2 - cx, height / 3, (a[2] + b[2]) / 2 - cz]
            self.face([a, b, apex], [[0, 0], [1, 0], [0.5, 1]], mid)
        return self

    def ball(self, center, radius, rings=4, segments=8):
        """A low-poly sphere."""
        for r in range(rings):
            t0, t1 = math.pi * r / rings, math.pi * (r + 1) / rings
            for s in range(segments):
                p0, p1 = 2 * math.pi * s / segments, 2 * math.pi * (s + 1) / segments
                pts = []
                for t, p in ((t0, p0), (t0, p1), (t1, p1), (t1, p0)):
                    pts.append([center[0] + radius * math.sin(t) * math.cos(p), center[1] + radius * math.cos(t),
                                center[2] + radius * math.sin(t) * math.sin(p)])
                corners = [pts[0], pts[2], pts[3]] if r == 0 else [pts[0], pts[1], pts[2]] if r == rings - 1 else pts
                mid = [sum(c[k] for c in corners) / len(corners) - center[k] for k in range(3)]
                self.face(corners, [[0, 0]] * len(corners), mid)
        return self


def merge(color, *shapes):
    """One mesh of several shapes, each keeping its own colour."""
    out = Shape(color)
    for s in shapes:
        base = len(out.positions)
        out.positions += s.positions
        out.normals += s.normals
        out.uvs += s.uvs
        out.colors += s.colors
        out.indices += [base + i for i in s.indices]
    return out


def write_glb(name, nodes):
    """nodes: list of (node name, Shape, translation or None, children names)."""
    blob = bytearray()
    views, accessors, meshes, materials, gl_nodes = [], [], [], [], []

    def add_view(data, target):
        while len(blob) % 4:
            blob.append(0)
        views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
        blob.extend(data)
        return len(views) - 1

    def add_accessor(values, kind, width):
        flat = [c for v in values for c in v]
        view = add_view(struct.pack("<%df" % len(flat), *flat), 34962)
        acc = {"bufferView": view, "componentType": 5126, "count": len(values), "type": kind}
        if kind == "VEC3":
            acc["min"] = [min(v[k] for v in values) for k in range(width)]
            acc["max"] = [max(v[k] for v in values) for k in range(width)]
        accessors.append(acc)
        return len(accessors) - 1

    # Colours travel as vertex colours (COLOR_0) under one white material.
    materials.append({"name": "palette", "pbrMetallicRoughness": {
        "baseColorFactor": [1.0, 1.0, 1.0, 1.0], "metallicFactor": 0.0, "roughnessFactor": 1.0}})
    index_of = {}
    for node_name, shape, translation, _ in nodes:
        entry = {"name": node_name}
        if shape is not None:
            # Into glTF's frame: x mirrored, v flipped (rows from the top).
            pos = add_accessor([[-p[0], p[1], p[2]] for p in shape.positions], "VEC3", 3)
            nor = add_accessor([[-n[0], n[1], n[2]] for n in shape.normals], "VEC3", 3)
            uv = add_accessor([[u[0], 1 - u[1]] for u in shape.uvs], "VEC2", 2)
            color = add_accessor(shape.colors, "VEC4", 4)
            ind_view = add_view(struct.pack("<%dH" % len(shape.indices), *shape.indices), 34963)
            accessors.append({"bufferView": ind_view, "componentType": 5123, "count": len(shape.indices),
                              "type": "SCALAR"})
            meshes.append({"name": node_name, "primitives": [{
                "attributes": {"POSITION": pos, "NORMAL": nor, "TEXCOORD_0": uv, "COLOR_0": color},
                "indices": len(accessors) - 1, "material": 0}]})
            entry["mesh"] = len(meshes) - 1
        if translation:
            entry["translation"] = [-translation[0], translation[1], translation[2]]
        index_of[node_name] = len(gl_nodes)
        gl_nodes.append(entry)
    children_of = {n: c for n, _, _, c in nodes}
    is_child = set()
    for n, kids in children_of.items():
        if kids:
            gl_nodes[index_of[n]]["children"] = [index_of[k] for k in kids]
            is_child.update(kids)
    roots = [index_of[n] for n, _, _, _ in nodes if n not in is_child]
    while len(blob) % 4:
        blob.append(0)
    doc = {"asset": {"version": "2.0", "generator": "tools/models/make_models.py"}, "scene": 0,
           "scenes": [{"nodes": roots}], "nodes": gl_nodes, "meshes": meshes, "materials": materials,
           "accessors": accessors, "bufferViews": views, "buffers": [{"byteLength": len(blob)}]}
    text = json.dumps(doc, separators=(",", ":")).encode()
    while len(text) % 4:
        text += b" "
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(blob), 0x004E4942) + bytes(blob)
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)


# --- the house of the wall-painting levels ---
# One wall tile is a 0.96 × 0.96 slab 0.1 deep centred on its origin; its
# face towards the viewer (z = −0.05) maps the whole texture, u along x.

def house():
    # White, so that each tile's own material gives its colour (plain or painted).
    nodes = [("Tile", Shape("white").box([0, 0, 0], [0.96, 0.96, 0.1]), None, [])]
    decorations = {
        "Door": merge("orange_edge", Shape("orange_edge").box([0, -0.04, -0.04], [0.7, 0.88, 0.08]),
                      Shape("yellow").box([0.22, -0.04, -0.1], [0.1, 0.1, 0.06])),
        "Window": merge("ink", Shape("ink").box([0, 0, -0.04], [0.76, 0.76, 0.06]),
                        Shape("white").box([0, 0, -0.09], [0.08, 0.76, 0.04]),
                        Shape("white").box([0, 0, -0.09], [0.76, 0.08, 0.04])),
        "Brick": merge("coral_edge", *[Shape("coral_edge").box([(c - 0.5) * 0.46 + (r % 2) * 0.1, (r - 1) * 0.3, -0.04],
                                                               [0.42, 0.26, 0.08]) for r in range(3) for c in range(2)]),
        "Pipe": merge("stone_edge", Shape("stone_edge").prism([0, 0, -0.12], 0.12, 0.96, 8, axis=1),
                      Shape("stone_edge").box([0, 0.3, -0.04], [0.4, 0.08, 0.08])),
        "AirCon": merge("white", Shape("white").box([0, 0, -0.12], [0.86, 0.6, 0.24]),
                        Shape("stone_edge").prism([0.18, 0, -0.25], 0.2, 0.04, 8, axis=2)),
        "Vent": merge("stone_edge", *[Shape("stone_edge").box([0, (k - 1.5) * 0.18, -0.04], [0.74, 0.08, 0.08])
                                      for k in range(4)]),
        "ElectricBox": merge("yellow", Shape("yellow").box([0, 0, -0.1], [0.6, 0.74, 0.2]),
                             Shape("ink").box([0, 0.1, -0.21], [0.1, 0.3, 0.02])),
        "Wood": merge("orange", *[Shape("orange").box([(k - 1) * 0.3, 0, -0.04], [0.26, 0.9, 0.08]) for k in range(3)]),
    }
    for name, shape in decorations.items():
        nodes.append((name, shape, None, []))
    # A unit roof: a pyramid on a 1 × 1 base, one high, over a thin eave.
    nodes.append(("Roof", merge("coral", Shape("coral").pyramid([0, 0.04, 0], 0.5, 1.0),
                                Shape("coral_edge").box([0, 0.02, 0], [1.08, 0.04, 1.08])), None, []))
    nodes.append(("Ground", Shape("green").prism([0, 0, 0], 1.0, 1.0, 12, axis=1), None, []))
    write_glb("house.glb", nodes)


def painter():
    """The painter seen from above as it rolls over a wall: its local +y
    points at the viewer and +z along the slide, the roller ahead."""
    body = Shape("violet").ball([0, 0.2, 0], 0.26, rings=4, segments=10)
    cap = Shape("yellow").prism([0, 0.45, -0.04], 0.16, 0.06, 10)
    eyes = merge("ink", Shape("ink").box([-0.09, 0.4, 0.16], [0.06, 0.06, 0.06]),
                 Shape("ink").box([0.09, 0.4, 0.16], [0.06, 0.06, 0.06]))
    handle = Shape("ink").box([0, 0.22, 0.32], [0.05, 0.05, 0.26])
    nodes = [("Body", body, None, []), ("Cap", cap, None, []), ("Eyes", eyes, None, []),
             ("Handle", handle, None, [])]
    # The roller's sleeve is tinted with the paint colour by its own material.
    nodes.append(("Roller", Shape("white").prism([0, 0.14, 0.46], 0.1, 0.7, 8, axis=0), None, []))
    write_glb("painter.glb", nodes)


# --- the hand of the nail-painting levels ---
# The hand lies palm down, fingers along +z. A unit finger runs from z = 0
# to z = 1 (radius 0.3, its top at y = 0.6); scenes scale and place one per
# finger. The nail is 0.5 wide (x) and 0.6 long (z), centred on its origin,
# bulging up to y = 0.04; its texture coordinates are planar: u = x / 0.5 +
# 0.5, v = z / 0.6 + 0.5 (v towards the fingertip).

NAIL_W, NAIL_L, NAIL_BULGE = 0.5, 0.6, 0.04


def nail_outline(n=28, power=4.0):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        c, s_ = math.cos(a), math.sin(a)
        x = NAIL_W / 2 * math.copysign(abs(c) ** (2 / power), c)
        z = NAIL_L / 2 * math.copysign(abs(s_) ** (2 / power), s_)
        pts.append((x, z))
    return pts


def nail_height(x):
    return NAIL_BULGE * (1 - (2 * x / NAIL_W) ** 2)


def nail_plate():
    """A rounded plate, a fan of triangles from its centre, each facing up."""
    shape = Shape("white")
    outline = nail_outline()
    uv = lambda x, z: [x / NAIL_W + 0.5, z / NAIL_L + 0.5]
    centre = [0, nail_height(0), 0]
    for i in range(len(outline)):
        (x0, z0), (x1, z1) = outline[i], outline[(i + 1) % len(outline)]
        corners = [centre, [x0, nail_height(x0), z0], [x1, nail_height(x1), z1]]
        shape.face(corners, [uv(0, 0), uv(x0, z0), uv(x1, z1)], [0, 1, 0])
    return shape


def hand():
    finger = merge("cream", Shape("cream").prism([0, 0.3, 0.5], 0.3, 1.0, 10, axis=2),
                   Shape("cream").ball([0, 0.3, 1.0], 0.3, rings=4, segments=10))
    palm = Shape("cream").box([0, 0.3, 0], [4.0, 0.6, 2.6])
    tip = Shape("white").box([0, 0.015, 0], [0.16, 0.03, 0.12])
    cutter = merge("ink", Shape("ink").box([-0.05, 0, 0.25], [0.04, 0.03, 0.5]),
                   Shape("ink").box([0.05, 0, 0.25], [0.04, 0.03, 0.5]),
                   Shape("coral").box([0, 0, 0.62], [0.16, 0.06, 0.3]))
    pen_body = merge("violet", Shape("violet").prism([0, 0, 0.55], 0.06, 0.8, 8, axis=2),
                     Shape("ink").prism([0, 0, 0.17], 0.065, 0.05, 8, axis=2))
    normal_tip = Shape("white").prism([0, 0, 0.08], 0.04, 0.16, 8, axis=2)
    draw_tip = Shape("white").prism([0, 0, 0.08], 0.06, 0.16, 8, axis=2)
    write_glb("hand.glb", [("Palm", palm, None, []), ("Finger", finger, None, []), ("Nail", nail_plate(), None, []),
                           ("Tip", tip, None, []), ("Cutter", cutter, None, []), ("PenBody", pen_body, None, []),
                           ("PenNormalTip", normal_tip, None, []), ("PenDrawTip", draw_tip, None, [])])


def main():
    house()
    painter()
    hand()


if __name__ == "__main__":
    main()
