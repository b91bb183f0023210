#!/usr/bin/env python3
"""Writes the rope and string levels: RopeSlide_1..5, StringWrap_1..5 and
MCRope_1..5 with their animator controllers, materials, generated art and bot input. Run from anywhere: tools/levels/ropes.py
The output is committed; edit this script, not the JSON it writes.

World layout: the camera is orthographic (size 6.4) at the origin, so the
portrait screen shows x in [-3.6, 3.6] and y in [-6.4, 6.4]; a screen pixel
is 0.01 world units. Bot input is written in screen pixels (origin bottom
left) by converting world points."""
import json
import math
import os
from levelkit import ROOT, write_json

PIXELS_PER_UNIT = 100
HALF_W, HALF_H = 3.6, 6.4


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
    write_json("Animations/RopeSlide/Monkey.controller.json", {
        "parameters": ["action", "victory"], "defaultState": "Wait",
        "states": [{"name": "Wait", "clip": hold(0.5)},
                   {"name": "Slide", "clip": scale_clip(0.4, [(0, 1, 1, "linear"), (0.2, 0.9, 1.1, "sineInOut"),
                                                             (0.4, 1, 1, "sineInOut")], loop=True)},
                   {"name": "Victory", "clip": scale_clip(0.5, [(0, 1, 1, "linear"), (0.25, 1.2, 1.2, "quadOut"),
                                                               (0.5, 1, 1, "quadOut")])}],
        "transitions": [{"from": "Any", "to": "Slide", "trigger": "action"},
                        {"from": "Any", "to": "Victory", "trigger": "victory"}]})
    write_json("Animations/RopeSlide/Gorilla.controller.json", {
        "parameters": ["happy"], "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": hold(0.5)},
                   {"name": "Happy", "clip": scale_clip(0.4, [(0, 1, 1, "linear"), (0.15, 1.15, 0.9, "quadOut"),
                                                             (0.4, 1, 1, "quadOut")])}],
        "transitions": [{"from": "Any", "to": "Happy", "trigger": "happy"},
                        {"from": "Happy", "to": "Idle", "atEnd": True}]})
    write_json("Materials/RopeSlide/Rope.material.json", {"shader": "Line/VertexColor", "properties": {"_Color": "#FFFFFF"}})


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
    write_json(f"Scenes/RopeSlide_{n}.json", {"objects": [camera("#CDEBFF"), game, rope, handle()] + scenery})
    path = densify([RS_START] + route + [RS_END])
    stroke_time = 0.02 * len(path)
    events = [{"t": 1.0, "stroke": [to_screen(p) for p in path], "duration": stroke_time},
              {"t": 1.5 + stroke_time, "down": [360, 150]},
              {"t": 1.5 + stroke_time + hold_seconds, "up": [360, 150]}]
    write_json(f"Bots/RopeSlide_{n}.json", events)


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

# --- StringWrap ---

SW_ART = "Art/StringWrap/"
GROW_PER_FRAME = 0.1  # the game's default lineGenerateSpeed
BOT_FPS = 60


def perimeter(corners):
    return sum(math.dist(a, b) for a, b in zip(corners, corners[1:] + corners[:1]))


