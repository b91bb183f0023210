#!/usr/bin/env python3
"""Writes the drawn-line levels (DrawEscape, BasketDraw, DrawBounce, DrawPhysic) with their templates, materials
and bot input. Run from anywhere: tools/levels/drawlines.py
The output is committed; edit this script, not the JSON it writes.

World units: the camera is orthographic with half-height 8, so the portrait
screen shows x in [-4.5, 4.5] and y in [-8, 8], 80 screen pixels per unit.
Bot strokes are converted to screen pixels (origin bottom left)."""
import json
import math
import os
from levelkit import write_json

ORTHO = 8.0
PPU = 1280 / (2 * ORTHO)  # screen pixels per world unit
HALF_W = 360 / PPU

INK, CREAM, ORANGE, GREEN, CORAL, VIOLET, YELLOW, SKY, STONE = (
    "#2E3A59", "#FFF4E0", "#FF8A3D", "#4CC38A", "#FF5A5F", "#7A5CFF", "#FFB400", "#4DA8FF", "#D9D4C7")

WALKER_RADIUS = 0.25
PEN_RADIUS = 0.06


def ref(path):
    return {"$ref": path}


def material(name):
    return {"$asset": f"Materials/DrawLines/{name}.material.json"}


def materials():
    for name, color in [("Ground", STONE), ("GroundTop", INK), ("Pit", CORAL), ("Shelf", VIOLET)]:
        write_json(f"Materials/DrawLines/{name}.material.json", {"shader": "Unlit/Color", "properties": {"_Color": color}})
    # The drawn line shows its own vertex colours (the game's brush colour).
    write_json("Materials/DrawLines/Line.material.json", {"shader": "Line/VertexColor", "properties": {}})


def line_template():
    """A finished line: the game adds the baked mesh and the collider."""
    write_json("Resources/DrawLines/Line.json", {"objects": [{"name": "DrawnLine", "layer": "canvasBrush", "components": []}]})


# --- scene pieces ---

def quad(name, mat, center, size, z=0.0, layer=None, collider=None):
    obj = {"name": name, "position": [center[0], center[1], z], "scale": [size[0], size[1], 1],
           "components": [{"type": "MeshFilter", "sharedMesh": {"$asset": "builtin/Quad"}},
                          {"type": "MeshRenderer", "material": material(mat)}]}
    if layer:
        obj["layer"] = layer
    if collider:
        obj["components"].append(collider)
    return obj


def block(name, left, right, top, bottom=-8.5):
    """Terrain on the "Collider" layer: a stone box with an ink top edge."""
    w, h = right - left, top - bottom
    obj = quad(name, "Ground", ((left + right) / 2, (top + bottom) / 2), (w, h), z=0.1, layer="Collider",
               collider={"type": "engine.BoxCollider2D"})
    top_strip = {"name": "Top", "position": [0, 0.5 - 0.06 / h, -0.01], "scale": [1, 0.12 / h, 1],
                 "components": [{"type": "MeshFilter", "sharedMesh": {"$asset": "builtin/Quad"}},
                                {"type": "MeshRenderer", "material": material("GroundTop")}]}
    obj["children"] = [top_strip]
    return obj


def ramp(name, x0, y0, x1, y1, thickness=0.3):
    """Sloped terrain on the "Collider" layer whose top edge runs from (x0, y0) to (x1, y1)."""
    length, angle = math.dist((x0, y0), (x1, y1)), math.atan2(y1 - y0, x1 - x0)
    cx = (x0 + x1) / 2 + math.sin(angle) * thickness / 2
    cy = (y0 + y1) / 2 - math.cos(angle) * thickness / 2
    obj = quad(name, "GroundTop", (cx, cy), (length, thickness), z=0.1, layer="Collider",
               collider={"type": "engine.BoxCollider2D"})
    obj["rotation"] = [0, 0, math.degrees(angle)]
    return obj


def camera(background=CREAM):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": ORTHO,
                            "backgroundColor": background}]}


def drawing_area(game_type):
    """The whole screen, nearest to the camera so that it takes every press."""
    events = [("PointerDown", "OnPointerDown"), ("PointerEnter", "OnPointerEnter"), ("PointerExit", "OnPointerExit"),
              ("Drag", "OnPointerDrag"), ("PointerUp", "OnPointerUp")]
    return {"name": "DrawingArea", "layer": "Ignore Raycast", "position": [0, 0, -5],
            "components": [{"type": "engine.BoxCollider2D", "isTrigger": True, "size": [2 * HALF_W, 2 * ORTHO]},
                           {"type": "engine.EventTrigger", "triggers": [
                               {"eventID": ev, "callback": [{"target": ref("Game"), "component": game_type, "method": m}]}
                               for ev, m in events]}]}


