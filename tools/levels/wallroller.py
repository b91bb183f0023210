#!/usr/bin/env python3
"""Writes the WallRoller levels (content/Scenes/WallRoller_1..5.json), their
bot input (content/Bots/WallRoller_N.json), the painter's animator
controller and the materials. Run from anywhere: tools/levels/wallroller.py.
The output is committed; edit this script, not the JSON it writes.

Walls are laid out as rows of characters, top row first:
  .  a paintable tile        S  the painter's start tile (paintable)
  D  door   W  window   B  brick   P  pipe   A  air conditioner
  V  vent   E  electric box   O  wood
Every wall is solved here by a breadth-first search over (painter tile,
painted tiles) with the game's slide rule; only solvable walls are kept,
and their shortest solutions become the bot's swipes."""
import json
import math
import os
import random
from collections import deque

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

DECORATIONS = {
    "D": ("DECO_DOOR", "Door"), "W": ("DECO_WINDOW", "Window"), "B": ("DECO_BRICK", "Brick"),
    "P": ("DECO_VEN", "Pipe"), "A": ("DECO_AC", "AirCon"), "V": ("DECO_VEN", "Vent"),
    "E": ("DECO_E_BOX", "ElectricBox"), "O": ("DECO_WOOD", "Wood"),
}

# Paint colours from the palette of content/Art/README.md.
PAINT = {"sky": "#4DA8FF", "orange": "#FF8A3D", "violet": "#7A5CFF", "coral": "#FF5A5F", "yellow": "#FFB400"}

# Each level: its size, paint colour and, per wall, the decorations it
# holds. Doors stand on the bottom row, the rest anywhere above it; "S"
# asks for a start tile (without one the painter starts on the wall's first
# paintable tile). Layouts are drawn from a fixed seed and the one whose
# shortest solution is longest (the hardest) of a few tries is kept.
LEVELS = [
    {"size": (3, 3), "paint": "sky", "walls": ["DS", "W", "O", "WS"]},
    {"size": (4, 4), "paint": "orange", "walls": ["DWWS", "WWS", "AAW", "PWS"]},
    {"size": (5, 5), "paint": "violet", "walls": ["DWWES", "VWWS", "BBBBBBBBBBBBBBBBBBBBBBBBB", "PPWWAS"]},
    {"size": (5, 6), "paint": "coral", "walls": ["DWWOOS", "VWAWS", "DWEPPS", "AWWOS"]},
    {"size": (6, 6), "paint": "yellow", "walls": ["DWWWWAES", "VWAWOS", "DPPWEAS", "VWWOAWS"]},
]
TRIES = 40


def layout(width, height, recipe, rng):
    """Rows of characters, top row first, for a wall holding `recipe`."""
    cells = [["."] * width for _ in range(height)]
    free = [(r, c) for r in range(height) for c in range(width)]
    for ch in recipe:
        if ch == "S":
            continue
        rows = [height - 1] if ch == "D" else range(height - 1) if height > 1 else [0]
        choices = [(r, c) for (r, c) in free if r in rows] or free
        r, c = rng.choice(choices)
        free.remove((r, c))
        cells[r][c] = ch
    if "S" in recipe:
        r, c = rng.choice([(r, c) for (r, c) in free if cells[r][c] == "."])
        cells[r][c] = "S"
    return ["".join(row) for row in cells]


def design(width, height, recipe, seed):
    """The hardest solvable layout of TRIES, with its shortest solution."""
    rng = random.Random(seed)
    best = None
    for _ in range(TRIES):
        rows = layout(width, height, recipe, rng)
        moves = solve(rows)
        if moves is not None and (best is None or len(moves) > len(best[1])):
            best = (rows, moves)
    if best is None:
        raise SystemExit("no solvable wall for %r at %dx%d" % (recipe, width, height))
    return best


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# --- the rules, as the game applies them ---

def grid(rows):
    """Tiles in child order (column-major, row 0 at the bottom): (char) list."""
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), rows
    return [rows[height - 1 - r][c] for c in range(width) for r in range(height)], width, height


def paintable(ch):
    return ch in ".S"


def slide(tiles, width, height, a, move):
    column = a // height
    step = {"LEFT": -height, "RIGHT": height, "UP": 1, "DOWN": -1}[move]
    passed = [a]
    while True:
        b = a + step
        if move in ("UP", "DOWN"):
            inside = height * column <= b < height * (column + 1)
        else:
            inside = 0 <= b < width * height
        if not inside or not paintable(tiles[b]):
            return a, passed
        a = b
        passed.append(a)


def start_tile(tiles):
    for i, ch in enumerate(tiles):
        if ch == "S":
            return i
    return next(i for i, ch in enumerate(tiles) if paintable(ch))


