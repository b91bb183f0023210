#!/usr/bin/env python3
"""Writes the CarPath levels: content/Scenes/CarPath_1..5.json, the path
brush stamp (content/Art/CarPath/brush.png), materials, animator
controllers and the bot input content/Bots/CarPath_N.json. Run from
anywhere: tools/levels/carpath.py
The output is committed; edit this script, not what it writes.

The ground is the world's x-z plane seen from straight above (screen right
is +x, screen up is +z). Each level lists its cars with their spots and the
route the bot draws for each (waypoints from the car to its spot); the
routes are part of the level's design, written next to its layout."""
from levelkit import asset, event_trigger, material, ref, write_json, write_png, SCREEN_W, SCREEN_H, PIXELS_PER_UNIT

ART = "Art/CarPath"
MAT = "Materials/CarPath"
ANIM = "Animations/CarPath"
CANVAS_W, CANVAS_H, BRUSH_PX = 360, 640, 24  # the canvas covers the 9 x 16 ground: 40 pixels per unit
CAR_Y = 0.3          # car centre height; paths run at it
TOUCH_Y = 0.65       # the touch area's top: above the cars, so a press on a car reaches it
FLAT = [90, 0, 0]    # a quad lying on the ground, facing up

COLOURS = {"red": "#FF5A5F", "blue": "#4DA8FF", "green": "#4CC38A", "yellow": "#FFB400", "violet": "#7A5CFF"}
SPOT_TINT = {"red": "#FFC9CB", "blue": "#C7E3FF", "green": "#C3EEDA", "yellow": "#FFE6A8", "violet": "#D9CFFF"}


