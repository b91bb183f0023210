#!/usr/bin/env python3
"""Writes the DrawAround levels: content/Scenes/DrawAround_1..5.json, the pen's
animator controller, the shape and obstacle materials, and each level's bot
input content/Bots/DrawAround_N.json. Run from anywhere:
tools/levels/drawaround.py. The output is committed; edit this script, not
the JSON it writes.

The bot input is planned here from the level data alone: the script traces
the same shapes (polyline, arc, Catmull-Rom curve) and moves the same
obstacles on the game's 60 fps clock, and holds the finger only while the
lowered pen's next stretch stays clear of every obstacle, with a safety
margin for the frames the game may lag or lead the plan."""
import json
import math
import os
from levelkit import write_json


FPS = 60
DT = 1.0 / FPS
PEN_RADIUS = 0.15          # the pen's trigger circle (world units)
LOWER_FRAMES = 10          # press to first drawn frame: the 0.15 s lowering and the state changes (measured)
LIFT_FRAMES = 10           # release to the pen being up again (measured)
BOT_LAG = 1                # the bot's clock starts one frame after the game begins
LOOKAHEAD_FRAMES = 15      # how far ahead a held pen must stay clear
TIME_JITTER = 3            # frames the obstacles may run early or late against the plan
# Frames a rotating obstacle has turned before the level began: it turns on
# the scene's own frames from the scene's activation. Measured: 3 for a
# level restarted after a loss, 16 for the next level after the result
# screen, 63 for the first level after start-up (which waits for the splash).
ROTATE_PHASES = list(range(1, 6)) + list(range(13, 20)) + list(range(60, 67))
MARGIN = 0.12              # clearance beyond touching (world units)
HOLD_AT = [360, 120]       # where the bot holds its finger (screen pixels, below the play area)
MAX_SECONDS = 60


# --- shapes: path tables as the game builds them ---

def polyline_path(points, loop):
    path, total = [], 0.0
    pieces = len(points) - 1 + (1 if loop else 0)
    for i in range(pieces):
        p0, p1 = points[i], points[(i + 1) % len(points)]
        path.append((p0, total))
        total += math.dist(p0, p1)
        path.append((p1, total))
    return path, total


def arc_path(center, start, end, loop, clockwise):
    radius = math.dist(center, start)
    a0 = math.atan2(start[1] - center[1], start[0] - center[0])
    if loop:
        sweep = 2 * math.pi
    else:
        a1 = math.atan2(end[1] - center[1], end[0] - center[0])
        sweep = (a0 - a1) if clockwise else (a1 - a0)
        if sweep < 0:
            sweep += 2 * math.pi
    n = max(1, math.ceil(sweep * radius / 0.05))
    sign = -1 if clockwise else 1
    path = []
    for k in range(n + 1):
        th = a0 + sign * sweep / n * k
        path.append(((center[0] + radius * math.cos(th), center[1] + radius * math.sin(th)), sweep * radius * k / n))
    return path, sweep * radius


def catmull_rom(p, alpha):
    t = [0.0]
    for i in range(3):
        t.append(t[-1] + max(1e-4, math.dist(p[i], p[i + 1]) ** alpha))

    def lerp(a, b, ta, tb, x):
        return tuple(a[j] * (tb - x) / (tb - ta) + b[j] * (x - ta) / (tb - ta) for j in range(2))

    def pos(x):
        a1, a2, a3 = lerp(p[0], p[1], t[0], t[1], x), lerp(p[1], p[2], t[1], t[2], x), lerp(p[2], p[3], t[2], t[3], x)
        b1, b2 = lerp(a1, a2, t[0], t[2], x), lerp(a2, a3, t[1], t[3], x)
        return lerp(b1, b2, t[1], t[2], x)
    return pos, t[1], t[2]


