#!/usr/bin/env python3
"""Writes the CleanErase levels: the HUD template, the art of each object
(clean picture, dirt layer, sparkles), the scenes and the bot rubs.

    python3 tools/levels/cleanerase.py      # from the repository root

Progress grows by 0.005 per world unit between a rub's start and each drag
event, so a smaller object (shorter reach from the press) takes longer to
clean: the levels shrink the object from 8 to 4 units wide.
"""
import json
import os
import random
from levelkit import write_text, write_json, svg


INK, CREAM, WHITE, ORANGE, GREEN, CORAL = "#2E3A59", "#FFF4E0", "#FFFFFF", "#FF8A3D", "#4CC38A", "#FF5A5F"
VIOLET, YELLOW, SKY, STONE = "#7A5CFF", "#FFB400", "#4DA8FF", "#D9D4C7"
MUD = "#7A5230"
PIXELS_PER_UNIT = 64


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n' + "\n".join("  " + b for b in body) + "\n</svg>\n")


# The objects: a drawing of the clean thing in a w x h picture.
def rug(w, h):
    return [f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="24" fill="{CORAL}" stroke="{INK}" stroke-width="10"/>',
            f'<rect x="40" y="40" width="{w - 80}" height="{h - 80}" rx="12" fill="none" stroke="{YELLOW}" stroke-width="12"/>',
            f'<path d="M{w / 2} 70 L{w - 80} {h / 2} L{w / 2} {h - 70} L80 {h / 2} Z" fill="{VIOLET}" stroke="{INK}" stroke-width="8"/>']


def plate(w, h):
    return [f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 8}" ry="{h / 2 - 8}" fill="{WHITE}" stroke="{INK}" stroke-width="10"/>',
            f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 3}" ry="{h / 3}" fill="none" stroke="{SKY}" stroke-width="10"/>']


def window(w, h):
    return [f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="10" fill="{SKY}" stroke="{INK}" stroke-width="12"/>',
            f'<path d="M{w / 2} 8 L{w / 2} {h - 8} M8 {h / 2} L{w - 8} {h / 2}" stroke="{INK}" stroke-width="12"/>',
            f'<path d="M40 {h / 2 - 30} L{w / 2 - 40} 40" stroke="{WHITE}" stroke-width="14" stroke-linecap="round"/>']


def shoe(w, h):
    return [f'<path d="M20 {h * 0.35} L{w * 0.45} {h * 0.35} Q{w * 0.55} {h * 0.6} {w - 30} {h * 0.62} Q{w - 10} {h * 0.7} {w - 20} {h - 30} '
            f'L20 {h - 30} Z" fill="{ORANGE}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>',
            f'<rect x="14" y="{h - 44}" width="{w - 28}" height="26" rx="10" fill="{WHITE}" stroke="{INK}" stroke-width="8"/>']


def car(w, h):
    return [f'<path d="M20 {h * 0.55} L{w * 0.2} {h * 0.25} L{w * 0.75} {h * 0.25} L{w - 20} {h * 0.55} L{w - 20} {h * 0.8} L20 {h * 0.8} Z" '
            f'fill="{GREEN}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>',
            f'<rect x="{w * 0.25}" y="{h * 0.32}" width="{w * 0.45}" height="{h * 0.2}" rx="8" fill="{SKY}" stroke="{INK}" stroke-width="8"/>',
            f'<circle cx="{w * 0.25}" cy="{h * 0.82}" r="{h * 0.12}" fill="{INK}"/>',
            f'<circle cx="{w * 0.75}" cy="{h * 0.82}" r="{h * 0.12}" fill="{INK}"/>']


# Level, object, size in world units (width, height), seed of the dirt.
LEVELS = [(1, rug, (8.0, 6.0), 11), (2, plate, (7.0, 5.5), 22), (3, window, (6.0, 5.0), 33),
          (4, shoe, (5.0, 4.0), 44), (5, car, (4.2, 3.4), 55)]


def dirt(w, h, seed):
    """Mud blots over the whole object (transparent between them)."""
    rng = random.Random(seed)
    blots = []
    for _ in range(int(w * h / 2500) + 8):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(30, 70)
        blots.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{MUD}" opacity="0.85"/>')
    return [f'<rect x="20" y="20" width="{w - 40}" height="{h - 40}" rx="30" fill="{MUD}" opacity="0.55"/>'] + blots


def sparkles(w, h):
    def star(x, y, s):
        return (f'<path d="M{x} {y - s} Q{x} {y} {x + s} {y} Q{x} {y} {x} {y + s} Q{x} {y} {x - s} {y} Q{x} {y} {x} {y - s} Z" '
                f'fill="{WHITE}" stroke="{YELLOW}" stroke-width="4"/>')
    return [star(w * 0.2, h * 0.2, 30), star(w * 0.8, h * 0.3, 40), star(w * 0.5, h * 0.75, 34), star(w * 0.15, h * 0.8, 22)]


