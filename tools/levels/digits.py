#!/usr/bin/env python3
"""Writes the digit levels: MCGesture_1..5 and LineKnight_1..5 (scenes,
templates, animation controllers, art sources, the result material).

    python3 tools/levels/digits.py            # from the repository root

The bot strokes come afterwards from the built tool, which reads these
scenes:  build/bin/digitbot content MCGesture_1 ... LineKnight_5
"""
import json
import math
import os
from levelkit import write_text, write_json, svg


INK, CREAM, WHITE, ORANGE, GREEN, CORAL = "#2E3A59", "#FFF4E0", "#FFFFFF", "#FF8A3D", "#4CC38A", "#FF5A5F"
VIOLET, YELLOW, SKY, STONE = "#7A5CFF", "#FFB400", "#4DA8FF", "#D9D4C7"


# --- shared art: the digit signs -------------------------------------------------

# Each digit drawn the way the recognizer's first template draws it, in a
# 240 x 240 badge (y down).
DIGIT_PATHS = {
    0: "M120 44 C70 44 62 100 62 120 C62 150 76 196 120 196 C164 196 178 150 178 120 C178 90 168 44 120 44",
    1: "M92 78 L124 44 L124 196",
    2: "M74 84 C78 52 100 42 122 42 C150 42 168 60 168 86 C168 120 110 160 72 196 L172 196",
    3: "M76 62 C100 36 160 38 162 80 C164 108 138 116 112 118 C150 118 172 136 170 160 C166 200 104 210 74 180",
}


def digit_badge(digit):
    return svg(240, 240, "\n".join([
        f'  <circle cx="120" cy="126" r="108" fill="#1D2540" opacity="0.25"/>',
        f'  <circle cx="120" cy="118" r="108" fill="{WHITE}" stroke="{INK}" stroke-width="10"/>',
        f'  <path d="{DIGIT_PATHS[digit]}" fill="none" stroke="{ORANGE}" stroke-width="24" '
        f'stroke-linecap="round" stroke-linejoin="round" transform="translate(0 -2)"/>']))


def write_digit_art():
    for digit in DIGIT_PATHS:
        write_text(f"Art/Digits/{digit}.svg", digit_badge(digit))
    write_text("Art/Digits/unread.svg", svg(200, 200, "\n".join([
        f'  <circle cx="100" cy="106" r="88" fill="#1D2540" opacity="0.25"/>',
        f'  <circle cx="100" cy="98" r="88" fill="{CORAL}" stroke="{INK}" stroke-width="10"/>',
        f'  <path d="M70 76 C70 40 130 40 130 76 C130 104 100 104 100 124" fill="none" stroke="{WHITE}" '
        f'stroke-width="20" stroke-linecap="round"/>',
        f'  <circle cx="100" cy="156" r="12" fill="{WHITE}"/>'])))


# --- MCGesture -------------------------------------------------------------------