def shape_art(n, corners, fill):
    """The filled shape inside the outline, as a picture at 100 px per unit;
    returns its centre in the world."""
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    x0, y1 = min(xs), max(ys)
    w, h = max(xs) - x0, y1 - min(ys)
    pts = " ".join(f"{(x - x0) * PIXELS_PER_UNIT:.1f},{(y1 - y) * PIXELS_PER_UNIT:.1f}" for x, y in corners)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * PIXELS_PER_UNIT)}" '
           f'height="{round(h * PIXELS_PER_UNIT)}" viewBox="0 0 {w * PIXELS_PER_UNIT:.1f} {h * PIXELS_PER_UNIT:.1f}">\n'
           f'  <polygon points="{pts}" fill="{fill}"/>\n</svg>\n')
    path = os.path.join(ROOT, "Art", "StringWrap", f"shape_{n}.svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(svg)
    return (x0 + w / 2, y1 - h / 2)


def stringwrap_shared():
    write_json("Animations/StringWrap/Reveal.controller.json", {
        "parameters": ["show"], "defaultState": "Hidden",
        "states": [{"name": "Hidden", "clip": hold(0.1, 0, 0)},
                   {"name": "Show", "clip": scale_clip(0.8, [(0, 0, 0, "linear"), (0.45, 1.3, 1.3, "quadOut"),
                                                            (0.8, 1, 1, "quadOut")], events=[(0.8, "OnFinishAnimWin")])}],
        "transitions": [{"from": "Hidden", "to": "Show", "trigger": "show"}]})
    write_json("Materials/StringWrap/Outline.material.json", {"shader": "Line/Dashed",
                                                          "properties": {"_Color": "#FFFFFF", "_MainTex_ST": [1, 1, 0, 0]}})
    write_json("Materials/StringWrap/String.material.json", {"shader": "Line/VertexColor", "properties": {"_Color": "#FFFFFF"}})


def stringwrap_level(n, corners, fill, win_share):
    """corners: the outline in order from the corner the string grows from."""
    centre = shape_art(n, corners, fill)
    line = lambda name, width, color, material, points=None, order=3: {
        "name": name, "components": [{"type": "LineRenderer", "startWidth": width, "endWidth": width,
                                      "startColor": color, "endColor": color, "sortingOrder": order,
                                      "positions": points or [],
                                      "material": {"$asset": f"Materials/StringWrap/{material}.material.json"}}]}
    closed = [list(c) + [0] for c in corners + corners[:1]]
    game = {"name": "Game",
            "components": [{"type": "StringWrapGame.Game", "lineRenderer": {"$ref": "String"},
                            "previewLineRenderer": {"$ref": "Outline"}, "animator": {"$ref": "Reveal"},
                            "itemPoints": {"$ref": "Game/Shape"}, "WinPercentage": win_share}],
            "children": [{"name": "Shape", "components": [{"type": "StringWrapGame.ItemPoints"}],
                          "children": [{"name": f"C{i}", "position": [x, y, 0]} for i, (x, y) in enumerate(corners)]}]}
    reveal = {"name": "Reveal", "position": [centre[0], centre[1], -0.5], "scale": [0, 0, 1],
              "components": [sprite("Art/Icons/star.png", 6),
                             {"type": "engine.Animator", "controller": {"$asset": "Animations/StringWrap/Reveal.controller.json"}},
                             {"type": "CorrectEventCatcher", "FinishAnimEvent": [
                                 {"target": {"$ref": "Game"}, "component": "StringWrapGame.Game", "method": "SetWin"}]}]}
    art = {"name": "ShapeArt", "position": [centre[0], centre[1], 0.5], "components": [sprite(SW_ART + f"shape_{n}.png", 0)]}
    objects = [camera("#FFF4E0"), game, art,
               line("OutlineBase", 0.05, "#A9A396", "String", closed, 1),
               line("Outline", 0.12, "#7A5CFF", "Outline", None, 2),
               line("String", 0.1, "#FF8A3D", "String", None, 4), reveal]
    write_json(f"Scenes/StringWrap_{n}.json", {"objects": objects})
    # The bot holds for the middle of the winning window of lengths.
    share = (win_share + 1) / 2
    frames = round(share * perimeter(corners) / GROW_PER_FRAME)
    write_json(f"Bots/StringWrap_{n}.json", [{"t": 1.0, "down": [360, 300]},
                                        {"t": 1.0 + frames / BOT_FPS, "up": [360, 300]}])


def stringwrap_levels():
    stringwrap_shared()
    # 1: a square whose first edge runs straight up along the string.
    stringwrap_level(1, [(-1.1, -2.8), (-1.1, -0.6), (1.1, -0.6), (1.1, -2.8)], "#FFD9A0", 0.8)
    # 2: a flat rectangle: the string swings down onto its long first edge.
    stringwrap_level(2, [(-1.6, -2.8), (1.6, -2.8), (1.6, -1.4), (-1.6, -1.4)], "#BDE6FF", 0.8)
    # 3: a triangle: slanted edges, so every swing is a different angle.
    stringwrap_level(3, [(-1.5, -2.8), (1.5, -2.8), (0.0, -0.2)], "#C8F0C8", 0.8)
    # 4: a house: five corners and a narrower window.
    stringwrap_level(4, [(-1.1, -2.8), (1.1, -2.8), (1.1, -1.4), (0.0, -0.3), (-1.1, -1.4)], "#FFC8C8", 0.85)
    # 5: an L with a notch, six corners, the narrowest window.
    stringwrap_level(5, [(-1.2, -2.8), (1.3, -2.8), (1.3, -2.0), (0.0, -2.0), (0.0, -0.6), (-1.2, -0.6)],
                     "#E0D4FF", 0.9)


# --- MCRope ---

MC_ART = "Art/MCRope/"
HAIR = {"pink": "#FF8FC8", "yellow": "#FFD23F", "blue": "#4DA8FF"}
MC_QUESTION = (-1.8, -2.0)  # the rope's hook beside the policeman holding the baby


def mcrope_shared():
    c = "Animations/MCRope/"
    write_json(c + "Person.controller.json", {
        "parameters": ["prepare", "action"], "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": scale_clip(1.2, [(0, 1, 1, "linear"), (0.6, 1, 1.03, "sineInOut"),
                                                          (1.2, 1, 1, "sineInOut")], loop=True)},
                   # The right answer: arms up for the baby, then the win.
                   {"name": "Prepare", "clip": scale_clip(1.4, [(0, 1, 1, "linear"), (0.3, 1.1, 1.15, "quadOut"),
                                                             (0.8, 1, 1, "quadOut"), (1.1, 1.1, 1.15, "quadOut"),
                                                             (1.4, 1, 1, "quadOut")], events=[(1.4, "OnFinishAnimWin")])},
                   # A wrong answer: a shake of the head, then the loss.
                   {"name": "Action", "clip": scale_clip(1.0, [(0, 1, 1, "linear"), (0.2, 0.85, 1, "sineInOut"),
                                                            (0.4, 1.1, 1, "sineInOut"), (0.6, 0.85, 1, "sineInOut"),
                                                            (1.0, 1, 1, "sineInOut")], events=[(1.0, "PoliceChaseEnd")])}],
        "transitions": [{"from": "Idle", "to": "Prepare", "trigger": "prepare"},
                        {"from": "Idle", "to": "Action", "trigger": "action"}]})
    write_json(c + "Police.controller.json", {
        "parameters": ["throw"], "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": hold(0.5)},
                   {"name": "Throw", "clip": scale_clip(0.8, [(0, 1, 1, "linear"), (0.3, 0.9, 1.1, "quadOut"),
                                                           (0.4, 1.1, 0.95, "quadOut"), (0.8, 1, 1, "quadOut")],
                                                events=[(0.4, "PoliceStartThrowBaby")])}],
        "transitions": [{"from": "Idle", "to": "Throw", "trigger": "throw"},
                        {"from": "Throw", "to": "Idle", "atEnd": True}]})
    write_json(c + "Hint.controller.json", {
        "parameters": [], "defaultState": "Pulse",
        "states": [{"name": "Pulse", "clip": scale_clip(0.8, [(0, 0.8, 0.8, "linear"), (0.4, 1.15, 1.15, "sineInOut"),
                                                           (0.8, 0.8, 0.8, "sineInOut")], loop=True)}],
        "transitions": []})
    write_json("Materials/MCRope/Rope.material.json", {"shader": "Line/VertexColor", "properties": {"_Color": "#FFFFFF"}})


