#!/usr/bin/env python3
"""Writes the Stencil levels: content/Scenes/Stencil_1..5.json, their layer
masks (content/Art/Stencil/*.png, red 255 = paintable, 256 x 256), the brush
stamp, materials, animator controllers and the bot input
content/Bots/Stencil_N.json. Run from anywhere: tools/levels/stencil.py
The output is committed; edit this script, not what it writes.

The bot paints each layer with one zig-zag stroke over the layer's bounding
box (read from its mask), rows closer than the brush is wide, so it covers
the whole open area; strokes are timed after the stencil has slid in."""
import math

from levelkit import (asset, event_trigger, material, quad, ref, to_screen, write_json, write_png)

SIDE = 256            # canvas and mask pixels
PICTURE = 7.0         # picture side, world units
CENTRE = (0.0, 0.5)   # picture centre, world
BRUSH_PX = 16         # brush stamp side, canvas pixels
ART = "Art/Stencil"
MAT = "Materials/Stencil"
ANIM = "Animations/Stencil"

PALETTE = {"ink": "#2E3A59", "cream": "#FFF4E0", "white": "#FFFFFF", "orange": "#FF8A3D", "green": "#4CC38A",
           "coral": "#FF5A5F", "violet": "#7A5CFF", "yellow": "#FFB400", "sky": "#4DA8FF", "stone": "#D9D4C7"}

# Queues: the paper, then the flat layers (3000 + n), the layer being
# painted, the stencil, the brush model.
CANVAS_QUEUE, STENCIL_QUEUE, BRUSH_QUEUE = 3100, 3200, 3300


# --- shapes, in mask pixels (y up) ---

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def arc(cx, cy, r0, r1):
    return lambda x, y: y >= cy and r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 < r1 * r1


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def level_layers(n):
    """(colour, shape) per layer, in painting order, for level n."""
    if n == 1:  # sunny hills: two big shapes
        return [("green", lambda x, y: y < 96 + 18 * math.sin(x / 34.0)), ("yellow", circle(176, 182, 42))]
    if n == 2:  # a house
        return [("orange", box(60, 36, 196, 146)), ("coral", polygon([(40, 146), (216, 146), (128, 226)])),
                ("violet", box(110, 36, 146, 104))]
    if n == 3:  # a flower: stem and leaves, six petals, the heart
        petals = [circle(128 + 42 * math.cos(a * math.pi / 3), 172 + 42 * math.sin(a * math.pi / 3), 27) for a in range(6)]
        return [("green", union(box(122, 16, 134, 150), ellipse(100, 70, 26, 11), ellipse(156, 96, 26, 11))),
                ("coral", union(*petals)), ("yellow", circle(128, 172, 22))]
    if n == 4:  # a fish: body, tail, stripes, eye
        body = ellipse(118, 128, 78, 50)
        stripes = both(body, lambda x, y: 86 <= x < 160 and (x - 86) % 26 < 10)
        return [("sky", body), ("orange", polygon([(186, 128), (236, 176), (236, 80)])), ("violet", stripes),
                ("ink", circle(72, 140, 8))]
    # 5: a rainbow of five thin arcs over two clouds
    bands = ["coral", "orange", "yellow", "green", "sky"]
    layers = [(c, arc(128, 60, 112 - 16 * i - 14, 112 - 16 * i)) for i, c in enumerate(bands)]
    clouds = union(circle(40, 62, 22), circle(62, 70, 18), circle(24, 56, 14), circle(216, 62, 22),
                   circle(194, 70, 18), circle(232, 56, 14), box(20, 40, 80, 62), box(176, 40, 236, 62))
    return layers + [("white", clouds)]


def mask_png(path, shape):
    write_png(path, SIDE, SIDE, lambda x, y: (255, 0, 0, 255) if shape(x, y) else (0, 0, 0, 255))


def bounds(shape):
    xs, ys = [], []
    for y in range(SIDE):
        for x in range(SIDE):
            if shape(x, y):
                xs.append(x)
                ys.append(y)
    return min(xs), min(ys), max(xs), max(ys)