# The pictures the quizzes reveal (512 x 512), each the right answer.
PICTURES = {
    "bird": "\n".join([
        f'  <rect width="512" height="512" fill="{SKY}"/>',
        f'  <circle cx="420" cy="90" r="50" fill="{YELLOW}"/>',
        f'  <ellipse cx="250" cy="280" rx="130" ry="96" fill="{CORAL}" stroke="{INK}" stroke-width="12"/>',
        f'  <path d="M190 250 Q250 150 320 250 Z" fill="#C9393E" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>',
        f'  <circle cx="340" cy="230" r="62" fill="{CORAL}" stroke="{INK}" stroke-width="12"/>',
        f'  <circle cx="358" cy="218" r="12" fill="{INK}"/>',
        f'  <path d="M398 234 L452 250 L398 266 Z" fill="{YELLOW}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>',
        f'  <path d="M120 270 L60 230 L80 300 Z" fill="#C9393E" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>',
        f'  <path d="M230 372 L220 430 M280 372 L290 430" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>']),
    "honey": "\n".join([
        f'  <rect width="512" height="512" fill="{CREAM}"/>',
        f'  <path d="M150 180 L362 180 L390 420 Q256 470 122 420 Z" fill="{YELLOW}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>',
        f'  <rect x="140" y="130" width="232" height="56" rx="18" fill="#A0522D" stroke="{INK}" stroke-width="12"/>',
        f'  <rect x="190" y="270" width="132" height="80" rx="14" fill="{WHITE}" stroke="{INK}" stroke-width="10"/>',
        f'  <path d="M222 310 L290 310" stroke="{ORANGE}" stroke-width="14" stroke-linecap="round"/>',
        f'  <ellipse cx="400" cy="110" rx="40" ry="28" fill="{YELLOW}" stroke="{INK}" stroke-width="10"/>',
        f'  <path d="M388 84 L388 136 M410 86 L410 134" stroke="{INK}" stroke-width="10"/>',
        f'  <ellipse cx="396" cy="70" rx="26" ry="16" fill="{WHITE}" stroke="{INK}" stroke-width="8"/>']),
    "spider": "\n".join([
        f'  <rect width="512" height="512" fill="{STONE}"/>',
        f'  <path d="M256 0 L256 150" stroke="{INK}" stroke-width="6"/>',
        *[f'  <path d="M256 280 Q{256 + s * 120} {200 + k * 40} {256 + s * 200} {250 + k * 60}" fill="none" stroke="{INK}" '
          f'stroke-width="14" stroke-linecap="round"/>' for s in (-1, 1) for k in range(4)],
        f'  <ellipse cx="256" cy="300" rx="80" ry="96" fill="{VIOLET}" stroke="{INK}" stroke-width="12"/>',
        f'  <circle cx="256" cy="190" r="52" fill="{VIOLET}" stroke="{INK}" stroke-width="12"/>',
        f'  <circle cx="236" cy="184" r="12" fill="{WHITE}"/>',
        f'  <circle cx="276" cy="184" r="12" fill="{WHITE}"/>']),
    "ice": "\n".join([
        f'  <rect width="512" height="512" fill="#CDEBFF"/>',
        f'  <path d="M140 200 L300 150 L390 220 L390 380 L230 430 L140 360 Z" fill="{WHITE}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>',
        f'  <path d="M140 200 L230 270 L390 220 M230 270 L230 430" fill="none" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>',
        f'  <path d="M170 230 L200 252 M260 300 L280 360" stroke="{SKY}" stroke-width="12" stroke-linecap="round"/>',
        f'  <path d="M90 100 L110 130 M420 90 L400 130 M440 420 L410 400" stroke="{WHITE}" stroke-width="10" stroke-linecap="round"/>']),
    "banana": "\n".join([
        f'  <rect width="512" height="512" fill="{GREEN}"/>',
        f'  <path d="M110 170 Q150 420 410 360 Q430 350 420 330 Q230 360 170 160 Z" fill="{YELLOW}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>',
        f'  <path d="M170 160 L150 120 L130 128 L110 170" fill="#A0522D" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>',
        f'  <path d="M160 220 Q200 330 330 352" fill="none" stroke="#C98A00" stroke-width="8" stroke-linecap="round"/>']),
}

# Level, picture, stored correct gesture (the language files' answer), the
# close-up the picture starts from (offset, scale), and the option layout.
MC_LEVELS = [
    (1, "bird", "ONE", [0.55, 0.3], [0.4, 0.4], "column"),
    (2, "honey", "ZERO", [0.25, 0.35], [0.3, 0.3], "cards"),
    (3, "spider", "TWO", [0.35, 0.12], [0.3, 0.3], "column"),
    (4, "ice", "ONE", [0.45, 0.5], [0.25, 0.25], "cards_top"),
    (5, "banana", "THREE", [0.1, 0.45], [0.2, 0.2], "column"),
]


