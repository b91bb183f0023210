#!/usr/bin/env python3
"""Writes the Manicure levels (content/Scenes/Manicure_1..5.json), their bot
input (content/Bots/Manicure_N.json), the layer masks, the brush, the canvas
and the materials. Run from anywhere: tools/levels/manicure.py. The output
is committed; edit this script, not the files it writes.

The hand (content/Models/hand.glb, tools/models/make_models.py) lies palm
down with its fingers along +z. Each visited nail has a close-up camera spot
looking down at it, a horizontal touch area just above it (its local x, y
are world x, z), loose tip parts to trim at its free edge and its paint
layers. The bot's strokes are found by projecting the wanted tool points on
the touch area through the close-up camera into screen pixels."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import asset, event_trigger, material, ref, write_json, write_png  # noqa: E402

MAT = "Materials/Manicure"
ART = "Art/Manicure"
PALETTE = {"ink": "#2E3A59", "cream": "#FFF4E0", "white": "#FFFFFF", "orange": "#FF8A3D", "green": "#4CC38A",
           "coral": "#FF5A5F", "violet": "#7A5CFF", "yellow": "#FFB400", "sky": "#4DA8FF", "stone": "#D9D4C7"}
SCREEN_W, SCREEN_H, FOV = 720, 1280, 40

# Nail plate of the model: 0.5 × 0.6, u along x, v along z (towards the tip).
NAIL_W, NAIL_L = 0.5, 0.6
FINGER_TOP = 0.6
# Fingers: x, length (unit finger scaled along z), in order thumb … little.
FINGERS = [(-1.55, 0.9), (-0.75, 1.5), (0.0, 1.7), (0.75, 1.55), (1.45, 1.15)]
PALM_Z = -1.3
MASK = 64
TOUCH_HEIGHT = 0.15  # the touch area's height above the nail

# Each level: per finger (thumb … little) None (untouched, shown bare) or
# the nail: its layers (colour, mask), how many are painted already, and
# whether the camera visits it (an unvisited nail is shown finished).
LEVELS = [
    [None, None, {"layers": [("coral", "full")]}, None, None],
    [None, {"layers": [("sky", "full"), ("white", "tip")]},
     {"layers": [("violet", "full"), ("yellow", "tip")]}, None, None],
    [{"layers": [("green", "full"), ("white", "tip")], "bypass": True},
     {"layers": [("orange", "full"), ("white", "stripe")]}, {"layers": [("orange", "full"), ("white", "stripe")]},
     {"layers": [("orange", "full"), ("white", "stripe")], "skip": 1}, None],
    [None, {"layers": [("coral", "full"), ("white", "tip"), ("yellow", "dots")]},
     {"layers": [("violet", "full"), ("white", "diagonal"), ("yellow", "dots")]},
     {"layers": [("coral", "full"), ("white", "tip"), ("yellow", "dots")]},
     {"layers": [("violet", "full"), ("white", "diagonal"), ("yellow", "dots")]}],
    [{"layers": [("sky", "full"), ("white", "stripe"), ("violet", "dots")]},
     {"layers": [("green", "full"), ("yellow", "tip"), ("white", "dots")], "skip": 1},
     {"layers": [("coral", "full"), ("white", "diagonal"), ("yellow", "stripe")]},
     {"layers": [("green", "full"), ("yellow", "tip"), ("white", "dots")]},
     {"layers": [("sky", "full"), ("white", "stripe"), ("violet", "dots")], "bypass": True, "skip": 3}],
]


# --- masks, in the nail's texture space (red 255: may paint) ---

def inside_nail(u, v, power=4.0):
    x, z = (u - 0.5) * 2, (v - 0.5) * 2
    return abs(x) ** power + abs(z) ** power <= 1


MASKS = {
    "full": lambda u, v: True,
    "tip": lambda u, v: v > 0.7,
    "stripe": lambda u, v: abs(u - 0.5) < 0.13,
    "diagonal": lambda u, v: u + v > 1.15,
    "dots": lambda u, v: any((u - a) ** 2 + ((v - b) * 1.2) ** 2 < 0.012 for a, b in ((0.3, 0.3), (0.7, 0.45), (0.4, 0.68))),
}


def masks():
    for name, rule in MASKS.items():
        def pixel(x, y, rule=rule):
            u, v = (x + 0.5) / MASK, (y + 0.5) / MASK
            on = inside_nail(u, v) and rule(u, v)
            return (255, 255, 255, 255) if on else (0, 0, 0, 255)
        write_png(f"{ART}/mask_{name}.png", MASK, MASK, pixel)
    r = 16
    write_png(f"{ART}/brush.png", 2 * r, 2 * r,
              lambda x, y: (255, 255, 255, 255) if (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r else (0, 0, 0, 0))


def materials():
    write_json(f"{MAT}/Nail.rendertexture", {"width": 256, "height": 256, "format": "RGBA8", "renderPath": "Cpu"})
    material(f"{MAT}/Model.material.json", "Lit/Flat", _Color=PALETTE["white"])
    material(f"{MAT}/Table.material.json", "Lit/Flat", _Color=PALETTE["stone"])
    material(f"{MAT}/Nail.material.json", "Lit/Flat", _Color="#FFE9E0")
    material(f"{MAT}/Drawing.material.json", "Paint/Display", 3000, _MainTex=f"{MAT}/Nail.rendertexture")
    material(f"{MAT}/Stencil.material.json", "Paint/Display", 2990, _PaintColor=PALETTE["white"], _Alpha=0.45)
    material(f"{MAT}/Fill.material.json", "Paint/Display", 3000)
    material(f"{MAT}/Parts.material.json", "Unlit/Texture", 3100, _Color=PALETTE["white"])
    material(f"{MAT}/Pen.material.json", "Lit/Flat", _Color=PALETTE["white"])
    material(f"{MAT}/Brush.material.json", "Paint/Brush", _MainTex=f"{ART}/brush.png", _Color=PALETTE["white"])


# --- geometry ---

def nail_centre(finger):
    x, length = FINGERS[finger]
    return [x, FINGER_TOP + 0.005, PALM_Z + 1.3 + length - 0.38]


def rotate_x(v, degrees):
    a = math.radians(degrees)
    return [v[0], v[1] * math.cos(a) - v[2] * math.sin(a), v[1] * math.sin(a) + v[2] * math.cos(a)]


def spot(target, distance, pitch):
    """A camera pose looking down at `target` at `pitch` degrees."""
    back = rotate_x([0, 0, -distance], pitch)
    return [round(target[0] + back[0], 4), round(target[1] + back[1], 4), round(target[2] + back[2], 4)], pitch


def project(point, cam_pos, pitch):
    """Screen pixels (origin bottom left) where a camera at `cam_pos`
    pitched down by `pitch` sees `point`."""
    d = [point[i] - cam_pos[i] for i in range(3)]
    a = math.radians(pitch)
    forward, up = [0, -math.sin(a), math.cos(a)], [0, math.cos(a), math.sin(a)]
    zc = sum(d[i] * forward[i] for i in range(3))
    yc = sum(d[i] * up[i] for i in range(3))
    t = math.tan(math.radians(FOV / 2))
    ndc_x, ndc_y = d[0] / (zc * t * SCREEN_W / SCREEN_H), yc / (zc * t)
    return [round((ndc_x + 1) / 2 * SCREEN_W, 1), round((ndc_y + 1) / 2 * SCREEN_H, 1)]


def mesh(name, node, mat, position=(0, 0, 0), scale=None, rotation=None, extra=None, layer=None, active=True,
         children=None):
    obj = {"name": name, "position": list(position),
           "components": [{"type": "MeshFilter", "sharedMesh": asset(f"Models/hand.glb#{node}")},
                          {"type": "MeshRenderer", "material": asset(mat)}] + (extra or [])}
    if scale:
        obj["scale"] = list(scale)
    if rotation:
        obj["rotation"] = list(rotation)
    if layer:
        obj["layer"] = layer
    if not active:
        obj["active"] = False
    if children:
        obj["children"] = children
    return obj


TIP_PARTS = [(-0.14, 0.31), (0.0, 0.33), (0.14, 0.31)]  # x, z of the loose pieces around the free edge


def nail_object(finger, plan):
    c = nail_centre(finger)
    path = f"Nail_{finger}"
    layers = [{"color": PALETTE[col], "mask": asset(f"{ART}/mask_{m}.png")} for col, m in plan["layers"]]
    bindings = [("PointerDown", "OnPointerDown"), ("Drag", "OnPointerDrag"), ("PointerUp", "OnPointerUp"),
                ("PointerEnter", "OnPointerEnter"), ("PointerExit", "OnPointerExit")]
    touch = {"name": "TouchZone", "layer": "Ignore Raycast", "active": False, "position": [0, TOUCH_HEIGHT, 0],
             "rotation": [90, 0, 0],
             "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [12, 12, 0.01]},
                            event_trigger("Game", "ManicureGame.Game", bindings)]}
    overlay = lambda name, mat, lift, active=True: mesh(name, "Nail", mat, (0, lift, 0), active=active)
    item = {"type": "ManicureGame.NailItem", "touchZone": ref(f"{path}/TouchZone"),
            "nailMeshFilter": ref(f"{path}/Plate"), "drawingLayer": ref(f"{path}/Drawing"),
            "stencilLayer": ref(f"{path}/Stencil"), "stencilRenderer": ref(f"{path}/Stencil"),
            "drawingRenderer": ref(f"{path}/Drawing"), "paintLayers": layers, "skipLayers": plan.get("skip", 0),
            "IsAutoFinished": plan.get("bypass", False), "ShouldByPass": plan.get("bypass", False),
            "backgroundLayerRoot": ref(f"{path}/Fills"), "backgroundLayerTemplate": ref(f"{path}/FillTemplate")}
    plate = mesh("Plate", "Nail", f"{MAT}/Nail.material.json", layer="Collider",
                 extra=[{"type": "engine.MeshCollider", "sharedMesh": asset("Models/hand.glb#Nail")}])
    parts = {"name": "Parts", "components": [{"type": "ManicureGame.NailPartsHandler",
                                              "dropPosition": ref(f"{path}/Parts/Drop"),
                                              "nailMaterial": asset(f"{MAT}/Parts.material.json")}],
             "children": [{"name": "Drop", "position": [0, -1.5, 1.2]}] + [
                 mesh(f"Part_{i}", "Tip", f"{MAT}/Parts.material.json", (x, 0.02, z),
                      extra=[{"type": "ManicureGame.NailPart"},
                             {"type": "engine.BoxCollider", "isTrigger": True, "center": [0, 0.04, -0.02],
                              "size": [0.16, 0.16, 0.14]}])
                 for i, (x, z) in enumerate(TIP_PARTS)]}
    return {"name": path, "position": c, "components": [item],
            "children": [plate, overlay("Stencil", f"{MAT}/Stencil.material.json", 0.003),
                         {"name": "Fills", "position": [0, 0.006, 0]},
                         overlay("FillTemplate", f"{MAT}/Fill.material.json", 0, active=False),
                         overlay("Drawing", f"{MAT}/Drawing.material.json", 0.009), touch, parts]}


def hand_objects():
    objs = [mesh("Table", "Palm", f"{MAT}/Table.material.json", (0, -0.62, 0.4), scale=(3, 1, 3.6)),
            mesh("Palm", "Palm", f"{MAT}/Model.material.json", (0, 0, PALM_Z))]
    for i, (x, length) in enumerate(FINGERS):
        objs.append(mesh(f"Finger_{i}", "Finger", f"{MAT}/Model.material.json", (x, 0, PALM_Z + 1.3 - 0.38 * 0),
                         scale=(1, 1, length)))
    return objs


OVERVIEW = spot([-0.05, 0.5, 0.5], 10.5, 58)


def close_up(finger):
    return spot(nail_centre(finger), 2.4, 62)


def tools():
    cutter = {"name": "Cutter", "layer": "Character", "active": False,
              "components": [{"type": "engine.Rigidbody", "isKinematic": True, "useGravity": False},
                             {"type": "engine.SphereCollider", "isTrigger": True, "radius": 0.1}],
              "children": [mesh("Model", "Cutter", f"{MAT}/Model.material.json", scale=(0.8, 0.8, 0.8))]}
    pen = {"name": "Pen", "active": False,
           "components": [{"type": "ManicureGame.NailPainter", "normal_tip": ref("Pen/NormalTip"),
                           "draw_tip": ref("Pen/DrawTip"), "normalRenderer": ref("Pen/NormalTip"),
                           "tipRenderer": ref("Pen/DrawTip"), "painterMaterial": asset(f"{MAT}/Pen.material.json")}],
           "children": [mesh("Body", "PenBody", f"{MAT}/Model.material.json"),
                        mesh("NormalTip", "PenNormalTip", f"{MAT}/Pen.material.json"),
                        mesh("DrawTip", "PenDrawTip", f"{MAT}/Pen.material.json", active=False)]}
    return [cutter, pen]


def canvas():
    return [{"name": "CanvasCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5, "depth": -1,
                             "backgroundColor": [0, 0, 0, 0], "targetTexture": asset(f"{MAT}/Nail.rendertexture")}]},
            {"name": "BrushStamp", "layer": "canvasBrush", "active": False,
             "components": [{"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
                            {"type": "MeshRenderer", "material": asset(f"{MAT}/Brush.material.json")}]},
            {"name": "Canvas", "components": [{"type": "ManicureGame.DrawCanvas", "canvasCamera": ref("CanvasCamera"),
                                               "brushObj": ref("BrushStamp"), "maxBrushUVDistance": 0.01,
                                               "penSize": 2.2}]}]


def scene(level):
    nails = [(i, plan) for i, plan in enumerate(level) if plan]
    spots = [OVERVIEW] + [close_up(i) for i, _ in nails]
    camera_spots = [{"name": f"Spot_{k}", "position": p, "rotation": [pitch, 0, 0]} for k, (p, pitch) in enumerate(spots)]
    game = {"name": "Game", "components": [{
        "type": "ManicureGame.Game", "nails": [ref(f"Nail_{i}") for i, _ in nails],
        "nailParts": [ref(f"Nail_{i}/Parts") for i, _ in nails], "canvasRenderer": ref("Canvas"),
        "painter": ref("Pen"), "nailCutter": ref("Cutter"),
        "cameraPosition": [ref(f"Spots/Spot_{k}") for k in range(len(spots))], "zoomingTimer": 0.5}]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": OVERVIEW[0], "rotation": [OVERVIEW[1], 0, 0],
              "components": [{"type": "Camera", "orthographic": False, "fieldOfView": FOV,
                              "backgroundColor": "#CDEBFF"}]}
    return {"objects": [camera, game, {"name": "Spots", "children": camera_spots}] + hand_objects() +
            [nail_object(i, plan) for i, plan in nails] + tools() + canvas()}


# --- bot input ---

def stroke(t, cam, finger, tool_points, duration):
    """A stroke whose finger moves the tool through `tool_points` (touch
    area units from the area's origin), pressed at the area's origin."""
    origin = nail_centre(finger)
    plane_y = origin[1] + TOUCH_HEIGHT
    screen = [project([origin[0] + x, plane_y, origin[2] + y], cam[0], cam[1]) for x, y in [(0, 0)] + tool_points]
    return {"t": round(t, 3), "stroke": screen, "duration": duration}


def sweep(y, x0, x1, steps):
    return [(x0 + (x1 - x0) * k / steps, y) for k in range(steps + 1)]


CUT_PATH = sweep(0.3, -0.28, 0.28, 14) + sweep(0.34, 0.28, -0.28, 14)
PAINT_PATH = sum((sweep(y, -0.22 if i % 2 == 0 else 0.22, 0.22 if i % 2 == 0 else -0.22, 6)
                  for i, y in enumerate([-0.24, -0.15, -0.06, 0.03, 0.12, 0.21, 0.28])), [])


def bot_input(level):
    events = [{"t": 0.5, "tap": project([0, 0.6, 0], OVERVIEW[0], OVERVIEW[1])}]
    t = 1.4
    for finger, plan in enumerate(level):
        if not plan or plan.get("bypass"):
            continue
        cam = close_up(finger)
        events.append(stroke(t, cam, finger, CUT_PATH, 1.4))
        t += 1.9
        for _ in range(plan.get("skip", 0), len(plan["layers"])):
            events.append(stroke(t, cam, finger, PAINT_PATH, 1.2))
            t += 1.6
        t += 1.2  # flights out and in
    return events


def main():
    masks()
    materials()
    for n, level in enumerate(LEVELS, 1):
        write_json(f"Scenes/Manicure_{n}.json", scene(level))
        write_json(f"Bots/Manicure_{n}.json", bot_input(level))


if __name__ == "__main__":
    main()