def curve_path(points, loop, alpha):
    n = len(points)
    segments = range(-1, n - 1) if loop else range(0, n - 3)
    path, total = [], 0.0
    for first in segments:
        pos, x, end = catmull_rom([points[(first + i) % n] for i in range(4)], alpha)
        prev, last = None, False
        while not last:
            if x >= end:
                x, last = end, True
            here = pos(x)
            if prev is not None:
                total += math.dist(here, prev)
            path.append((here, total))
            h = 1e-4
            a, b = pos(x - h), pos(x + h)
            speed = math.dist(a, b) / (2 * h)
            prev = here
            x += 0.05 / speed if speed > 0 else float("inf")
    return path, total


def point_at(path, total, d):
    if d >= total:
        return path[-1][0]
    d = max(d, 0.0)
    lo, hi = 0, len(path) - 1
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if path[mid][1] <= d:
            lo = mid
        else:
            hi = mid
    (p0, d0), (p1, d1) = path[lo], path[hi]
    f = (d - d0) / (d1 - d0) if d1 > d0 else 0
    return (p0[0] + (p1[0] - p0[0]) * f, p0[1] + (p1[1] - p0[1]) * f)


class Shape:
    def __init__(self, kind, points, loop=False, clockwise=False, alpha=0.5, width=0.34):
        self.kind, self.points, self.loop, self.clockwise, self.alpha, self.width = kind, points, loop, clockwise, alpha, width
        if kind == "line":
            self.path, self.total = polyline_path(points, loop)
        elif kind == "circle":
            end = points[2] if len(points) > 2 else points[1]
            self.path, self.total = arc_path(points[0], points[1], end, loop, clockwise)
        else:
            self.path, self.total = curve_path(points, loop, alpha)

    def at(self, d):
        return point_at(self.path, self.total, d)


# --- obstacles: their motion frame by frame, as the game moves them ---

def reflect(value, speed, low, high):
    """The game's bounce: folds value into [low, high], negating speed per bounce."""
    wall = 0
    while value > high or value < low:
        wall = 1 if value > high else -1
        value = 2 * (high if wall > 0 else low) - value
        speed = -speed
    return value, speed, wall


class Obstacle:
    """kind: "move", "rotate" or "scale"; shape: ("circle", radius) or ("box", w, h) in the
    object's local units, centred on `offset`; `art` the sprite and its local size."""

    def __init__(self, kind, pos, angle=0.0, shape=("circle", 0.36), offset=(0.0, 0.0), speed=1.0,
                 limit=1.0, flip=False, min_scale=0.5, max_scale=1.0, art="spike", art_size=(0.96, 0.96), scale=1.0):
        self.kind, self.pos, self.angle, self.shape, self.offset = kind, pos, angle, shape, offset
        self.speed, self.limit, self.flip, self.min_scale, self.max_scale = speed, limit, flip, min_scale, max_scale
        self.art, self.art_size, self.scale = art, art_size, scale

    def poses(self, frames, pre_frames=0):
        """(x, y, angle in degrees, x scale) for frames 0 … frames after the game began."""
        out = []
        if self.kind == "move":
            th = math.radians(self.angle)
            direction, d, speed, sx = (math.cos(th), math.sin(th)), 0.0, self.speed, self.scale
            for k in range(frames + 1):
                if k:
                    d, speed, wall = reflect(d + speed * DT, speed, -self.limit, self.limit)
                    if self.flip and wall:
                        sx = -abs(sx) if wall > 0 else abs(sx)
                out.append((self.pos[0] + direction[0] * d, self.pos[1] + direction[1] * d, self.angle, sx))
        elif self.kind == "rotate":
            start, rot, speed = self.angle, 0.0, self.speed
            for _ in range(pre_frames):   # turning before the level began
                rot, speed = self.turn(rot, speed)
            start, rot = (start + rot) % 360, 0.0
            for k in range(frames + 1):
                if k:
                    rot, speed = self.turn(rot, speed)
                out.append((self.pos[0], self.pos[1], start + rot, self.scale))
        else:
            cur, speed = 1.0, self.speed
            for k in range(frames + 1):
                if k:
                    cur, speed, _ = reflect(cur + speed * DT, speed, self.min_scale, self.max_scale)
                out.append((self.pos[0], self.pos[1], self.angle, self.scale * cur))
        return out

    def turn(self, rot, speed):
        step = speed * DT
        if self.limit > 0:
            rot, speed, _ = reflect(rot + step, speed, -self.limit, self.limit)
        else:
            rot = (rot + step) % 360
        return rot, speed

    def distance(self, pose, p):
        x, y, angle, sx = pose
        sy = self.scale
        th = math.radians(angle)
        c, s = math.cos(th), math.sin(th)
        ox, oy = self.offset[0] * sx, self.offset[1] * sy
        cx, cy = x + c * ox - s * oy, y + s * ox + c * oy
        if self.shape[0] == "circle":
            return math.dist((cx, cy), p) - self.shape[1] * max(abs(sx), abs(sy))
        dx, dy = p[0] - cx, p[1] - cy
        qx, qy = abs(c * dx + s * dy) - self.shape[1] * abs(sx) / 2, abs(-s * dx + c * dy) - self.shape[2] * abs(sy) / 2
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0)