def mc_hint(name, order):
    return {"name": name, "components": [sprite(MC_ART + "hint.png", order),
                                         {"type": "engine.Animator", "controller": {"$asset": "Animations/MCRope/Hint.controller.json"}}]}


def mc_person(i, pos, hair):
    """Character i (slot i of the game's answers, animators and holders)."""
    name = f"Person_{i}"
    calls = lambda method: [{"target": {"$ref": "Game"}, "component": "MCRopeGame.Game", "method": method}]
    return {"name": name, "position": [pos[0], pos[1], 0],
            "components": [sprite(MC_ART + "person.png", 2),
                           {"type": "engine.Animator", "controller": {"$asset": "Animations/MCRope/Person.controller.json"}},
                           {"type": "CorrectEventCatcher", "FinishAnimEvent": calls("SetWin")},
                           {"type": "MCRopeGame.PoliceEventCatcher", "FailedEvent": calls("SetLose")}],
            "children": [{"name": "Hair", "position": [0, 0, -0.01], "components": [sprite(MC_ART + "hair.png", 3, HAIR[hair])]},
                         {"name": "Holder", "position": [0, -0.5, -0.05]}]}


def mc_answer(i, pos, correct):
    """An answer's snap point over character i's chest."""
    return {"name": f"Answer_{i}", "position": [pos[0], pos[1] - 0.2, -0.1],
            "components": [{"type": "MCRopeGame.AnswerItem", "startPoint": {"$ref": f"Answer_{i}/Spot"},
                            "animPoint": {"$ref": f"Answer_{i}/Hint"}, "isCorrect": correct}],
            "children": [{"name": "Spot", "components": [sprite(MC_ART + "spot.png", 5)]}, mc_hint("Hint", 4)]}