def flat(name, mat, x, z, w, d, y=0.01, yaw=0, extra=None, children=None, layer=None):
    obj = {"name": name, "position": [x, y, z], "rotation": [0, yaw, 0], "children": [
        {"name": "Look", "rotation": FLAT, "scale": [w, d, 1],
         "components": [{"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
                        {"type": "MeshRenderer", "material": asset(f"{MAT}/{mat}.material.json")}]}] + (children or []),
           "components": extra or []}
    if layer:
        obj["layer"] = layer
    return obj


def materials():
    write_json(f"{MAT}/Paths.rendertexture", {"width": CANVAS_W, "height": CANVAS_H, "format": "RGBA8", "renderPath": "Cpu"})
    material(f"{MAT}/Ground.material.json", "Unlit/Color", _Color="#8A93A6")
    material(f"{MAT}/Lane.material.json", "Unlit/Color", _Color="#C9CED8")
    material(f"{MAT}/Paths.material.json", "Unlit/Texture", 3000, _Color="#FFFFFF")
    material(f"{MAT}/Stamp.material.json", "Paint/Brush", _MainTex=f"{ART}/brush.png", _Color="#FFFFFF")
    material(f"{MAT}/Cabin.material.json", "Unlit/Color", 3102, _Color="#2E3A59")
    material(f"{MAT}/Block.material.json", "Unlit/Color", 3100, _Color="#FF8A3D")
    material(f"{MAT}/Cart.material.json", "Unlit/Color", 3100, _Color="#7A5CFF")
    material(f"{MAT}/Gate.material.json", "Unlit/Color", 3103, _Color="#2E3A59")
    material(f"{MAT}/Puff.material.json", "Unlit/Color", 3200, _Color="#FFF4E0")
    for c, colour in COLOURS.items():
        material(f"{MAT}/Car_{c}.material.json", "Unlit/Color", 3101, _Color=colour)
        material(f"{MAT}/Spot_{c}.material.json", "Unlit/Color", 3001, _Color=SPOT_TINT[c])


def brush_stamp():
    r = BRUSH_PX / 2
    write_png(f"{ART}/brush.png", BRUSH_PX, BRUSH_PX,
              lambda x, y: (255, 255, 255, 255) if (x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2 <= r * r else (0, 0, 0, 0))


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [{"t": t, "v": v, "ease": e} for t, v, e in keys]}


def controllers():
    """A spot's gate swings shut behind a parked car; a puff grows and goes."""
    hold = lambda angle: {"length": 0.1, "loop": True, "tracks": [track("Gate", "localEulerAngles", [(0, [0, angle, 0], "linear"), (0.1, [0, angle, 0], "linear")])]}
    swing = lambda a, b: {"length": 0.3, "tracks": [track("Gate", "localEulerAngles", [(0, [0, a, 0], "linear"), (0.3, [0, b, 0], "quadOut")])]}
    write_json(f"{ANIM}/Gate.controller.json", {
        "parameters": ["open", "close"], "defaultState": "Open",
        "states": [{"name": "Open", "clip": hold(-80)}, {"name": "Closing", "clip": swing(-80, 0)},
                   {"name": "Closed", "clip": hold(0)}, {"name": "Opening", "clip": swing(0, -80)}],
        "transitions": [{"from": "Any", "to": "Closing", "trigger": "close"}, {"from": "Any", "to": "Opening", "trigger": "open"},
                        {"from": "Closing", "to": "Closed", "atEnd": True}, {"from": "Opening", "to": "Open", "atEnd": True}]})
    write_json(f"{ANIM}/Puff.controller.json", {
        "parameters": [], "defaultState": "Puff",
        "states": [{"name": "Puff", "clip": {"length": 0.5, "tracks": [
            track("", "localScale", [(0, [0.3, 0.3, 0.3], "linear"), (0.4, [2, 2, 2], "quadOut"), (0.5, [2, 2, 2], "linear")]),
            track("", "active", [(0, 1, "linear"), (0.49, 1, "linear"), (0.5, 0, "linear")])]}}],
        "transitions": []})


def car(colour, x, z, yaw, layer):
    return flat(f"Car_{colour}", f"Car_{colour}", x, z, 0.8, 1.3, y=CAR_Y, yaw=yaw, layer=layer, extra=[
        {"type": "engine.Rigidbody", "mass": 1, "angularDrag": 0.5},
        {"type": "engine.BoxCollider", "size": [0.8, 0.6, 1.3]},
        {"type": "CarPathGame.Car", "pathColor": COLOURS[colour], "goalName": f"Spot_{colour}",
         "rigBody": ref(f"Car_{colour}")}],
        children=[{"name": "Cabin", "position": [0, 0.01, 0.12], "rotation": FLAT, "scale": [0.6, 0.5, 1],
                   "components": [{"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
                                  {"type": "MeshRenderer", "material": asset(f"{MAT}/Cabin.material.json")}]}])


def spot(colour, x, z):
    gate = {"name": "Gate", "position": [-0.55, 0.02, -0.8],
            "children": [{"name": "Bar", "position": [0.55, 0, 0], "rotation": FLAT, "scale": [1.1, 0.12, 1],
                          "components": [{"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
                                         {"type": "MeshRenderer", "material": asset(f"{MAT}/Gate.material.json")}]}]}
    obj = flat(f"Spot_{colour}", f"Spot_{colour}", x, z, 1.1, 1.6, y=CAR_Y, layer="EndPoint", extra=[
        {"type": "engine.BoxCollider", "isTrigger": True, "size": [0.9, 0.6, 1.2]},
        {"type": "engine.Animator", "controller": asset(f"{ANIM}/Gate.controller.json")},
        {"type": "CarPathGame.PortaPotty", "animator": ref(f"Spot_{colour}")}], children=[gate])
    obj["tag"] = "Goal"
    obj["children"][0]["position"] = [0, -CAR_Y + 0.02, 0]
    return obj


def block(i, x, z, w, d):
    return flat(f"Block_{i}", "Block", x, z, w, d, y=0.3, layer="Collider",
                extra=[{"type": "engine.BoxCollider", "size": [w, 0.6, d]}])


def mover(i, points, speed, wait):
    """A cart riding back and forth through `points` (x, z)."""
    (x0, z0), rest = points[0], points[1:]
    cart = flat("Cart", "Cart", x0, z0, 1.1, 1.1, y=0.3, layer="Collider",
                extra=[{"type": "engine.Rigidbody", "isKinematic": True, "useGravity": False},
                       {"type": "engine.BoxCollider", "size": [1.1, 0.6, 1.1]}])
    return {"name": f"Mover_{i}", "components": [
        {"type": "CarPathGame.MovingItem", "movingObject": ref(f"Mover_{i}/Path"), "Display": ref(f"Mover_{i}/Cart")}],
        "children": [{"name": "Path", "position": [x0, 0.3, z0], "components": [
            {"type": "MovingObject", "speed": speed, "isWaitAtTheEnd": wait > 0, "waitTime": wait}],
            "children": [{"name": f"P{k}", "position": [x - x0, 0, z - z0]} for k, (x, z) in enumerate(rest)]}, cart]}


def scene(n, cars, blocks=(), movers=(), car_layer="Character"):
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 8, "backgroundColor": "#8A93A6"}]}
    canvas_camera = {"name": "CanvasCamera", "position": [0, 0, -10], "components": [
        {"type": "Camera", "orthographic": True, "orthographicSize": 8, "depth": -1, "backgroundColor": "#00000000",
         "targetTexture": asset(f"{MAT}/Paths.rendertexture")}]}
    ground = {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "engine.BoxCollider", "size": [9, 1, 16]}],
              "children": [{"name": "Look", "position": [0, 0.5, 0], "rotation": FLAT, "scale": [9, 16, 1],
                            "components": [{"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
                                           {"type": "MeshRenderer", "material": asset(f"{MAT}/Ground.material.json")}]}]}
    # The canvas shows half a turn round (canvas point = (-x, -z)): a mirrored quad undoes it.
    paths = {"name": "Paths", "position": [0, 0.005, 0], "rotation": FLAT, "scale": [-9, -16, 1],
             "components": [{"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
                            {"type": "MeshRenderer", "material": asset(f"{MAT}/Paths.material.json")},
                            {"type": "CarPathGame.DrawCanvas", "canvasCamera": ref("CanvasCamera"),
                             "brushObject": ref("BrushStamp"), "drawCanvasRenderer": ref("Paths")}]}
    stamp = {"name": "BrushStamp", "layer": "canvasBrush", "active": False, "components": [
        {"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
        {"type": "MeshRenderer", "material": asset(f"{MAT}/Stamp.material.json")}]}
    touch = {"name": "TouchArea", "position": [0, TOUCH_Y - 0.01, 0], "components": [
        {"type": "engine.BoxCollider", "isTrigger": True, "size": [9, 0.02, 16]},
        event_trigger("Game", "CarPathGame.Game", [("PointerDown", "OnTouchDown"), ("Drag", "OnTouchDrag"),
                                                   ("PointerUp", "OnTouchUp"), ("PointerEnter", "OnTouchEnter"),
                                                   ("PointerExit", "OnTouchExit")])]}
    puff = {"name": "Explosion", "active": False, "components": [
        {"type": "engine.Animator", "controller": asset(f"{ANIM}/Puff.controller.json")}],
        "children": [{"name": "Look", "position": [0, 0.7, 0], "rotation": FLAT,
                      "components": [{"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
                                     {"type": "MeshRenderer", "material": asset(f"{MAT}/Puff.material.json")}]}]}
    lanes = [flat(f"Lane_{i}", "Lane", x, 0, 0.08, 13.5, y=0.002) for i, x in enumerate((-1.5, 1.5))]
    game = {"name": "Game", "components": [{
        "type": "CarPathGame.Game", "canvasRenderer": ref("Paths"), "hitDistance": 0.8, "explosion": ref("Explosion"),
        "cars": [ref(f"Car_{c}") for c, *_ in cars]}]}
    objects = [camera, canvas_camera, game, ground, paths, touch, stamp, puff] + lanes
    objects += [spot(c, sx, sz) for c, _, _, _, (sx, sz), _ in cars]
    objects += [car(c, x, z, yaw, car_layer) for c, x, z, yaw, _, _ in cars]
    objects += [block(i, *b) for i, b in enumerate(blocks)]
    objects += [mover(i, *m) for i, m in enumerate(movers)]
    write_json(f"Scenes/CarPath_{n}.json", {"objects": objects})


def screen(x, z):
    return [round(SCREEN_W / 2 + x * PIXELS_PER_UNIT, 1), round(SCREEN_H / 2 + z * PIXELS_PER_UNIT, 1)]


def densify(route, step=0.25):
    """The route's corners with points at most `step` apart between them."""
    out = [route[0]]
    for (ax, az), (bx, bz) in zip(route, route[1:]):
        n = max(1, int(((bx - ax) ** 2 + (bz - az) ** 2) ** 0.5 / step + 0.999))
        out += [(ax + (bx - ax) * k / n, az + (bz - az) * k / n) for k in range(1, n + 1)]
    return out


def bot(n, cars, start=0.6):
    """One stroke per car, from the car through its route to the middle of
    its spot; each stroke 0.6 s after the last ends."""
    t, events = start, []
    for _, x, z, _, (sx, sz), route in cars:
        points = densify([(x, z)] + list(route) + [(sx, sz)])
        duration = round(len(points) / 60 * 2, 2)
        events.append({"t": round(t, 2), "stroke": [screen(px, pz) for px, pz in points], "duration": duration})
        t += duration + 0.6
    write_json(f"Bots/CarPath_{n}.json", events)


# Each car: (colour, x, z, yaw, spot (x, z), route waypoints for the bot).
LEVELS = {
    # 1: one car, straight up to its spot.
    1: dict(cars=[("red", 0, -5, 0, (0, 3.8), [])]),
    # 2: two cars, a block in each lane: drive round it.
    2: dict(cars=[("red", -1.5, -5, 0, (-1.5, 3.8), [(-1.5, -2.6), (-3.4, -1.0), (-3.4, 0.5), (-1.5, 2.0)]),
                  ("blue", 1.5, -5, 0, (1.5, 3.8), [(1.5, -2.6), (3.4, -1.0), (3.4, 0.5), (1.5, 2.0)])],
            blocks=[(-1.3, -0.25, 1.8, 1.0), (1.3, -0.25, 1.8, 1.0)]),
    # 3: two cars swap sides; they crash into each other unless one waits (a loop).
    3: dict(cars=[("red", -2.5, -5, 0, (2.5, 3.8), [(-2.5, -3.5)]),
                  ("blue", 2.5, -5, 0, (-2.5, 3.8), [(2.5, -3.5), (3.7, -2.6), (3.7, -4.6), (2.6, -4.6), (2.5, -3.5)])],
            car_layer="Collider"),
    # 4: a cart sweeps the middle: the two cars take the outer lanes.
    4: dict(cars=[("green", -1, -5.2, 0, (-1, 3.8), [(-1, -3.4), (-3.6, -1.8), (-3.6, 1.4), (-1, 2.6)]),
                  ("yellow", 1, -5.2, 0, (1, 3.8), [(1, -3.4), (3.6, -1.8), (3.6, 1.4), (1, 2.6)])],
            movers=[([(-1.6, -0.2), (1.6, -0.2)], 0.5, 0.3)]),
    # 5: three cars round a block: two swap sides, the third waits longest
    # (two loops) and follows; a cart guards the right-hand edge.
    5: dict(cars=[("red", -3, -5.5, 0, (3, 3.8), [(-3, -4.4), (0.2, -2.8), (1.6, -1.0), (1.6, 1.6), (3, 2.6)]),
                  ("blue", 3, -5.5, 0, (-3, 3.8), [(3, -4.4), (4, -3.4), (4, -5.2), (3, -5.2), (3, -4.4),
                                                   (0.2, -2.8), (-1.6, -1.0), (-1.6, 1.6), (-3, 2.6)]),
                  ("violet", 0, -6.2, 0, (0, 3.9), [(1.2, -5.6), (2.0, -6.6), (0.8, -7.0), (0, -6.2)] * 2 + [(0, -3.2), (1.6, -1.0), (1.6, 1.6), (0.6, 2.8)])],
            blocks=[(0, 0.4, 1.0, 1.0)], movers=[([(3.7, -2.0), (3.7, 1.0)], 0.25, 0.4)], car_layer="Collider"),
}


if __name__ == "__main__":
    brush_stamp()
    materials()
    controllers()
    for n, level in LEVELS.items():
        scene(n, level["cars"], level.get("blocks", ()), level.get("movers", ()), level.get("car_layer", "Character"))
        bot(n, level["cars"])