def to_world(px, py):
    k = PICTURE / SIDE
    return CENTRE[0] + (px + 0.5) * k - PICTURE / 2, CENTRE[1] + (py + 0.5) * k - PICTURE / 2


# --- shared assets ---

def brush_stamp():
    r = BRUSH_PX / 2
    write_png(f"{ART}/brush.png", BRUSH_PX, BRUSH_PX,
              lambda x, y: (255, 255, 255, 255) if (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r else (0, 0, 0, 0))


def materials():
    write_json(f"{MAT}/Canvas.rendertexture", {"width": SIDE, "height": SIDE, "format": "RGBA8", "renderPath": "Cpu"})
    material(f"{MAT}/Paper.material.json", "Unlit/Color", _Color=PALETTE["cream"])
    material(f"{MAT}/Frame.material.json", "Unlit/Color", _Color=PALETTE["ink"])
    material(f"{MAT}/Backdrop.material.json", "Unlit/Color", _Color="#FCE9C8")
    material(f"{MAT}/Canvas.material.json", "Paint/Display", CANVAS_QUEUE)
    material(f"{MAT}/Layer.material.json", "Paint/Display")
    material(f"{MAT}/Sheet.material.json", "Paint/Display", STENCIL_QUEUE, _Alpha=0.4)
    material(f"{MAT}/Stamp.material.json", "Paint/Brush", _MainTex=f"{ART}/brush.png", _Color=PALETTE["white"])
    material(f"{MAT}/Handle.material.json", "Unlit/Color", BRUSH_QUEUE, _Color="#A1887F")
    material(f"{MAT}/Ferrule.material.json", "Unlit/Color", BRUSH_QUEUE + 1, _Color=PALETTE["stone"])
    material(f"{MAT}/Tip.material.json", "Unlit/Color", BRUSH_QUEUE + 2, _Color=PALETTE["ink"])
    material(f"{MAT}/Track.material.json", "Unlit/Color", _Color=PALETTE["stone"])
    material(f"{MAT}/Fill.material.json", "Unlit/Color", _Color=PALETTE["green"])


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [{"t": t, "v": v, "ease": e} for t, v, e in keys]}


def controllers():
    """The stencil sheet slides in from the right and out to the left (0.4 s
    each, reporting its end); the brush model lifts and lowers its "Model"
    child, and reports contact at the end of "start" and "down"."""
    off_right, shown, off_left = [9, CENTRE[1], -0.1], [0, CENTRE[1], -0.1], [-9, CENTRE[1], -0.1]
    slide = lambda a, b: {"length": 0.4, "tracks": [track("Sheet", "localPosition", [(0, a, "linear"), (0.4, b, "quadOut")])],
                          "events": [{"t": 0.4, "method": "FinishPlaying"}]}
    hold = lambda p: {"length": 0.1, "loop": True, "tracks": [track("Sheet", "localPosition", [(0, p, "linear"), (0.1, p, "linear")])]}
    write_json(f"{ANIM}/Sheet.controller.json", {
        "parameters": ["In", "Out"], "defaultState": "Hidden",
        "states": [{"name": "Hidden", "clip": hold(off_right)}, {"name": "In", "clip": slide(off_right, shown)},
                   {"name": "Shown", "clip": hold(shown)}, {"name": "Out", "clip": slide(shown, off_left)}],
        "transitions": [{"from": "Any", "to": "In", "trigger": "In"}, {"from": "Any", "to": "Out", "trigger": "Out"},
                        {"from": "In", "to": "Shown", "atEnd": True}, {"from": "Out", "to": "Hidden", "atEnd": True}]})
    raised, lowered = ([0, 0.35, 0], [1.15, 1.15, 1]), ([0, 0, 0], [1, 1, 1])

    def pose(p, length=0.1, loop=True):
        return {"length": length, "loop": loop,
                "tracks": [track("Model", "localPosition", [(0, p[0], "linear"), (length, p[0], "linear")]),
                           track("Model", "localScale", [(0, p[1], "linear"), (length, p[1], "linear")])]}

    def move(a, b, event=None):
        clip = {"length": 0.15, "tracks": [track("Model", "localPosition", [(0, a[0], "linear"), (0.15, b[0], "quadOut")]),
                                           track("Model", "localScale", [(0, a[1], "linear"), (0.15, b[1], "quadOut")])]}
        if event:
            clip["events"] = [{"t": 0.15, "method": event}]
        return clip

    write_json(f"{ANIM}/Brush.controller.json", {
        "parameters": ["start", "down", "up", "end"], "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": pose(raised)}, {"name": "Start", "clip": move(raised, lowered, "OnBrushDown")},
                   {"name": "Down", "clip": move(raised, lowered, "OnBrushDown")}, {"name": "Drawing", "clip": pose(lowered)},
                   {"name": "Up", "clip": move(lowered, raised)}, {"name": "Hover", "clip": pose(raised)},
                   {"name": "End", "clip": move(lowered, raised)}],
        "transitions": [{"from": "Any", "to": "Start", "trigger": "start"}, {"from": "Any", "to": "Down", "trigger": "down"},
                        {"from": "Any", "to": "Up", "trigger": "up"}, {"from": "Any", "to": "End", "trigger": "end"},
                        {"from": "Start", "to": "Drawing", "atEnd": True}, {"from": "Down", "to": "Drawing", "atEnd": True},
                        {"from": "Up", "to": "Hover", "atEnd": True}, {"from": "End", "to": "Idle", "atEnd": True}]})


