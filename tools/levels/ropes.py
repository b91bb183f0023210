#!/usr/bin/env python3
"""Writes the rope levels: RopeSlide_1..5 with their animator controllers,
materials and bot input. Run from anywhere: tools/levels/ropes.py
The output is committed; edit this script, not the JSON it writes.

World layout: the camera is orthographic (size 6.4) at the origin, so the
portrait screen shows x in [-3.6, 3.6] and y in [-6.4, 6.4]; a screen pixel
is 0.01 world units. Bot input is written in screen pixels (origin bottom
left) by converting world points."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
PIXELS_PER_UNIT = 100
HALF_W, HALF_H = 3.6, 6.4


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def to_screen(p):
    return [round((p[0] + HALF_W) * PIXELS_PER_UNIT, 1), round((p[1] + HALF_H) * PIXELS_PER_UNIT, 1)]


def densify(points, step=0.04):
    """The polyline through `points` with a point every `step` world units,
    so that a scripted drag moves the finger in small steps as a hand does."""
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = max(1, math.ceil(math.dist(a, b) / step))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(1, n + 1)]
    return out


def scale_clip(length, keys, loop=False, events=()):
    clip = {"length": length, "loop": loop,
            "tracks": [{"path": "", "property": "localScale",
                        "keys": [{"t": t, "v": [x, y, 1], "ease": e} for t, x, y, e in keys]}]}
    if events:
        clip["events"] = [{"t": t, "method": m} for t, m in events]
    return clip


def hold(length, x=1, y=1):
    return scale_clip(length, [(0, x, y, "linear"), (length, x, y, "linear")])


def sprite(asset, order, color=None, pivot=None):
    c = {"type": "SpriteRenderer", "sprite": {"$asset": asset}, "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": order}
    if color:
        c["color"] = color
    if pivot:
        c["pivot"] = list(pivot)
    return c


def camera(background):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": HALF_H,
                            "backgroundColor": background}]}


# --- RopeSlide ---

RS_ART = "Art/RopeSlide/"
RS_START = (-2.5, 2.4)
RS_END = (2.9, -3.3)
RS_PLATFORM = (-1.0, -4.28)  # where arrived monkeys line up (their hands)


def ropeslide_shared():
    write("Animations/RopeSlide/Monkey.controller.json", {
        "parameters": ["action", "victory"], "defaultState": "Wait",
        "states": [{"name": "Wait", "clip": hold(0.5)},
                   {"name": "Slide", "clip": scale_clip(0.4, [(0, 1, 1, "linear"), (0.2, 0.9, 1.1, "sineInOut"),
                                                             (0.4, 1, 1, "sineInOut")], loop=True)},
                   {"name": "Victory", "clip": scale_clip(0.5, [(0, 1, 1, "linear"), (0.25, 1.2, 1.2, "quadOut"),
                                                               (0.5, 1, 1, "quadOut")])}],
        "transitions": [{"from": "Any", "to": "Slide", "trigger": "action"},
                        {"from": "Any", "to": "Victory", "trigger": "victory"}]})
    write("Animations/RopeSlide/Gorilla.controller.json", {
        "parameters": ["happy"], "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": hold(0.5)},
                   {"name": "Happy", "clip": scale_clip(0.4, [(0, 1, 1, "linear"), (0.15, 1.15, 0.9, "quadOut"),
                                                             (0.4, 1, 1, "quadOut")])}],
        "transitions": [{"from": "Any", "to": "Happy", "trigger": "happy"},
                        {"from": "Happy", "to": "Idle", "atEnd": True}]})
    write("Materials/RopeSlide/Rope.material.json", {"shader": "Line/VertexColor", "properties": {"_Color": "#FFFFFF"}})


def rs_rock(i, centre, size):
    """A rock of `size` world units drawn by the 1.28-unit rock picture scaled to fit."""
    return {"name": f"Rock_{i}", "position": [centre[0], centre[1], 0], "scale": [size[0] / 1.28, size[1] / 1.28, 1],
            "components": [sprite(RS_ART + "rock.png", 2), {"type": "RopeSlide.Box"}]}


def rs_saw(i, centre, path=None, speed=0.25):
    """A saw; with `path` (world waypoints after `centre`) it rides back and forth."""
    saw = {"name": f"Saw_{i}", "layer": "Collider", "position": [centre[0], centre[1], 0],
           "components": [sprite(RS_ART + "saw.png", 3),
                          {"type": "engine.Rigidbody2D", "bodyType": 1},
                          {"type": "engine.CircleCollider2D", "radius": 0.42},
                          {"type": "RopeSlide.Saw", "rotateSpeed": -200}]}
    objects = [saw]
    if path:
        name = f"SawPath_{i}"
        saw["components"][-1]["movingComponent"] = {"$ref": f"Game/{name}"}
        objects.append({"name": name, "position": [centre[0], centre[1], 0],
                        "components": [{"type": "MovingObject", "speed": speed}],
                        "children": [{"name": f"P{k}", "position": [p[0] - centre[0], p[1] - centre[1], 0]}
                                     for k, p in enumerate(path)]})
    return objects


def rs_monkey(i):
    x = -3.45 + 0.2 * i
    name = f"Monkey_{i}"
    return {"name": name, "layer": "Character", "position": [x, RS_START[1], -0.1 - 0.01 * i],
            "components": [sprite(RS_ART + "monkey.png", 6, pivot=(0.5, 0.9)),
                           {"type": "engine.Animator", "controller": {"$asset": "Animations/RopeSlide/Monkey.controller.json"}},
                           {"type": "engine.Rigidbody2D", "bodyType": 1},
                           {"type": "engine.CircleCollider2D", "radius": 0.22, "offset": [0, -0.32], "isTrigger": True},
                           {"type": "RopeSlide.Monkey", "animator": {"$ref": f"Game/{name}"},
                            "display": {"$ref": f"Game/{name}"}, "speed": 4}]}


def plank(name, centre, width):
    return {"name": name, "position": [centre[0], centre[1], 0.2], "scale": [width / 2.56, 1, 1],
            "components": [sprite(RS_ART + "plank.png", 1)]}


def post(name, top, bottom_y):
    height = top[1] - bottom_y
    return {"name": name, "position": [top[0], (top[1] + bottom_y) / 2, 0.3], "scale": [1, height / 1.6, 1],
            "components": [sprite(RS_ART + "post.png", 0)]}


def handle():
    events = [("PointerDown", "OnStartPointDown"), ("PointerEnter", "OnPointerEnter"),
              ("Drag", "OnDrag"), ("PointerUp", "OnPointerUp")]
    return {"name": "Handle", "position": [RS_START[0], RS_START[1], 0],
            "components": [sprite(RS_ART + "handle.png", 7),
                           {"type": "engine.SphereCollider", "radius": 2.5, "isTrigger": True},
                           {"type": "engine.EventTrigger", "triggers": [
                               {"eventID": ev, "callback": [{"target": {"$ref": "Game"}, "component": "RopeSlide.Game",
                                                             "method": m}]} for ev, m in events]}]}


def ropeslide_level(n, rocks, saws, monkeys, target, route, hold_seconds):
    """rocks: (centre, size); saws: (centre, path or None); route: the world
    points the bot's finger passes between the handle and the end point."""
    items = [rs_rock(i, c, s) for i, (c, s) in enumerate(rocks)]
    for i, (c, path) in enumerate(saws):
        items += rs_saw(i, c, path)
    items += [rs_monkey(i) for i in range(monkeys)]
    game = {"name": "Game",
            "components": [{"type": "RopeSlide.Game", "lineRenderer": {"$ref": "Rope"},
                            "startPoint": {"$ref": "Handle"}, "endPoint": {"$ref": "EndPoint"},
                            "endPlatformPostion": {"$ref": "Platform"}, "gameGravity": [0, -12],
                            "MaxTarget": target, "gorrillaAnimator": {"$ref": "Gorilla"},
                            "ropeFinishColor": "#6FE39A", "ropeInActionColor": "#FFFFFF"}],
            "children": items}
    rope = {"name": "Rope", "components": [{"type": "LineRenderer", "startWidth": 0.12, "endWidth": 0.12,
                                            "startColor": "#D9A066", "endColor": "#D9A066", "sortingOrder": 5,
                                            "material": {"$asset": "Materials/RopeSlide/Rope.material.json"}}]}
    scenery = [plank("StartLedge", (-2.75, 1.45), 1.8), post("StartPost", (-2.5, 2.5), -6.4),
               plank("EndPlank", (0.625, -5.2), 5.85), post("EndPost", (RS_END[0], RS_END[1] + 0.1), -5.1),
               {"name": "EndPoint", "position": [RS_END[0], RS_END[1], 0], "components": [sprite(RS_ART + "flag.png", 4)]},
               {"name": "Platform", "position": [RS_PLATFORM[0], RS_PLATFORM[1], 0]},
               {"name": "Gorilla", "position": [-1.9, -4.45, 0],
                "components": [sprite(RS_ART + "gorilla.png", 4),
                               {"type": "engine.Animator", "controller": {"$asset": "Animations/RopeSlide/Gorilla.controller.json"}}]}]
    write(f"Scenes/RopeSlide_{n}.json", {"objects": [camera("#CDEBFF"), game, rope, handle()] + scenery})
    path = densify([RS_START] + route + [RS_END])
    stroke_time = 0.02 * len(path)
    events = [{"t": 1.0, "stroke": [to_screen(p) for p in path], "duration": stroke_time},
              {"t": 1.5 + stroke_time, "down": [360, 150]},
              {"t": 1.5 + stroke_time + hold_seconds, "up": [360, 150]}]
    write(f"Bots/RopeSlide_{n}.json", events)