def pen_marker():
    """Follows the finger; its trigger touching terrain ends the line. Box2D
    pairs no two static bodies, so it rides a kinematic body."""
    return {"name": "Pen", "position": [0, -30, 0],
            "components": [{"type": "engine.Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "engine.CircleCollider2D", "isTrigger": True, "radius": PEN_RADIUS},
                           {"type": "TriggerEvent2D", "layer": "Collider",
                            "onEnter": [{"target": ref("Game"), "method": "OnBrushHitColliderObject"}]}]}


def preview_line():
    return {"name": "Preview", "components": [{"type": "LineRenderer", "useWorldSpace": True, "startWidth": 0.16,
                                               "endWidth": 0.16, "material": material("Line")}]}


def dead_zone():
    """The pit under the course: an unseen trigger below the screen's bottom
    edge and a coral floor to show it."""
    return [quad("PitFloor", "Pit", (0, -7.8), (2 * HALF_W, 0.4), z=0.2),
            {"name": "DeadZone", "layer": "DeadZone", "position": [0, -9.5, 0], "scale": [30, 2, 1],
             "components": [{"type": "engine.BoxCollider2D", "isTrigger": True}]}]


def sprite(art, size, ppu_for):
    return {"type": "SpriteRenderer", "sprite": {"$asset": art}, "pixelsPerUnit": ppu_for / size}


def saw(name, center, radius, path=None, speed=0.4):
    obj = {"name": name, "layer": "DeadZone", "position": [center[0], center[1], -0.2],
           "components": [sprite("Art/DrawEscape/saw.png", 2 * radius, 128),
                          {"type": "engine.CircleCollider2D", "isTrigger": True, "radius": radius * 0.85},
                          {"type": "DrawEscapseGame.Saw", "rotateSpeed": -200}]}
    out = [obj]
    if path:
        obj["components"].insert(1, {"type": "engine.Rigidbody2D", "bodyType": "Kinematic"})
        obj["components"][-1]["movingComponent"] = ref(f"{name}Path")
        start = center
        out.append({"name": f"{name}Path", "position": [start[0], start[1], 0],
                    "components": [{"type": "MovingObject", "speed": speed}],
                    "children": [{"name": f"P{i}", "position": [p[0] - start[0], p[1] - start[1], 0]}
                                 for i, p in enumerate(path)]})
    return out


# --- bot input ---

def screen(p):
    return [round((p[0] + HALF_W) * PPU, 1), round((p[1] + ORTHO) * PPU, 1)]


def dense(points, step=0.12):
    """The polyline through `points` resampled every `step` world units."""
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = max(1, int(math.dist(a, b) / step))
        out += [(a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n) for k in range(1, n + 1)]
    return out


def stroke(t, points):
    """One drawn stroke: a point per frame (at 60 frames a second) so that
    every point reaches the game as its own drag."""
    pts = dense(points)
    pts.append(pts[-1])
    return {"t": t, "stroke": [screen(p) for p in pts], "duration": round(len(pts) / 50, 3)}


# --- DrawEscape ---

def walkers(spawn, count, speed):
    return {"name": "Walkers", "children": [
        {"name": f"Walker{i}", "layer": "Character", "active": False, "position": [spawn[0], spawn[1], -0.1],
         "components": [sprite("Art/DrawEscape/walker.png", 2 * WALKER_RADIUS * 64 / 54, 64),
                        {"type": "engine.Rigidbody2D", "constraints": "FreezeRotation"},
                        {"type": "engine.CircleCollider2D", "radius": WALKER_RADIUS},
                        {"type": "DrawEscapseGame.Character", "speed": speed}]}
        for i in range(count)]}


def exit_door(x, floor):
    return {"name": "Exit", "layer": "EndPoint", "position": [x, floor + 0.75, 0.05],
            "components": [sprite("Art/DrawEscape/exit.png", 1.5, 160),
                           {"type": "engine.BoxCollider2D", "isTrigger": True, "size": [0.3, 1.4]}]}


def shelf():
    """Where arrived walkers line up, one unit apart, under the counter."""
    return [{"name": "EndPlatform", "position": [-4.2, 3.2, -0.1]},
            quad("Shelf", "Shelf", (0, 3.2 - WALKER_RADIUS - 0.08), (2 * HALF_W, 0.16), z=0.1)]


def escape_level(n, blocks, exit_at, count, target, strokes, saws=(), spawn=(-3.6, 0.8), speed=1.4):
    game = {"name": "Game",
            "components": [{"type": "DrawEscapseGame.Game", "MaxTarget": target,
                            "charactersContainer": ref("Walkers"), "endPlatformPostion": ref("EndPlatform"),
                            "lineRenderer": ref("Game/Preview"), "brushColor": ORANGE,
                            "predefinedMeshObj": {"$asset": "DrawLines/Line"}, "pointerObj": ref("Pen")}],
            "children": [preview_line()]}
    objects = [camera(), drawing_area("DrawEscapseGame.Game"), game, pen_marker(), walkers(spawn, count, speed),
               exit_door(*exit_at), *shelf(), *dead_zone()]
    objects += [block(f"Block{i}", *b) for i, b in enumerate(blocks)]
    for s in saws:
        objects += saw(*s)
    write_json(f"Scenes/DrawEscape_{n}.json", {"objects": objects})
    write_json(f"Bots/DrawEscape_{n}.json", [stroke(t, pts) for t, pts in strokes])


def escape_levels():
    wall = lambda x: (x - 0.3, x, 3.0)  # a wall walkers turn back at
    # 1: one gap, everyone must get out.
    escape_level(1, [(-4.5, -1.5, 0), (1.5, 4.5, 0), wall(-4.2), wall(4.5)], (3.2, 0), 3, 3,
                 [(1.2, [(-1.4, -0.1), (1.4, 0.1)])])
    # 2: a wider gap down to a lower exit.
    escape_level(2, [(-4.5, -2.0, 0), (2.0, 4.5, -2.5), wall(-4.2), wall(4.5)], (3.4, -2.5), 4, 3,
                 [(1.2, [(-1.9, -0.1), (1.9, -2.35)])])
    # 3: a pillar stands in the gap; the pen stops at it, so two lines are drawn.
    escape_level(3, [(-4.5, -2.8, 0), (-0.3, 0.3, 0.5), (2.2, 4.5, 0), wall(-4.2), wall(4.5)], (3.4, 0), 5, 4,
                 [(1.2, [(-2.7, -0.1), (-0.45, 0.6)]), (1.8, [(0.45, 0.45), (2.1, 0.1)])])
    # 4: a saw hangs over the gap; the path must dip under it.
    escape_level(4, [(-4.5, -2.4, 0), (2.4, 4.5, -0.4), wall(-4.2), wall(4.5)], (3.5, -0.4), 5, 4,
                 [(1.2, [(-2.3, -0.1), (0.2, -1.0), (2.3, -0.35)])],
                 saws=[("Saw", (0, 0.3), 0.6)])
    # 5: a low island between two gaps, a saw rising and sinking in the second
    # one: two lines, six walkers, five to save.
    escape_level(5, [(-4.5, -2.6, 0.5), (-0.4, 0.4, -0.6), (2.8, 4.5, -0.2), wall(-4.2), wall(4.5)], (3.7, -0.2), 6, 5,
                 [(1.2, [(-2.5, 0.4), (-0.55, -0.45)]), (1.9, [(0.55, -0.7), (2.7, -0.1)])],
                 saws=[("Saw", (1.6, -4.6), 0.5, [(1.6, -2.3)], 0.35)], spawn=(-3.6, 1.3))


# --- BasketDraw ---

BALL_RADIUS = 0.3


def side_walls():
    """Screen-edge walls the ball bounces back from (the pen stops at them too)."""
    return [block("LeftEdge", -4.9, -4.5, 9), block("RightEdge", 4.5, 4.9, 9)]


def basket(center, moving_path=None, speed=0.3):
    """A basket of width 1.4 whose rim is at center.y: two walls and a floor
    on the "Collider" layer and the goal trigger on "EndPoint" inside."""
    cx, cy = center
    parts = lambda: [
        {"name": "LeftWall", "layer": "Collider", "position": [-0.62, -0.45, 0],
         "components": [{"type": "engine.BoxCollider2D", "size": [0.12, 0.9]}]},
        {"name": "RightWall", "layer": "Collider", "position": [0.62, -0.45, 0],
         "components": [{"type": "engine.BoxCollider2D", "size": [0.12, 0.9]}]},
        {"name": "Floor", "layer": "Collider", "position": [0, -0.92, 0],
         "components": [{"type": "engine.BoxCollider2D", "size": [1.1, 0.12]}]},
        {"name": "Goal", "layer": "EndPoint", "position": [0, -0.5, 0],
         "components": [{"type": "engine.BoxCollider2D", "isTrigger": True, "size": [0.9, 0.6]}]}]
    obj = {"name": "Basket", "position": [cx, cy, -0.3],
           "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/BasketDraw/basket.png"},
                           "pixelsPerUnit": 128 / 1.4, "pivot": [0.5, 1]}],
           "children": parts()}
    out = [obj]
    if moving_path:
        obj["components"].insert(0, {"type": "engine.Rigidbody2D", "bodyType": "Kinematic"})
        out.append({"name": "BasketPath", "position": [cx, cy, 0],
                    "components": [{"type": "MovingObject", "speed": speed}],
                    "children": [{"name": f"P{i}", "position": [p[0] - cx, p[1] - cy, 0]} for i, p in enumerate(moving_path)]})
        out.append({"name": "BasketMover", "components": [{"type": "BasketDrawGame.BasketItem",
                                                           "movingComponent": ref("BasketPath"), "movigObject": ref("Basket")}]})
    return out