# --- one level ---

def scene(n, layers):
    cx, cy = CENTRE
    game = {"name": "Game", "components": [{
        "type": "StencilGame.Game", "drawCanvas": ref("Canvas"), "stencilMask": ref("Stencil"),
        "BrushModel": ref("Brush"), "offset": [0, 0, -1], "progressBar": ref("Progress"),
        "paintLayers": [{"color": PALETTE[c], "mask": asset(f"{ART}/Stencil_{n}_{i}.png")} for i, (c, _) in enumerate(layers)]}]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 8, "backgroundColor": "#FCE9C8"}]}
    canvas_camera = {"name": "CanvasCamera", "position": [0, 0, -10],
                     "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 8, "depth": -1,
                                     "backgroundColor": [0, 0, 0, 0], "targetTexture": asset(f"{MAT}/Canvas.rendertexture")}]}
    canvas = {"name": "Canvas", "position": [cx, cy, 0], "scale": [PICTURE, PICTURE, 1],
              "components": [{"type": "StencilGame.DrawCanvas", "canvasCamera": ref("CanvasCamera"),
                              "brushObject": ref("BrushStamp"), "drawCanvasRenderer": ref("Canvas/Display"),
                              "backgroundLayerRoot": ref("Layers"), "backgroundLayerTemplate": ref("LayerTemplate"),
                              "maxBrushDistance": 0.5}],
              "children": [quad("Display", f"{MAT}/Canvas.material.json", (0, 0, -0.02), (1, 1))]}
    stamp = quad("BrushStamp", f"{MAT}/Stamp.material.json", (0, 0, 0), (1, 1), layer="canvasBrush", active=False)
    layer_template = quad("LayerTemplate", f"{MAT}/Layer.material.json", (0, 0, 0), (1, 1), active=False)
    layers_root = {"name": "Layers", "position": [cx, cy, -0.01], "scale": [PICTURE, PICTURE, 1]}
    frame = quad("Frame", f"{MAT}/Frame.material.json", (cx, cy, 0.2), (PICTURE + 0.3, PICTURE + 0.3))
    paper = quad("Paper", f"{MAT}/Paper.material.json", (cx, cy, 0.1), (PICTURE, PICTURE))
    sheet = quad("Sheet", f"{MAT}/Sheet.material.json", (9, cy, -0.1), (PICTURE, PICTURE))
    stencil = {"name": "Stencil", "components": [
        {"type": "engine.Animator", "controller": asset(f"{ANIM}/Sheet.controller.json")},
        {"type": "StencilGame.StencilMask", "maskRenderer": ref("Stencil/Sheet"), "animator": ref("Stencil")}],
        "children": [sheet]}
    model = {"name": "Model", "children": [
        quad("Handle", f"{MAT}/Handle.material.json", (0.55, 1.45, 0), (0.22, 2.2), rotation=(0, 0, -20)),
        quad("Ferrule", f"{MAT}/Ferrule.material.json", (0.17, 0.42, 0), (0.3, 0.4), rotation=(0, 0, -20)),
        quad("Tip", f"{MAT}/Tip.material.json", (0.05, 0.12, 0), (0.3, 0.32), rotation=(0, 0, -20))]}
    brush = {"name": "Brush", "position": [3.2, -5.4, -1], "components": [
        {"type": "engine.Animator", "controller": asset(f"{ANIM}/Brush.controller.json")},
        {"type": "StencilGame.Brush", "animator": ref("Brush"), "brushMesh": ref("Brush/Model/Tip")}], "children": [model]}
    area = {"name": "PictureArea", "position": [cx, cy, 0], "components": [
        {"type": "engine.BoxCollider2D", "size": [PICTURE, PICTURE]},
        event_trigger("Game", "StencilGame.Game", [("PointerDown", "OnPointerDown"), ("Drag", "OnDrag"),
                                                   ("PointerUp", "OnPointerUp"), ("PointerEnter", "OnPointerEnter"),
                                                   ("PointerExit", "OnPointerExit")])]}
    progress = quad("Progress", f"{MAT}/Track.material.json", (0, -3.9, 0), (6, 0.3),
                    extra=[{"type": "StencilGame.ProgressFill", "fill": ref("Progress/Fill")}],
                    children=[quad("Fill", f"{MAT}/Fill.material.json", (-0.5, 0, -0.01), (0, 1))])
    write_json(f"Scenes/Stencil_{n}.json", {"objects": [
        camera, canvas_camera, game, frame, paper, layers_root, canvas, stencil, brush, area, progress, stamp,
        layer_template]})