# --- the bot's plan ---

def plan(shapes, draw_list, obstacles, draw_speed, move_speed):
    """Frame by frame, the game's pen cycle with the bot's choice of finger;
    returns the touch events and the frame the level is won."""
    frames = MAX_SECONDS * FPS
    timelines = []
    for ob in obstacles:
        phases = ROTATE_PHASES if ob.kind == "rotate" else [0]
        timelines.append((ob, [ob.poses(frames + LOOKAHEAD_FRAMES + LOWER_FRAMES + TIME_JITTER + 1, pre) for pre in phases]))

    def clear(frame, p):
        for ob, lines in timelines:
            for poses in lines:
                for j in range(-TIME_JITTER, TIME_JITTER + 1):
                    if ob.distance(poses[max(0, frame + j)], p) < PEN_RADIUS + MARGIN:
                        return False
        return True

    def run_clear(frame, index, drawn, start_after):
        """Whether a pen drawing on from entry `index` at `drawn`, starting
        `start_after` frames from `frame`, stays clear over the look-ahead."""
        for k in range(start_after, start_after + LOOKAHEAD_FRAMES + 1):
            i, d = index, drawn + draw_speed * DT * max(0, k - start_after)
            while i < len(draw_list) and draw_list[i] >= 0 and d > shapes[draw_list[i]].total:
                d -= shapes[draw_list[i]].total
                i += 1
                if i >= len(draw_list) or draw_list[i] < 0:
                    return True  # the pen lifts at the end of the run
            if not clear(frame + k, shapes[draw_list[i]].at(d)):
                return False
        return True

    events, touching = [], False
    index, drawn, state, timer = 0, 0.0, "UP", 0
    pen = shapes[draw_list[0]].at(0)
    for frame in range(1, frames):
        on_shape = index < len(draw_list) and draw_list[index] >= 0
        if on_shape and state == "UP":
            want = run_clear(frame, index, drawn, LOWER_FRAMES)
        elif on_shape and state in ("DOWN", "MOVE_DOWN"):
            want = run_clear(frame, index, drawn, 0 if state == "DOWN" else timer)
        else:
            want = False
        if want != touching:
            touching = want
            events.append({"t": round(max(0.0, (frame - BOT_LAG - 0.5) * DT), 4), ("down" if want else "up"): HOLD_AT})
        # The game's update of this frame.
        if on_shape:
            if state == "UP" and touching:
                state, timer = "MOVE_DOWN", LOWER_FRAMES - 1
            elif state == "MOVE_DOWN":
                timer -= 1
                if timer <= 0:
                    state = "DOWN"
            elif state == "DOWN":
                if touching:
                    drawn += draw_speed * DT
                    while index < len(draw_list) and draw_list[index] >= 0 and drawn >= shapes[draw_list[index]].total:
                        drawn -= shapes[draw_list[index]].total
                        pen = shapes[draw_list[index]].at(1e9)
                        index += 1
                    if index >= len(draw_list) or draw_list[index] < 0:
                        drawn, state, timer = 0.0, "MOVE_UP", LIFT_FRAMES
                else:
                    state, timer = "MOVE_UP", LIFT_FRAMES
            elif state == "MOVE_UP":
                timer -= 1
                if timer <= 0:
                    state = "UP"
        else:
            if state == "MOVE_UP":
                timer -= 1
                if timer <= 0:
                    state = "UP"
            elif state == "UP":
                if index >= len(draw_list) - 1:
                    if touching:
                        events.append({"t": round((frame - BOT_LAG + 0.5) * DT, 4), "up": HOLD_AT})
                    return events, frame
                target = shapes[draw_list[index + 1]].at(0)
                step, left = move_speed * DT, math.dist(pen, target)
                if left <= step:
                    pen, index, drawn = target, index + 1, 0.0
                else:
                    pen = (pen[0] + (target[0] - pen[0]) * step / left, pen[1] + (target[1] - pen[1]) * step / left)
    raise SystemExit("the bot found no way through in %d s: stuck on entry %d at %.2f of %.2f (pen at %.2f, %.2f)"
                     % (MAX_SECONDS, index, drawn, shapes[draw_list[index]].total if on_shape else 0,
                        *(shapes[draw_list[index]].at(drawn) if on_shape else pen)))