def hud_template():
    def rect(amin, amax, pos, size):
        return {"type": "engine.RectTransform", "anchorMin": amin, "anchorMax": amax, "anchoredPosition": pos,
                "sizeDelta": size, "pivot": [0.5, 0.5]}
    return {"objects": [{
        "name": "CleanEraseHUD",
        "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                       {"type": "engine.Animator", "controller": {"$asset": "Animations/ViewShowHide.controller.json"}},
                       {"type": "ViewFade"},
                       {"type": "CleanEraseGame.HUD", "isFullscreen": False, "progressBar": {"$ref": "CleanEraseHUD/Bar"}}],
        "children": [{"name": "Bar",
                      "components": [rect([0.5, 1], [0.5, 1], [0, -300], [480, 56]),
                                     {"type": "engine.Image", "sprite": {"$asset": "Art/UI/selection.png"}, "color": INK,
                                      "raycastTarget": False},
                                     {"type": "ProgressBar", "maskFill": {"$ref": "CleanEraseHUD/Bar/Fill"}}],
                      "children": [{"name": "Fill",
                                    "components": [rect([0, 0], [1, 1], [0, 0], [-16, -16]),
                                                   {"type": "engine.Image", "sprite": {"$asset": "Art/UI/dim.png"},
                                                    "color": GREEN, "raycastTarget": False, "imageType": "Filled",
                                                    "fillMethod": "Horizontal", "fillAmount": 0}]}]}]}]}


def scene(number, size):
    w, h = size
    art = f"Art/CleanErase/{number}"
    sprite = lambda name, order: {"type": "SpriteRenderer", "sprite": {"$asset": f"{art}_{name}.png"},
                                  "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": order}
    rub_events = (("PointerDown", "OnPointerDown"), ("PointerEnter", "OnPointerEnter"), ("Drag", "OnDrag"),
                  ("PointerUp", "OnPointerExitOrUp"), ("PointerExit", "OnPointerExitOrUp"))
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 8, "backgroundColor": CREAM}]},
        {"name": "Object", "position": [0, -0.8, 0],
         "components": [sprite("clean", 1), {"type": "CleanEraseGame.RugItem"},
                        {"type": "engine.BoxCollider2D", "isTrigger": True, "size": [w, h]},
                        {"type": "engine.EventTrigger", "triggers": [
                            {"eventID": event, "callback": [{"target": {"$ref": "CleanErase"}, "method": method}]}
                            for event, method in rub_events]}],
         "children": [
             {"name": "Dirt", "position": [0, 0, -0.01],
              "components": [sprite("dirt", 2), {"type": "CleanEraseGame.DirtLayer", "brushRadius": 0.55}]},
             {"name": "Sparkles", "active": False, "position": [0, 0, -0.02], "components": [sprite("sparkles", 3)]},
             {"name": "Burst", "active": False, "position": [0, 0, -0.5],
              "components": [{"type": "engine.ParticleSystem", "duration": 0.8, "looping": False, "playOnAwake": False,
                              "startLifetime": 0.8, "startSpeed": 6, "startSize": 0.5, "startColor": YELLOW,
                              "endColor": [1, 1, 1, 0], "endSize": 0.3, "rateOverTime": 0,
                              "bursts": [{"time": 0, "count": 48}], "shape": "Sphere", "shapeRadius": 0.8}]}]},
        {"name": "CleanErase",
         "components": [{"type": "CleanEraseGame.Game", "pSystem": {"$ref": "Object/Burst"},
                         "ruggedObj": {"$ref": "Object/Dirt"}, "resultObj": {"$ref": "Object/Sparkles"},
                         "dirtLayer": {"$ref": "Object/Dirt"}}]},
    ]}


def bot(size):
    """Rubs across the object, left to right and back, inside its touch area,
    each rub a press at the left edge and 4 s of zig-zag, until well past full."""
    w, h = size
    centre_y = 640 - 0.8 * 80
    left, right = 360 - (w / 2 - 0.4) * 80, 360 + (w / 2 - 0.4) * 80
    events, t = [], 1.0
    for rub in range(3):
        points = []
        for k in range(240):
            phase = (k % 40) / 20.0
            x = left + (right - left) * (phase if phase <= 1 else 2 - phase)
            y = centre_y + (h / 2 - 0.5) * 80 * ((k * 7 % 24) / 12.0 - 1)
            points.append([round(x), round(y)])
        events.append({"t": t, "stroke": points, "duration": 4.0})
        t += 4.5
    return "{\"events\": [\n" + ",\n".join("  " + json.dumps(e) for e in events) + "\n]}\n"


def main():
    write_json("Resources/UI/HUD/CleanErase.json", hud_template())
    for number, thing, size, seed in LEVELS:
        w, h = round(size[0] * PIXELS_PER_UNIT), round(size[1] * PIXELS_PER_UNIT)
        write_text(f"Art/CleanErase/{number}_clean.svg", svg(w, h, thing(w, h)))
        write_text(f"Art/CleanErase/{number}_dirt.svg", svg(w, h, dirt(w, h, seed)))
        write_text(f"Art/CleanErase/{number}_sparkles.svg", svg(w, h, sparkles(w, h)))
        write_json(f"Scenes/CleanErase_{number}.json", scene(number, size))
        write_text(f"Bots/CleanErase_{number}.json", bot(size))


if __name__ == "__main__":
    main()