def rect(anchor_min, anchor_max, position, size, pivot=(0.5, 0.5)):
    return {"type": "engine.RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "anchoredPosition": list(position), "sizeDelta": list(size), "pivot": list(pivot)}


def option_object(slot, position, size, sign_left):
    """One option: a tinted pill frame, the digit badge and the answer label."""
    width, height = size
    badge = height - 16 if sign_left else 140
    label_x = badge + 24 if sign_left else 12
    return {"name": f"Option{slot}",
            "components": [rect((0.5, 0), (0.5, 0), position, size),
                           {"type": "MCGestureGame.OptionItem",
                            "ConfirmBox": {"$ref": f"Options/Option{slot}"},
                            "GestureIcon": {"$ref": f"Options/Option{slot}/Sign"},
                            "optionName": {"$ref": f"Options/Option{slot}/Label"},
                            "Gesture": ["ZERO", "ONE", "TWO"][slot]},
                           {"type": "engine.Image", "sprite": {"$asset": "Art/UI/selection.png"}, "color": WHITE,
                            "raycastTarget": False}],
            "children": [
                {"name": "Sign", "components": [
                    rect((0, 0.5) if sign_left else (0.5, 1), (0, 0.5) if sign_left else (0.5, 1),
                         (8 + badge / 2, 0) if sign_left else (0, -12 - badge / 2), (badge, badge)),
                    {"type": "engine.Image", "raycastTarget": False, "preserveAspect": True}]},
                {"name": "Label", "components": [
                    rect((0, 0), (1, 1), (label_x / 2, 0) if sign_left else (0, -(badge + 12) / 2),
                         (-label_x - 12, -8) if sign_left else (-16, -badge - 24)),
                    {"type": "engine.Text", "text": "", "fontSize": 44, "color": INK,
                     "alignment": "MiddleLeft" if sign_left else "MiddleCenter", "bestFit": True},
                    {"type": "AutoLoadFontUGUI", "fontSize": "MEDIUM_SMALL", "ShouldUpdateFontSize": False}]}]}


def option_layout(layout):
    """(position, size, sign on the left) of the three slots, canvas units from the bottom centre."""
    if layout == "column":
        return [((0, 420 - i * 130), (560, 116), True) for i in range(3)]
    bottom = 180 if layout == "cards" else 860
    return [((-220 + i * 220, bottom), (200, 240), False) for i in range(3)]


def mc_scene(number, picture, correct, offset, scale, layout):
    picture_y = 1.9 if layout != "cards_top" else -2.6
    options = [option_object(slot, *place) for slot, place in enumerate(option_layout(layout))]
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 8, "backgroundColor": CREAM}]},
        {"name": "Picture", "position": [0, picture_y, 0], "scale": [5.6, 5.6, 1],
         "components": [{"type": "MeshFilter", "sharedMesh": {"$asset": "builtin/Quad"}},
                        {"type": "MeshRenderer", "material": {"$asset": "Materials/MCGesture/Result.material.json"},
                         "sortingOrder": 1},
                        {"type": "MCGestureGame.ResultItem", "meshRenderer": {"$ref": "Picture"},
                         "texture": {"$asset": f"Art/MCGesture/{picture}.png"},
                         "startOffset": offset, "startScale": scale}]},
        {"name": "Unread", "position": [2.9, picture_y + 2.1, -0.5], "active": False,
         "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/Digits/unread.png"},
                         "pixelsPerUnit": 110, "sortingOrder": 6}]},
        {"name": "Trail",
         "components": [{"type": "engine.ParticleSystem", "playOnAwake": False, "looping": True, "rateOverTime": 60,
                         "startLifetime": 0.5, "startSpeed": 0.3, "startSize": 0.35, "startColor": ORANGE,
                         "endColor": [1, 0.7, 0, 0], "endSize": 0.25, "shape": "Point"}]},
        {"name": "Options",
         "components": [rect((0, 0), (1, 1), (0, 0), (0, 0)),
                        {"type": "engine.Canvas", "referenceResolution": [720, 1280], "matchWidthOrHeight": 0.5,
                         "sortingOrder": -1}],
         "children": options},
        {"name": "DrawingArea",
         "components": [{"type": "engine.BoxCollider2D", "isTrigger": True, "size": [9, 16]},
                        {"type": "engine.EventTrigger", "triggers": [
                            {"eventID": event, "callback": [{"target": {"$ref": "MCGesture"}, "method": method}]}
                            for event, method in (("PointerDown", "OnPointerDown"), ("Drag", "OnDrag"),
                                                  ("PointerUp", "OnPointerUp"))]}]},
        {"name": "MCGesture",
         "components": [{"type": "MCGestureGame.Game", "correctGesture": correct,
                         "resultItem": {"$ref": "Picture"}, "trailObject": {"$ref": "Trail"},
                         "unreadMark": {"$ref": "Unread"},
                         "items": [{"$ref": f"Options/Option{slot}"} for slot in range(3)],
                         "gestureIcons": [{"$asset": f"Art/Digits/{d}.png"} for d in range(4)]}]},
    ]}