# --- scene objects ---

INK, ORANGE, STONE, YELLOW = "#2E3A59", "#FF8A3D", "#D9D4C7", "#FFB400CC"


def materials():
    write_json("Materials/DrawAround/ShapePreview.material.json", {"shader": "Unlit/Color", "properties": {"_Color": STONE}})
    write_json("Materials/DrawAround/ShapeDrawn.material.json", {"shader": "Unlit/Reveal", "properties": {"_Color": ORANGE, "_Cutoff": 0}})
    write_json("Materials/DrawAround/ShapeGuide.material.json",
          {"shader": "Unlit/Window", "properties": {"_MainTex": "Art/DrawAround/guide.png", "_Color": YELLOW}})


def pen_controller():
    """Up: the pen hovers above its tip's point; "down" lowers it onto the
    shape (0.15 s, then FinishGoDown), "up" lifts it (0.15 s, then FinishGoUp)."""
    up, down = [0.22, 0.3, 0], [0, 0, 0]

    def clip(length, keys, event=None, loop=False):
        c = {"length": length, "loop": loop,
             "tracks": [{"path": "Body", "property": "localPosition",
                         "keys": [{"t": t, "v": v, "ease": "quadOut"} for t, v in keys]},
                        {"path": "Shadow", "property": "localScale",
                         "keys": [{"t": t, "v": [s, s, 1], "ease": "quadOut"} for t, s in
                                  [(keys[0][0], 0.6 if keys[0][1] == up else 1), (keys[-1][0], 0.6 if keys[-1][1] == up else 1)]]}]}
        if event:
            c["events"] = [{"t": length, "method": event}]
        return c
    write_json("Animations/DrawAround/Pen.controller.json", {
        "parameters": ["down", "up"], "defaultState": "Up",
        "states": [{"name": "Up", "clip": clip(0.5, [(0, up), (0.5, up)], loop=True)},
                   {"name": "GoDown", "clip": clip(0.15, [(0, up), (0.15, down)], "FinishGoDown")},
                   {"name": "Down", "clip": clip(0.5, [(0, down), (0.5, down)], loop=True)},
                   {"name": "GoUp", "clip": clip(0.15, [(0, down), (0.15, up)], "FinishGoUp")}],
        "transitions": [{"from": "Any", "to": "GoDown", "trigger": "down"},
                        {"from": "Any", "to": "GoUp", "trigger": "up"},
                        {"from": "GoDown", "to": "Down", "atEnd": True},
                        {"from": "GoUp", "to": "Up", "atEnd": True}]})