def zigzag(shape):
    """Screen points of one stroke over the shape's bounding box: rows 10
    canvas pixels apart (the brush is 16 wide), points 24 pixels apart along
    a row, starting with a pause so the brush can come down."""
    x0, y0, x1, y1 = bounds(shape)
    x0, x1 = max(0, x0 - 4), min(SIDE - 1, x1 + 4)
    rows = list(range(max(0, y0 - 2), min(SIDE, y1 + 3), 10)) + [min(SIDE - 1, y1 + 2)]
    points = []
    for i, y in enumerate(rows):
        xs = list(range(x0, x1 + 1, 24)) + [x1]
        points += [(x, y) for x in (xs if i % 2 == 0 else xs[::-1])]
    points = [points[0]] * 12 + points
    return [to_screen(*to_world(x, y)) for x, y in points]


def bot(n, layers):
    # Idle 0.5 s and the stencil's 0.4 s slide before the first layer; after
    # each layer the slide out, the idle pause and the slide in (1.3 s).
    t, events = 1.2, []
    for _, shape in layers:
        stroke = zigzag(shape)
        duration = round(len(stroke) * 2 / 60, 2)  # two frames per point
        events.append({"t": round(t, 2), "stroke": stroke, "duration": duration})
        t += duration + 1.8
    write_json(f"Bots/Stencil_{n}.json", events)


def level(n):
    layers = level_layers(n)
    for i, (_, shape) in enumerate(layers):
        mask_png(f"{ART}/Stencil_{n}_{i}.png", shape)
    scene(n, layers)
    bot(n, layers)


if __name__ == "__main__":
    brush_stamp()
    materials()
    controllers()
    for n in range(1, 6):
        level(n)