def write_mcgesture():
    for name, body in PICTURES.items():
        write_text(f"Art/MCGesture/{name}.svg", svg(512, 512, body))
    write_json("Materials/MCGesture/Result.material.json",
               {"shader": "Unlit/Texture", "properties": {"_Color": WHITE}})
    for level in MC_LEVELS:
        write_json(f"Scenes/MCGesture_{level[0]}.json", mc_scene(*level))


# --- LineKnight ------------------------------------------------------------------

# The camera looks down at the arena at 60 degrees; sprites that lie on the
# ground turn with their objects, signs are tilted to face the camera.
CAMERA_PITCH = 60
FLAT = [90, 0, 0]
FACING = [CAMERA_PITCH, 0, 0]


def knight_art():
    return svg(240, 240, "\n".join([
        f'  <circle cx="120" cy="126" r="80" fill="#1D2540" opacity="0.25"/>',
        f'  <path d="M112 10 L128 10 L128 90 L112 90 Z" fill="{STONE}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>',
        f'  <path d="M88 88 L152 88" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>',
        f'  <circle cx="120" cy="140" r="72" fill="{SKY}" stroke="{INK}" stroke-width="10"/>',
        f'  <circle cx="120" cy="134" r="44" fill="{STONE}" stroke="{INK}" stroke-width="10"/>',
        f'  <path d="M96 126 L144 126" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>',
        f'  <path d="M120 90 L120 60" stroke="{CORAL}" stroke-width="14" stroke-linecap="round"/>']))


def enemy_art():
    return svg(200, 200, "\n".join([
        f'  <circle cx="100" cy="108" r="78" fill="#1D2540" opacity="0.25"/>',
        f'  <circle cx="100" cy="100" r="74" fill="{GREEN}" stroke="{INK}" stroke-width="10"/>',
        f'  <path d="M60 40 L74 8 L90 34 M110 34 L126 8 L140 40" fill="{GREEN}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>',
        f'  <circle cx="78" cy="64" r="12" fill="{WHITE}" stroke="{INK}" stroke-width="6"/>',
        f'  <circle cx="122" cy="64" r="12" fill="{WHITE}" stroke="{INK}" stroke-width="6"/>',
        f'  <path d="M72 120 Q100 140 128 120" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>']))


def weapon_art():
    return svg(80, 240, "\n".join([
        f'  <path d="M40 8 L56 40 L56 170 L24 170 L24 40 Z" fill="{WHITE}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>',
        f'  <path d="M8 176 L72 176" stroke="{YELLOW}" stroke-width="16" stroke-linecap="round"/>',
        f'  <path d="M40 184 L40 230" stroke="#A0522D" stroke-width="16" stroke-linecap="round"/>']))


def arena_art():
    return svg(512, 512, "\n".join([
        f'  <circle cx="256" cy="256" r="250" fill="#BFE3A8" stroke="{INK}" stroke-width="8"/>',
        f'  <circle cx="256" cy="256" r="200" fill="none" stroke="{WHITE}" stroke-width="6" stroke-dasharray="18 14"/>',
        f'  <circle cx="256" cy="256" r="60" fill="#A6D28C" stroke="{INK}" stroke-width="6"/>']))


def knight_controller():
    def bounce(name, height, length):
        return {"name": name, "clip": {"length": length, "tracks": [
            {"path": "Body", "property": "localPosition",
             "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": length / 2, "v": [0, height, 0], "ease": "quadOut"},
                      {"t": length, "v": [0, 0, 0], "ease": "quadInOut"}]}]}}
    return {"parameters": ["action", "win"], "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": {"length": 1.0, "loop": True, "tracks": [
                {"path": "Body", "property": "localScale",
                 "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.5, "v": [1.05, 1.05, 1], "ease": "sineInOut"},
                          {"t": 1.0, "v": [1, 1, 1], "ease": "sineInOut"}]}]}},
                       bounce("Action", 0.6, 0.3),
                       {"name": "Win", "clip": {"length": 0.6, "loop": True, "tracks": [
                           {"path": "Body", "property": "localPosition",
                            "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.3, "v": [0, 1.2, 0], "ease": "quadOut"},
                                     {"t": 0.6, "v": [0, 0, 0], "ease": "quadInOut"}]}]}}],
            "transitions": [{"from": "Any", "to": "Action", "trigger": "action"},
                            {"from": "Any", "to": "Win", "trigger": "win"},
                            {"from": "Action", "to": "Idle", "atEnd": True}]}