def mesh_layer(path, name, material, order):
    return {"name": name, "components": [{"type": "MeshFilter"},
                                          {"type": "MeshRenderer", "material": {"$asset": f"Materials/DrawAround/{material}.material.json"},
                                           "sortingOrder": order}]}


def shape_object(i, shape):
    name = f"Shape{i}"
    types = {"line": "DrawAround.DrawLine", "circle": "DrawAround.DrawCircle", "curve": "DrawAround.DrawCurve"}
    comp = {"type": types[shape.kind], "pointRoot": {"$ref": f"{name}/Points"}, "pointStartId": 0,
            "pointEndId": len(shape.points) - 1, "isLoop": shape.loop, "width": shape.width,
            "color": ORANGE, "previewColor": STONE, "guideColor": YELLOW,
            "meshFilter": {"$ref": f"{name}/Drawn"}, "meshRenderer": {"$ref": f"{name}/Drawn"},
            "previewMeshFilter": {"$ref": f"{name}/Preview"}, "previewMeshRenderer": {"$ref": f"{name}/Preview"},
            "guideMeshFilter": {"$ref": f"{name}/Guide"}, "guideMeshRenderer": {"$ref": f"{name}/Guide"}}
    if shape.kind == "circle":
        comp["isClockwise"] = shape.clockwise
    if shape.kind == "curve":
        comp["knotParameterization"] = shape.alpha
    points = {"name": "Points", "children": [{"name": f"P{k}", "position": [p[0], p[1], 0]} for k, p in enumerate(shape.points)]}
    return {"name": name, "components": [comp],
            "children": [points, mesh_layer(name, "Preview", "ShapePreview", 1), mesh_layer(name, "Drawn", "ShapeDrawn", 2),
                         mesh_layer(name, "Guide", "ShapeGuide", 3)]}


def sprite(asset, size, order, pivot=(0.5, 0.5), position=(0, 0)):
    px = {"pen": 128, "spike": 96, "bar": 256, "hub": 64, "hand": 128}[asset]
    return {"name": "Art", "position": [position[0], position[1], 0], "scale": [size[0] * 100 / px, size[1] * 100 / (px if asset != "bar" else 48), 1],
            "components": [{"type": "SpriteRenderer", "sprite": {"$asset": f"Art/DrawAround/{asset}.png"},
                            "pivot": list(pivot), "sortingOrder": order}]}


def obstacle_object(i, ob):
    name = f"Obstacle{i}"
    path = name
    if ob.shape[0] == "circle":
        collider = {"type": "engine.CircleCollider2D", "isTrigger": True, "radius": ob.shape[1], "offset": list(ob.offset)}
    else:
        collider = {"type": "engine.BoxCollider2D", "isTrigger": True, "size": [ob.shape[1], ob.shape[2]], "offset": list(ob.offset)}
    item = {"move": {"type": "DrawAround.DrawMoveObstacle", "moveObject": {"$ref": path}, "speed": ob.speed,
                     "limitDistance": ob.limit, "isFlip": ob.flip},
            "rotate": {"type": "DrawAround.DrawRotateObstacle", "rotateObject": {"$ref": path}, "speed": ob.speed,
                       "limitAngle": ob.limit},
            "scale": {"type": "DrawAround.DrawScaleObstacle", "scaleObject": {"$ref": path}, "speed": ob.speed,
                      "minScale": ob.min_scale, "maxScale": ob.max_scale}}[ob.kind]
    children = [sprite(ob.art, ob.art_size, 4, position=ob.offset)]
    if ob.kind == "rotate":
        children.append(dict(sprite("hub", (0.5, 0.5), 5), name="Hub"))
    return {"name": name, "layer": "Collider", "position": [ob.pos[0], ob.pos[1], 0], "rotation": [0, 0, ob.angle],
            "scale": [ob.scale, ob.scale, 1],
            "components": [{"type": "engine.Rigidbody2D", "bodyType": "Kinematic"}, collider, item], "children": children}