def ball(at):
    return {"name": "Ball", "active": False, "position": [at[0], at[1], -0.2],
            "components": [sprite("Art/BasketDraw/ball.png", 2 * BALL_RADIUS * 64 / 54, 64),
                           {"type": "engine.Rigidbody2D", "angularDrag": 0.5},
                           {"type": "engine.CircleCollider2D", "radius": BALL_RADIUS},
                           {"type": "BasketDrawGame.BallItem"}]}


def pen_effect():
    pen = pen_marker()
    pen["components"].insert(0, {"type": "engine.ParticleSystem", "looping": True, "playOnAwake": False,
                                 "startLifetime": 0.35, "startSpeed": 0.6, "startSize": 0.14, "startColor": YELLOW,
                                 "endColor": [1, 0.7, 0, 0], "endSize": 0.05, "rateOverTime": 40, "shape": "Sphere",
                                 "shapeRadius": 0.05})
    return pen


def explosion():
    return {"name": "Explode", "active": False,
            "components": [{"type": "engine.ParticleSystem", "duration": 0.8, "looping": False, "playOnAwake": False,
                            "startLifetime": 0.8, "startSpeed": 5, "startSize": 0.3, "startColor": YELLOW,
                            "endColor": [0.3, 0.76, 0.54, 0], "endSize": 0.2, "gravityModifier": 0.5,
                            "rateOverTime": 0, "bursts": [{"time": 0, "count": 40}], "shape": "Sphere",
                            "shapeRadius": 0.3}]}