def enemy_controller():
    return {"parameters": ["win"], "defaultState": "Walk",
            "states": [{"name": "Walk", "clip": {"length": 0.5, "loop": True, "tracks": [
                {"path": "Display/Body", "property": "localEulerAngles",
                 "keys": [{"t": 0, "v": [90, 0, -8]}, {"t": 0.25, "v": [90, 0, 8], "ease": "sineInOut"},
                          {"t": 0.5, "v": [90, 0, -8], "ease": "sineInOut"}]}]}},
                       {"name": "Cheer", "clip": {"length": 0.5, "loop": True, "tracks": [
                           {"path": "Display/Body", "property": "localPosition",
                            "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.25, "v": [0, 1, 0], "ease": "quadOut"},
                                     {"t": 0.5, "v": [0, 0, 0], "ease": "quadInOut"}]}]}}],
            "transitions": [{"from": "Any", "to": "Cheer", "trigger": "win"}]}


def enemy_object(index, speed):
    return {"name": f"Enemy{index}", "active": False,
            "components": [{"type": "LineKnightGame.ObstacleItem", "Speed": speed,
                            "animator": {"$ref": f"Arena/Enemies/Enemy{index}"},
                            "gestureRenderer": {"$ref": f"Arena/Enemies/Enemy{index}/Sign"},
                            "display": {"$ref": f"Arena/Enemies/Enemy{index}/Display"}},
                           {"type": "engine.Animator", "controller": {"$asset": "Animations/LineKnight/Enemy.controller.json"}}],
            "children": [
                {"name": "Display", "children": [
                    {"name": "Body", "rotation": FLAT, "position": [0, 0.05, 0],
                     "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/LineKnight/enemy.png"},
                                     "pixelsPerUnit": 110, "sortingOrder": 3}]}]},
                {"name": "Sign", "position": [0, 1.9, 0.3], "rotation": FACING,
                 "components": [{"type": "SpriteRenderer", "pixelsPerUnit": 190, "sortingOrder": 5}]}]}


# Level, enemies (their speeds in spawn order), spawnTime, numSpawn, Radius, randomSeed.
KNIGHT_LEVELS = [
    (1, [0.9] * 3, 1.5, 1, 8, 11),
    (2, [1.0] * 5, 1.2, 1, 8, 23),
    (3, [1.1] * 7, 1.0, 1, 8, 35),
    (4, [1.2] * 8, 1.8, 2, 9, 47),
    (5, [1.2, 1.2, 1.5, 1.2, 1.5, 1.2, 1.6, 1.3, 1.6, 1.3], 1.7, 2, 9, 59),
]