def mcrope_level(n, people, zoom, release_offset=(0.0, 0.0)):
    """people: three (position, hair) in answer order; the second is the right
    answer. The bot lets go at the right answer's spot + `release_offset`."""
    throw = [{"target": {"$ref": "Game"}, "component": "MCRopeGame.Game", "method": "SendBabyTo", "arg": 1},
             {"target": {"$ref": "Main Camera"}, "component": "MCRopeGame.CameraFollower", "method": "StartFollowing",
              "arg": "Person_1"},
             {"target": {"$ref": "Main Camera"}, "component": "MCRopeGame.CameraFollower", "method": "SetNextOrthoSize",
              "arg": zoom}]
    police = {"name": "Police", "position": [-2.4, -3.0, 0],
              "components": [sprite(MC_ART + "police.png", 2),
                             {"type": "engine.Animator", "controller": {"$asset": "Animations/MCRope/Police.controller.json"}},
                             {"type": "MCRopeGame.PoliceEventCatcher", "PoliceThowBabyEvent": throw}],
              "children": [{"name": "Holder", "position": [0.05, -0.55, -0.05]}]}
    baby_hair = HAIR[people[1][1]]
    baby = {"name": "Baby", "position": [0, 0, 0], "scale": [1.2, 1.2, 1],
            "components": [sprite(MC_ART + "baby.png", 6)],
            "children": [{"name": "Hair", "position": [0, 0, -0.01], "components": [sprite(MC_ART + "baby_hair.png", 7, baby_hair)]}]}
    question = {"name": "Question", "position": [MC_QUESTION[0], MC_QUESTION[1], -0.1],
                "components": [{"type": "MCRopeGame.AnswerItem", "startPoint": {"$ref": "Question/Hook"},
                                "animPoint": {"$ref": "Question/Hint"}, "lineColor": "#FF8A3D"}],
                "children": [{"name": "Hook", "components": [sprite(MC_ART + "hook.png", 9)]}, mc_hint("Hint", 8)]}
    events = [("PointerDown", "OnPointerDown"), ("Drag", "OnDrag"), ("PointerEnter", "OnPointerEnter"),
              ("PointerExit", "OnPointerExit"), ("PointerUp", "OnPointerUp")]
    area = {"name": "PlayArea", "layer": "Ignore Raycast", "position": [0, 0, 11], "scale": [40, 40, 0.1],
            "components": [{"type": "engine.BoxCollider", "isTrigger": True},
                           {"type": "engine.EventTrigger", "triggers": [
                               {"eventID": ev, "callback": [{"target": {"$ref": "Game"}, "component": "MCRopeGame.Game",
                                                             "method": m}]} for ev, m in events]}]}
    cam = camera("#E8F4FF")
    cam["components"].append({"type": "MCRopeGame.CameraFollower"})
    cam["children"] = [area]
    game = {"name": "Game", "components": [{
        "type": "MCRopeGame.Game", "lineRenderer": {"$ref": "Rope"}, "questionPoint": {"$ref": "Question"},
        "answers": [{"$ref": f"Answer_{i}"} for i in range(3)], "Baby": {"$ref": "Baby"},
        "dummyPos": [{"$ref": f"Person_{i}/Holder"} for i in range(3)] + [{"$ref": "Police/Holder"}],
        "animators": [{"$ref": f"Person_{i}"} for i in range(3)] + [{"$ref": "Police"}]}]}
    rope = {"name": "Rope", "components": [{"type": "LineRenderer", "startWidth": 0.1, "endWidth": 0.1, "sortingOrder": 8,
                                            "material": {"$asset": "Materials/MCRope/Rope.material.json"}}]}
    floor = {"name": "Floor", "position": [0, -4.9, 0.5], "scale": [2.9, 3, 1], "components": [sprite(RS_ART + "plank.png", 0)]}
    objects = [cam, game, rope, police, baby, question, floor]
    for i, (pos, hair) in enumerate(people):
        objects += [mc_person(i, pos, hair), mc_answer(i, pos, i == 1)]
    write_json(f"Scenes/MCRope_{n}.json", {"objects": objects})
    target = (people[1][0][0] + release_offset[0], people[1][0][1] - 0.2 + release_offset[1])
    path = densify([MC_QUESTION, target], 0.1)
    write_json(f"Bots/MCRope_{n}.json", [{"t": 1.0, "stroke": [to_screen(p) for p in path], "duration": 0.6}])