def basket_level(n, start, force, basket_at, strokes, blocks=(), path=None, speed=0.3, tap_at=0.5):
    game = {"name": "Game",
            "components": [{"type": "BasketDrawGame.Game", "lineRenderer": ref("Game/Preview"), "brushColor": ORANGE,
                            "predefinedMeshObj": {"$asset": "DrawLines/Line"}, "pointerPSystem": ref("Pen"),
                            "bouncingMaterial": {"$asset": "Physics/Bouncy.json"}, "explodeFX": ref("Explode"),
                            "ball": ref("Ball"), "StartForce": list(force), "Gravity": [0, -12]}],
            "children": [preview_line()]}
    objects = [camera(), drawing_area("BasketDrawGame.Game"), game, pen_effect(), ball(start), explosion(),
               *basket(basket_at, path, speed), *dead_zone(), *side_walls()]
    objects += [block(f"Block{i}", *b) for i, b in enumerate(blocks)]
    write_json(f"Scenes/BasketDraw_{n}.json", {"objects": objects})
    # The first tap throws the ball; the lines follow.
    write_json(f"Bots/BasketDraw_{n}.json", [{"t": tap_at, "tap": screen((0, -6.5))}] + [stroke(t, pts) for t, pts in strokes])


def basket_levels():
    # 1: one line turns the falling ball towards the basket.
    basket_level(1, (-3.4, -5), (50, 600), (2.8, -3.0),
                 [(1.2, [(-2.93, -2.16), (-1.47, -2.84)])])
    # 2: a low wall stands between the throw and a basket up on a shelf.
    basket_level(2, (-3.4, -5), (50, 600), (3.1, -2.6),
                 [(1.2, [(-2.95, -2.73), (-1.45, -3.27)])],
                 blocks=[(0.2, 0.8, -3.6), (2.2, 4.5, -3.6)])
    # 3: the basket rides back and forth along the floor.
    basket_level(3, (-3.4, -5), (50, 600), (1.0, -4.0),
                 [(1.2, [(-2.69, -1.6), (-1.31, -2.4)])], path=[(3.3, -4.0)], speed=0.25)
    # 4: thrown from the right; the basket hides under a ledge on the left.
    basket_level(4, (3.4, -5), (-50, 600), (-2.9, -4.0),
                 [(1.2, [(2.61, -1.49), (1.39, -2.51)])],
                 blocks=[(-4.5, -1.9, -2.4, -2.8)])
    # 5: the basket rises and sinks behind a wall.
    basket_level(5, (-3.4, -5), (50, 600), (3.1, -4.2),
                 [(1.2, [(-2.75, -2.73), (-1.25, -3.27)])],
                 blocks=[(1.2, 1.8, -2.0)], path=[(3.1, -2.2)], speed=0.2)