def ropeslide_levels():
    ropeslide_shared()
    # 1: one rock across the straight line; round its top-right corner.
    ropeslide_level(1, [((0.2, -0.45), (2.0, 1.4))], [], 5, 5, [(1.6, 1.0), (2.2, 0.0)], 6)
    # 2: two rocks in a stair: under the first, over the second.
    ropeslide_level(2, [((-1.0, 0.8), (1.6, 1.2)), ((1.5, -1.8), (1.6, 1.2))], [], 6, 5,
                    [(-2.5, -0.5), (0.6, -0.5), (2.8, -0.5)], 7)
    # 3: a wide rock; a saw guards the way over it, the way under is safe.
    ropeslide_level(3, [((0.2, -0.45), (2.6, 1.0))], [((2.3, -1.6), None)], 6, 5,
                    [(-2.5, -1.8), (0.5, -2.2)], 7)
    # 4: a saw rides up and down the right side; the rope keeps low.
    ropeslide_level(4, [((0.0, 0.0), (1.4, 1.4))], [((1.9, 1.0), [(1.9, -1.8)])], 7, 6,
                    [(-2.5, -1.5), (0.5, -1.5)], 8)
    # 5: two rocks, a saw over the far corner and one riding across the
    # middle gap: only under both rocks is safe.
    ropeslide_level(5, [((-1.5, 0.6), (1.4, 1.0)), ((0.9, -1.6), (1.6, 1.0))],
                    [((2.35, -2.0), None), ((-0.6, -0.8), [(1.6, -0.8)])], 7, 6,
                    [(-2.6, -1.0), (0.0, -1.0), (0.0, -2.6), (1.2, -2.6)], 8)

if __name__ == "__main__":
    ropeslide_levels()