def solve(rows):
    tiles, width, height = grid(rows)
    goal = sum(1 << i for i, ch in enumerate(tiles) if paintable(ch))
    if goal == 0:
        return []
    start = start_tile(tiles)
    first = (start, 1 << start)
    seen = {first: None}
    queue = deque([first])
    while queue:
        state = queue.popleft()
        pos, painted = state
        if painted == goal:
            moves = []
            while seen[state]:
                state, move = seen[state]
                moves.append(move)
            return moves[::-1]
        for move in ("LEFT", "RIGHT", "UP", "DOWN"):
            dest, passed = slide(tiles, width, height, pos, move)
            if dest == pos:
                continue
            nxt = (dest, painted | sum(1 << i for i in passed))
            if nxt not in seen:
                seen[nxt] = (state, move)
                queue.append(nxt)
    return None


# --- scene pieces ---

def mesh(name, model, material, position=(0, 0, 0), rotation=None, scale=None):
    obj = {"name": name, "position": list(position),
           "components": [{"type": "MeshFilter", "sharedMesh": {"$asset": "Models/" + model}},
                          {"type": "MeshRenderer", "material": {"$asset": material}}]}
    if rotation:
        obj["rotation"] = list(rotation)
    if scale:
        obj["scale"] = list(scale)
    return obj


MODEL = "Materials/WallRoller/Model.material.json"
TILE = "Materials/WallRoller/Tile.material.json"
PAINTED = "Materials/WallRoller/Painted.material.json"


def tile_object(name, ch, position):
    item = {"type": "WallRollerGame.WallItem", "display": {"$ref": None}, "IsStartPoint": ch == "S"}
    children = [mesh("Slab", "house.glb#Tile", TILE)]
    if not paintable(ch):
        wall_type, model = DECORATIONS[ch]
        item["_wallType"] = wall_type
        children.append(mesh("Decoration", "house.glb#" + model, MODEL))
    return item, {"name": name, "position": list(position), "components": [item],
                  "children": [{"name": "Display", "children": children}]}


def wall_object(face, rows, width, height):
    """Wall `face` of the house: its local frame turned −90° × face about up,
    so it faces the viewer once the house has turned 90° × face."""
    tiles, _, _ = grid(rows)
    angle = -90 * face
    rad = math.radians(angle)
    # The wall's local −z (its face) turned by the yaw `angle`.
    centre = [-math.sin(rad) * width / 2, 0, -math.cos(rad) * width / 2]
    name = ["Front", "Right", "Back", "Left"][face]
    children = []
    for i, ch in enumerate(tiles):
        c, r = divmod(i, height)
        item, obj = tile_object("Tile_%d" % i, ch, (c - (width - 1) / 2, r + 0.5, 0))
        item["display"]["$ref"] = "House/%s/Tile_%d/Display" % (name, i)
        children.append(obj)
    return {"name": name, "position": [round(v, 4) for v in centre], "rotation": [0, angle, 0],
            "children": children}


def drawing_area(game_path):
    def bind(event, method):
        return {"eventID": event, "callback": [{"target": {"$ref": game_path}, "component": "WallRollerGame.Game",
                                                 "method": method}]}
    return {"name": "DrawingArea", "layer": "Ignore Raycast", "position": [0, 0, 7], "scale": [60, 60, 0.1],
            "components": [{"type": "engine.BoxCollider", "isTrigger": True},
                           {"type": "engine.EventTrigger", "triggers": [
                               bind("PointerDown", "OnPointerDownOrEnter"), bind("PointerEnter", "OnPointerDownOrEnter"),
                               bind("Drag", "OnPointerDrag"), bind("PointerUp", "OnPointerUpOrExit"),
                               bind("PointerExit", "OnPointerUpOrExit")]}]}


FOV = 40
ASPECT = 720 / 1280


def camera_place(width, height):
    """Far enough back that the wall (with a margin) fits the portrait view."""
    half_view = math.tan(math.radians(FOV / 2))
    need = max((width + 2.4) / ASPECT, height + 4.5) / 2
    distance = need / half_view + width / 2
    pitch = 12
    target_y = height / 2 + 0.6
    y = target_y + math.tan(math.radians(pitch)) * distance
    return [0, round(y, 3), round(-distance, 3)], pitch


def painter_object():
    parts = [mesh(n, "painter.glb#" + n, MODEL) for n in ("Body", "Cap", "Eyes", "Handle")]
    parts.append(mesh("Roller", "painter.glb#Roller", MODEL))
    return {"name": "Painter", "active": False,
            "components": [{"type": "WallRollerGame.CharacterItem", "animator": {"$ref": "Painter/Display"},
                            "display": {"$ref": "Painter/Display"},
                            "characterRenderer": {"$ref": "Painter/Display/Roller"}}],
            "children": [{"name": "Display", "rotation": [-90, 0, 0],
                          "components": [{"type": "engine.Animator",
                                          "controller": {"$asset": "Animations/WallRoller/Painter.controller.json"}}],
                          "children": parts}]}