def pen_object(start, draw_speed, move_speed):
    return {"name": "Pen", "layer": "Character", "position": [start[0], start[1], 0],
            "components": [{"type": "engine.Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "engine.CircleCollider2D", "isTrigger": True, "radius": PEN_RADIUS},
                           {"type": "engine.Animator", "controller": {"$asset": "Animations/DrawAround/Pen.controller.json"}},
                           {"type": "DrawAround.DrawPen", "animator": {"$ref": "Pen"}, "body": {"$ref": "Pen"},
                            "bodyCollider": {"$ref": "Pen"}, "drawSpeed": draw_speed, "moveSpeed": move_speed}],
            "children": [{"name": "Shadow", "scale": [0.6, 0.6, 1],
                          "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/DrawAround/hub.png"},
                                          "color": "#2E3A5966", "pixelsPerUnit": 200, "sortingOrder": 6}]},
                         {"name": "Body", "position": [0.22, 0.3, 0],
                          "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/DrawAround/pen.png"},
                                          "pivot": [0.82, 0.18], "sortingOrder": 7}]}]}


def tutorial_object(start):
    """The hand presses down beside the hold spot: hold anywhere to draw."""
    path = [[0.6, -3.6, 0], [0.15, -4.3, 0]]
    return {"name": "Tutorial",
            "components": [{"type": "HandTutorialPath", "displayTransform": {"$ref": "Tutorial/Hand"},
                            "handDisplay": {"$ref": "Tutorial/Hand"}, "pointsRoot": {"$ref": "Tutorial/Path"},
                            "waitTime": 0.4, "baseSpeed": 1.2}],
            "children": [{"name": "Hand", "position": path[0], "scale": [0.9, 0.9, 1],
                          "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/DrawAround/hand.png"},
                                          "pivot": [0.37, 0.94], "sortingOrder": 20}]},
                         {"name": "Path", "children": [{"name": f"P{i}", "position": p} for i, p in enumerate(path)]}]}


def level(n, shapes, obstacles, draw_list=None, draw_speed=2.5, move_speed=6, tutorial=False):
    default_list = []
    for i in range(len(shapes)):
        default_list += ([-1] if i else []) + [i]
    order = draw_list or default_list
    events, won_frame = plan(shapes, order, obstacles, draw_speed, move_speed)
    start = shapes[order[0]].at(0)
    game = {"type": "DrawAround.Game", "shapes": [{"$ref": f"Shape{i}"} for i in range(len(shapes))],
            "pen": {"$ref": "Pen"}}
    if draw_list:
        game["drawList"] = draw_list
    if tutorial:
        game["tutorial"] = {"$ref": "Tutorial"}
    objects = [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 6.4, "backgroundColor": "#FFF4E0"}]},
               {"name": "Game", "components": [game]}]
    objects += [shape_object(i, s) for i, s in enumerate(shapes)]
    objects += [obstacle_object(i, o) for i, o in enumerate(obstacles)]
    objects.append(pen_object(start, draw_speed, move_speed))
    if tutorial:
        objects.append(tutorial_object(start))
    write_json(f"Scenes/DrawAround_{n}.json", {"objects": objects})
    write_json(f"Bots/DrawAround_{n}.json", events)
    print(f"DrawAround_{n}: {sum(s.total for s in shapes):.1f} units, {len(obstacles)} obstacles, "
          f"{sum(1 for e in events if 'down' in e)} holds, planned win at {won_frame * DT:.1f} s")


def ball(pos, angle, speed, limit, flip=False):
    return Obstacle("move", pos, angle, ("circle", 0.36), speed=speed, limit=limit, flip=flip)


def bar(kind, pos, angle, speed, length, limit=-1.0, min_scale=0.5, max_scale=1.0):
    """A bar from its pivot outwards (rotating or growing), or centred on it (moving)."""
    offset = (length / 2, 0) if kind != "move" else (0, 0)
    return Obstacle(kind, pos, angle, ("box", length - 0.08, 0.4), offset=offset, speed=speed, limit=limit,
                    min_scale=min_scale, max_scale=max_scale, art="bar", art_size=(length, 0.48))