def knight_scene(number, speeds, spawn_time, num_spawn, radius, seed):
    distance = 30
    pitch = math.radians(CAMERA_PITCH)
    camera = [0, round(distance * math.sin(pitch), 3), round(-distance * math.cos(pitch) + 3.5, 3)]
    touch_zone = [0, round(camera[1] - 10 * math.sin(pitch), 3), round(camera[2] + 10 * math.cos(pitch), 3)]
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": camera, "rotation": [CAMERA_PITCH, 0, 0],
         "components": [{"type": "Camera", "orthographic": False, "fieldOfView": 60, "nearClipPlane": 0.3,
                         "farClipPlane": 100, "backgroundColor": "#6FB56A"}]},
        {"name": "Arena",
         "children": [
             {"name": "Floor", "rotation": FLAT,
              "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/LineKnight/arena.png"},
                              "pixelsPerUnit": 512 / (2 * radius + 3)}]},
             {"name": "Knight",
              "children": [{"name": "Bob",
                            "components": [{"type": "engine.Animator",
                                            "controller": {"$asset": "Animations/LineKnight/Knight.controller.json"}}],
                            "children": [{"name": "Body", "children": [
                                {"name": "Sprite", "rotation": FLAT, "position": [0, 0.1, 0],
                                 "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/LineKnight/knight.png"},
                                                 "pixelsPerUnit": 90, "sortingOrder": 4}]}]}]}]},
             {"name": "Enemies", "children": [enemy_object(i, s) for i, s in enumerate(speeds)]}]},
        {"name": "Trail",
         "components": [{"type": "engine.ParticleSystem", "playOnAwake": False, "looping": True, "rateOverTime": 60,
                         "startLifetime": 0.5, "startSpeed": 0.3, "startSize": 0.6, "startColor": ORANGE,
                         "endColor": [1, 0.7, 0, 0], "endSize": 0.4, "shape": "Point"}]},
        # The drawing plane faces the camera, so strokes keep the shape
        # they have on screen (on the ground the far half would stretch).
        {"name": "TouchZone", "rotation": FACING, "position": touch_zone,
         "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [20, 30, 0.1]},
                        {"type": "engine.EventTrigger", "triggers": [
                            {"eventID": event, "callback": [{"target": {"$ref": "LineKnight"}, "method": method}]}
                            for event, method in (("PointerDown", "OnPointerDown"), ("Drag", "OnDrag"),
                                                  ("PointerUp", "OnPointerUp"))]}]},
        {"name": "LineKnight",
         "components": [{"type": "LineKnightGame.Game", "bobAnimator": {"$ref": "Arena/Knight/Bob"},
                         "ObstaclesParent": {"$ref": "Arena/Enemies"}, "spawnTime": spawn_time,
                         "numSpawn": num_spawn, "Radius": radius, "randomSeed": seed,
                         "gestureSprites": [{"$asset": "Art/Digits/0.png"}, {"$asset": "Art/Digits/1.png"}],
                         "TouchZone": {"$ref": "TouchZone"}, "trailObject": {"$ref": "Trail"},
                         "FXTemplate": {"$asset": "LineKnight/Burst"},
                         "WeaponTemplate": {"$asset": "LineKnight/Weapon"}}]},
    ]}


def write_lineknight():
    write_text("Art/LineKnight/knight.svg", knight_art())
    write_text("Art/LineKnight/enemy.svg", enemy_art())
    write_text("Art/LineKnight/weapon.svg", weapon_art())
    write_text("Art/LineKnight/arena.svg", arena_art())
    write_json("Animations/LineKnight/Knight.controller.json", knight_controller())
    write_json("Animations/LineKnight/Enemy.controller.json", enemy_controller())
    write_json("Resources/LineKnight/Weapon.json", {"objects": [
        {"name": "Weapon", "position": [0, 0.6, 0],
         "components": [{"type": "LineKnightGame.WeaponItem", "display": {"$ref": "Weapon/Display"}}],
         "children": [{"name": "Display", "children": [
             {"name": "Blade", "rotation": FLAT,
              "components": [{"type": "SpriteRenderer", "sprite": {"$asset": "Art/LineKnight/weapon.png"},
                              "pixelsPerUnit": 120, "sortingOrder": 6}]}]}]}]})
    write_json("Resources/LineKnight/Burst.json", {"objects": [
        {"name": "Burst",
         "components": [{"type": "engine.ParticleSystem", "duration": 0.6, "looping": False, "playOnAwake": False,
                         "startLifetime": 0.6, "startSpeed": 7, "startSize": 0.6, "startColor": YELLOW,
                         "endColor": [1, 0.35, 0.37, 0], "endSize": 0.4, "gravityModifier": 0.4, "rateOverTime": 0,
                         "bursts": [{"time": 0, "count": 40}], "shape": "Sphere", "shapeRadius": 0.4},
                        {"type": "ParticleSystemLifeCheck"}]}]})
    for level in KNIGHT_LEVELS:
        write_json(f"Scenes/LineKnight_{level[0]}.json", knight_scene(*level))


if __name__ == "__main__":
    write_digit_art()
    write_mcgesture()
    write_lineknight()