# --- DrawBounce and DrawPhysic: rules in the scene ---

def goal_cup(center):
    """A cup whose rim is at center.y; the ball (layer "Character") entering
    its trigger wins the level through the game's SetWin."""
    cx, cy = center
    wall = lambda name, x, y, w, h: {"name": name, "layer": "Collider", "position": [x, y, 0],
                                     "components": [{"type": "engine.BoxCollider2D", "size": [w, h]}]}
    return {"name": "Goal", "position": [cx, cy, -0.3],
            "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/DrawBounce/goal.png"},
                            "pixelsPerUnit": 128 / 1.4, "pivot": [0.5, 1]}],
            "children": [wall("LeftWall", -0.62, -0.45, 0.12, 0.9), wall("RightWall", 0.62, -0.45, 0.12, 0.9),
                         wall("Floor", 0, -0.92, 1.1, 0.12),
                         {"name": "Inside", "position": [0, -0.5, 0],
                          "components": [{"type": "engine.BoxCollider2D", "isTrigger": True, "size": [0.9, 0.6]},
                                         {"type": "TriggerEvent2D", "layer": "Character", "once": True,
                                          "onEnter": [{"target": ref("Game"), "method": "SetWin"}]}]}]}


def losing_floor():
    """The pit: the ball falling into it loses the level through SetLose."""
    pit, zone = dead_zone()
    zone["components"].append({"type": "TriggerEvent2D", "layer": "Character", "once": True,
                               "onEnter": [{"target": ref("Game"), "method": "SetLose"}]})
    return [pit, zone]


def waiting_ball(at):
    """Held still (kinematic) until the first line is finished."""
    return {"name": "Ball", "layer": "Character", "position": [at[0], at[1], -0.2],
            "components": [sprite("Art/DrawBounce/ball.png", 2 * BALL_RADIUS * 64 / 54, 64),
                           {"type": "engine.Rigidbody2D", "bodyType": "Kinematic", "angularDrag": 0},
                           {"type": "engine.CircleCollider2D", "radius": BALL_RADIUS},
                           {"type": "DropBody"}]}


def drawer_level(kind, game_type, n, ball_at, goal_at, strokes, blocks=(), solid=False, slope=None, goal=None):
    drawer = {"type": "StrokeDrawer", "game": ref("Game"), "lineRenderer": ref("Drawer/Preview"),
              "brushColor": ORANGE, "predefinedMeshObj": {"$asset": "DrawLines/Line"}, "pen": ref("Pen"),
              "onLineFinished": [{"target": ref("Ball"), "method": "Drop"}]}
    if solid:
        drawer.update({"solid": True, "solidRadius": 0.08, "solidMass": 2})
    else:
        drawer["material"] = {"$asset": "Physics/Bouncy.json"}
    pen = pen_marker()
    pen["components"][-1]["onEnter"] = [{"target": ref("Drawer"), "method": "OnBrushHitColliderObject"}]
    area = drawing_area("StrokeDrawer")
    for trigger in area["components"][1]["triggers"]:
        trigger["callback"][0]["target"] = ref("Drawer")
    objects = [camera(), area, {"name": "Game", "components": [{"type": game_type}]},
               {"name": "Drawer", "components": [drawer], "children": [preview_line()]},
               pen, waiting_ball(ball_at), goal or goal_cup(goal_at), *losing_floor(), *side_walls()]
    objects += [block(f"Block{i}", *b) for i, b in enumerate(blocks)]
    if slope:
        objects.append(ramp("Slope", *slope))
    write_json(f"Scenes/{kind}_{n}.json", {"objects": objects})
    write_json(f"Bots/{kind}_{n}.json", [stroke(t, pts) for t, pts in strokes])