def levels():
    # 1: one square, traced in one hold; a ball patrols above it, out of reach.
    level(1, [Shape("line", [(-1.6, -2.2), (1.6, -2.2), (1.6, 1.0), (-1.6, 1.0)], loop=True)],
          [ball((0, 2.4), 0, 1.2, 2.2)], draw_speed=2.5, tutorial=True)
    # 2: a circle, a lift, a zig-zag; a ball rides up and down through the circle's right side,
    # another across the zig-zag's peaks, and a bar swings up into its middle valley.
    level(2, [Shape("circle", [(0, 1.2), (-1.4, 1.2)], loop=True, clockwise=True),
              Shape("line", [(-2.6, -3.2), (-1.3, -2.0), (0, -3.2), (1.3, -2.0), (2.6, -3.2)])],
          [ball((1.4, 1.2), 90, 1.6, 1.9), ball((0, -1.2), 0, 1.4, 2.4, flip=True),
           bar("rotate", (0, -5.0), 60, 60, 1.9, limit=20)], draw_speed=2.6)
    # 3: a wave and a half-circle; a turning bar between them, a ball across the wave.
    level(3, [Shape("curve", [(-3.6, 1.0), (-2.6, 2.0), (-1.3, 3.0), (0, 2.0), (1.3, 1.0), (2.6, 2.0), (3.6, 3.0)]),
              Shape("circle", [(0, -2.6), (-2.2, -2.6), (2.2, -2.6)], clockwise=True)],
          [bar("rotate", (0, 0.6), 0, 70, 1.7), ball((-1.3, 2.5), 90, 2.0, 1.3), ball((1.6, -1.6), 0, 1.8, 1.2, flip=True)],
          draw_speed=2.8)
    # 4: a triangle, a closed blob and an arc; a swinging bar, a growing bar and two balls.
    level(4, [Shape("line", [(-2.6, 1.4), (-0.6, 1.4), (-1.6, 3.1)], loop=True),
              Shape("curve", [(1.6, 2.9), (2.7, 2.1), (2.3, 0.9), (1.1, 1.1), (0.8, 2.2)], loop=True),
              Shape("circle", [(0, -2.4), (2.0, -2.4), (-2.0, -2.4)])],
          [bar("rotate", (3.6, 0.6), 0, 60, 1.7), bar("scale", (-3.6, -2.4), 0, 1.2, 1.6, min_scale=0.3, max_scale=1.2),
           ball((0, -1.3), 0, 2.4, 2.2, flip=True), ball((-1.6, 2.2), 0, 2.0, 1.6)], draw_speed=3.0)
    # 5: a line that runs straight into a curve (one hold, no lift), a circle and a zig-zag;
    # a fast turning bar, a growing bar and three balls.
    level(5, [Shape("line", [(-3.0, 3.4), (-1.4, 3.4)]),
              Shape("curve", [(-2.2, 3.4), (-1.4, 3.4), (0, 2.4), (1.4, 3.4), (2.8, 2.4), (3.4, 1.6)]),
              Shape("circle", [(-1.4, -0.6), (-1.4, 0.6)], loop=True),
              Shape("line", [(0.6, -3.6), (1.4, -2.2), (2.2, -3.6), (3.0, -2.2)])],
          [bar("rotate", (1.8, -1.3), 0, 120, 1.3), bar("scale", (3.6, -3.3), 180, 0.8, 1.6, min_scale=0.15, max_scale=0.8),
           ball((0.0, 2.8), 90, 1.6, 1.6), ball((-1.4, -0.6), 90, 2.2, 1.6), ball((1.0, -4.6), 0, 2.2, 1.8)],
          draw_list=[0, 1, -1, 2, -1, 3], draw_speed=3.2)


if __name__ == "__main__":
    materials()
    pen_controller()
    levels()