def house_core(width, height):
    inner = width - 0.1
    return [mesh("Core", "house.glb#Tile", MODEL, (0, height / 2, 0), scale=(inner / 0.96, height / 0.96, inner / 0.1)),
            mesh("Roof", "house.glb#Roof", MODEL, (0, height, 0), scale=(width + 0.5, 1.4 + width * 0.25, width + 0.5))]


def level_scene(paint, layouts, width, height):
    position, pitch = camera_place(width, height)
    walls = [wall_object(face, rows, width, height) for face, rows in enumerate(layouts)]
    house = {"name": "House",
             "components": [{"type": "WallRollerGame.Game", "character": {"$ref": "Painter"},
                             "wallMaterial": {"$asset": PAINTED}, "wallColor": PAINT[paint],
                             "Width": width, "Height": height,
                             "WallParent": [{"$ref": "House/" + w["name"]} for w in walls],
                             "cameraOffset": [0, 10, -10]}],
             "children": walls + house_core(width, height)}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": position, "rotation": [pitch, 0, 0],
              "components": [{"type": "Camera", "orthographic": False, "fieldOfView": FOV,
                              "backgroundColor": "#CDEBFF"}],
              "children": [drawing_area("House")]}
    ground = mesh("Ground", "house.glb#Ground", MODEL, (0, -0.5, 0), scale=(width * 1.6, 1, width * 1.6))
    return {"objects": [camera, house, painter_object(), ground]}


# --- bot input ---

CENTRE = (360, 640)
SWIPE = {"LEFT": (-1, 0), "RIGHT": (1, 0), "UP": (0, 1), "DOWN": (0, -1)}


def bot_input(solutions, height):
    """One quick stroke per swipe, after the painter has stopped; a pause for
    the house's turn after each wall."""
    events, t = [], 1.4
    slide_time = 0.075 * max(height, 6) + 0.25
    for moves in solutions:
        for move in moves:
            dx, dy = SWIPE[move]
            points = [[CENTRE[0] + dx * s, CENTRE[1] + dy * s] for s in (-120, -40, 40, 120, 200)]
            events.append({"t": round(t, 3), "stroke": points, "duration": 0.12})
            t += 0.15 + slide_time
        t += 0.8
    return events


def controllers():
    def pop(length, keys, loop=False):
        return {"length": length, "loop": loop, "tracks": [
            {"path": "", "property": "localScale", "keys": [{"t": k, "v": [v, v, v], "ease": e} for k, v, e in keys]}]}
    write("Animations/WallRoller/Painter.controller.json", {
        "parameters": ["spawn", "start", "end", "finish"], "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": pop(0.1, [(0, 1, "linear"), (0.1, 1, "linear")])},
            {"name": "Spawn", "clip": pop(0.35, [(0, 0, "linear"), (0.25, 1.15, "quadOut"), (0.35, 1, "quadOut")])},
            {"name": "Run", "clip": pop(0.1, [(0, 1, "linear"), (0.1, 0.92, "quadOut")])},
            {"name": "Stop", "clip": pop(0.2, [(0, 0.92, "linear"), (0.1, 1.08, "quadOut"), (0.2, 1, "quadOut")])},
            {"name": "Finish", "clip": pop(0.3, [(0, 1, "linear"), (0.1, 1.2, "quadOut"), (0.3, 0, "quadInOut")])}],
        "transitions": [{"from": "Any", "to": "Spawn", "trigger": "spawn"},
                        {"from": "Any", "to": "Run", "trigger": "start"},
                        {"from": "Any", "to": "Stop", "trigger": "end"},
                        {"from": "Any", "to": "Finish", "trigger": "finish"}]})


def materials():
    # Models carry their palette colours as vertex colours: a white lit
    # material shows them; tiles are tinted by their own materials.
    write(MODEL, {"shader": "Lit/Flat", "properties": {"_Color": "#FFFFFF"}})
    write(TILE, {"shader": "Lit/Flat", "properties": {"_Color": "#FFF4E0"}})
    write(PAINTED, {"shader": "Lit/Flat", "properties": {"_Color": "#4CC38A"}})


def main():
    controllers()
    materials()
    for n, level in enumerate(LEVELS, 1):
        width, height = level["size"]
        walls = [design(width, height, recipe, 1000 * n + face) for face, recipe in enumerate(level["walls"])]
        write("Scenes/WallRoller_%d.json" % n, level_scene(level["paint"], [rows for rows, _ in walls], width, height))
        write("Bots/WallRoller_%d.json" % n, bot_input([moves for _, moves in walls], height))
        print("WallRoller_%d: %dx%d, swipes per wall %s" % (n, width, height, [len(m) for _, m in walls]))
        for rows, _ in walls:
            print("   " + " ".join(rows))


if __name__ == "__main__":
    main()