def bounce_levels():
    level = lambda n, *a, **k: drawer_level("DrawBounce", "DrawBounceGame.Game", n, *a, **k)
    # 1: the ball drops onto the line, which sends it to the cup on the right.
    level(1, (-3.0, 3.0), (2.8, -3.0), [(0.5, [(-3.7, -1.0), (-2.3, -1.6)])])
    # 2: the cup stands on a shelf beyond a low wall.
    level(2, (-3.0, 3.0), (3.1, -2.6), [(0.5, [(-3.7, -1.0), (-2.3, -1.6)])],
          blocks=[(0.2, 0.8, -3.6), (2.2, 4.5, -3.6)])
    # 3: dropped on the right, the ball must go over a low wall to the left.
    level(3, (3.0, 3.0), (-2.9, -4.0), [(0.5, [(3.49, -0.1), (2.11, -0.9)])], blocks=[(-0.3, 0.3, -3.2)])
    # 4: a tall wall in the middle: the bounce has to clear it.
    level(4, (-3.0, 3.0), (2.9, -4.5), [(0.5, [(-3.55, -0.73), (-2.05, -1.27)])], blocks=[(0.0, 0.5, -2.0)])
    # 5: the ball falls from high in the middle; the cup sits in a notch on the left.
    level(5, (0.0, 3.5), (-3.3, -3.5), [(0.5, [(0.7, -1.0), (-0.7, -1.6)])],
          blocks=[(-4.5, -4.0, -2.4), (-2.6, -1.8, -2.4)])


def goal_zone(center):
    """A goal the rolling ball runs into: a trigger standing on the ground
    at center (its foot); the ball (layer "Character") entering it wins."""
    cx, cy = center
    return {"name": "Goal", "position": [cx, cy + 0.61, -0.3],
            "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/DrawBounce/goal.png"},
                            "pixelsPerUnit": 128 / 1.4},
                           {"type": "engine.BoxCollider2D", "isTrigger": True, "size": [1.0, 1.0], "offset": [0, -0.11]},
                           {"type": "TriggerEvent2D", "layer": "Character", "once": True,
                            "onEnter": [{"target": ref("Game"), "method": "SetWin"}]}]}


def physic_level(n, gaps, goal_x, strokes):
    """The ball waits at the top of a slope that ends at x = -2.4, y = 0.3
    and rolls once a shape is drawn; `gaps` are (left, right, right top)
    openings down to the pit along the way, which the falling shapes must
    bridge. The ground right of the last gap carries the goal."""
    x, top, blocks = -2.4, 0.3, []
    for left, right, right_top in gaps:
        blocks.append((x, left, top))
        x, top = right, right_top
    blocks.append((x, 4.5, top))
    drawer_level("DrawPhysic", "DrawPhysic.Game", n, (-4.0, 2.1), None, strokes, blocks=blocks, solid=True,
                 slope=(-4.5, 2.0, -2.4, 0.3), goal=goal_zone((goal_x, top)))


def physic_levels():
    # 1: one narrow gap: a bar drawn over it falls and bridges it.
    physic_level(1, [(-0.6, 0.6, 0.3)], 3.2, [(0.5, [(-1.2, 1.2), (1.2, 1.2)])])
    # 2: a wider gap.
    physic_level(2, [(-0.9, 0.9, 0.3)], 3.2, [(0.5, [(-1.5, 1.2), (1.5, 1.2)])])
    # 3: the far side is lower: the bridge lies aslant.
    physic_level(3, [(-0.8, 0.8, -0.2)], 3.2, [(0.5, [(-1.4, 1.2), (1.4, 1.2)])])
    # 4: the widest gap, its far side well below: one long bar, aslant.
    physic_level(4, [(-1.0, 1.0, -0.6)], 3.3, [(0.5, [(-1.6, 1.2), (1.6, 1.2)])])
    # 5: a wide gap with a narrow post in the middle: one long bar rests on three edges.
    physic_level(5, [(-1.2, -0.15, 0.3), (0.15, 1.2, 0.3)], 3.4, [(0.5, [(-1.8, 1.2), (1.8, 1.2)])])

if __name__ == "__main__":
    materials()
    line_template()
    escape_levels()
    basket_levels()
    bounce_levels()
    physic_levels()