def mcrope_levels():
    mcrope_shared()
    # The baby's hair matches the right answer's. The rope end snaps to the
    # first answer (in answer order) within 1.5 of the finger, so answers
    # that stand close leave a smaller place to let go.
    # 1: three apart; a straight drag.
    mcrope_level(1, [((0.0, 2.0), "pink"), ((2.3, -0.4), "yellow"), ((0.6, -3.0), "blue")], 5.0)
    # 2: the right one stands behind a wrong one: the drag passes over it.
    mcrope_level(2, [((0.2, -0.2), "yellow"), ((1.9, 2.2), "blue"), ((1.6, -3.0), "pink")], 5.0)
    # 3: the right one is the farthest, high up on the far side.
    mcrope_level(3, [((2.2, -2.6), "blue"), ((2.4, 2.4), "pink"), ((-1.4, 1.6), "yellow")], 4.5)
    # 4: the right one stands beside a wrong one that comes first: let go
    # on its far side.
    mcrope_level(4, [((0.3, 1.0), "blue"), ((1.7, 1.0), "yellow"), ((1.2, -3.0), "pink")], 4.5, (0.7, 0.2))
    # 5: three in a close row, the right one in the middle: let go above it.
    mcrope_level(5, [((0.1, 0.6), "yellow"), ((1.5, 0.6), "blue"), ((2.9, 0.6), "pink")], 4.5, (0.3, 0.9))


if __name__ == "__main__":
    ropeslide_levels()
    stringwrap_levels()
    mcrope_levels()
