#!/usr/bin/env python3
"""Writes the play loop's content: the start-up scene, the LegSpin levels, the
view and HUD templates, their animator controllers and materials. Run from
the repository root: tools/playcontent/make_content.py
The output is committed; edit this script, not the JSON it writes."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "engine.RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def stretch():
    return rect((0, 0), (1, 1))


def stretch_inset(x, y):
    """Fills the parent less `x` units left and right and `y` top and bottom."""
    return rect((0, 0), (1, 1), (0, 0), (-2 * x, -2 * y))


def text(value, size, color="#FFFFFF"):
    return {"type": "engine.Text", "text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter"}


def image(color, raycast=True):
    return {"type": "engine.Image", "color": color, "raycastTarget": raycast}


def button(path, target, component, method, interactable=True):
    return {"type": "engine.Button", "targetGraphic": {"$ref": path}, "interactable": interactable,
            "onClick": [{"target": {"$ref": target}, "component": component, "method": method}]}


# --- animator controllers ---

def scale_clip(length, keys, event=None, loop=False):
    clip = {"length": length, "loop": loop,
            "tracks": [{"path": "", "property": "localScale",
                        "keys": [{"t": t, "v": [v, v, 1], "ease": e} for t, v, e in keys]}]}
    if event:
        clip["events"] = [{"t": length, "method": event}]
    return clip


def controllers():
    pop = [(0, 0, "linear"), (0.35, 1.2, "quadOut"), (0.5, 1, "quadOut"), (1.2, 1, "linear")]
    write("Play/Animations/ResultIcon.controller.json", {
        "parameters": ["Win", "Lose"], "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": scale_clip(0.1, [(0, 0, "linear"), (0.1, 0, "linear")])},
                   {"name": "Win", "clip": scale_clip(1.2, pop, "FinishPlayAnimation")},
                   {"name": "Lose", "clip": scale_clip(1.2, pop, "FinishPlayAnimation")}],
        "transitions": [{"from": "Any", "to": "Win", "trigger": "Win"},
                        {"from": "Any", "to": "Lose", "trigger": "Lose"},
                        {"from": "Win", "to": "Idle", "atEnd": True},
                        {"from": "Lose", "to": "Idle", "atEnd": True}]})
    write("Play/Animations/Bubble.controller.json", {
        "parameters": ["show", "hide"], "defaultState": "Hidden",
        "states": [{"name": "Hidden", "clip": scale_clip(0.1, [(0, 0, "linear"), (0.1, 0, "linear")])},
                   {"name": "Shown", "clip": scale_clip(0.25, [(0, 0, "linear"), (0.25, 1, "quadOut")])}],
        "transitions": [{"from": "Any", "to": "Shown", "trigger": "show"},
                        {"from": "Any", "to": "Hidden", "trigger": "hide"}]})
    write("Play/Animations/Climber.controller.json", {
        "parameters": ["win"], "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": scale_clip(0.1, [(0, 1, "linear"), (0.1, 1, "linear")])},
                   {"name": "Win", "clip": scale_clip(0.6, [(0, 1, "linear"), (0.3, 1.4, "quadOut"), (0.6, 1, "quadOut")])}],
        "transitions": [{"from": "Any", "to": "Win", "trigger": "win"}]})


def materials():
    for name, shader, color in [("Ground", "Unlit/Color", "#5B7F3A"), ("GroundTop", "Unlit/Color", "#8CC152"),
                                ("Legs", "Lit/Simple", "#FF7A3D"), ("Body", "Unlit/Color", "#3D5AFE"),
                                ("Eye", "Unlit/Color", "#FFFFFF"), ("Finish", "Unlit/Color", "#FFD54F"),
                                ("Track", "Unlit/Color", "#D9D4C7"), ("Marker", "Unlit/Color", "#FF5A5F"),
                                ("Hand", "Unlit/Color", "#FFFFFF"), ("Rope", "Unlit/Color", "#A1887F"),
                                ("CrossPromo", "UI/Image", "#FFFFFF")]:
        write(f"Play/Materials/{name}.material.json", {"shader": shader, "properties": {"_Color": color}})


# --- templates ---

def view_fade():
    """The shared show and hide animation: the view's root fades in on "Show"
    and out on "Hide" and reports each end to the view. The root must carry
    no graphic of its own."""
    return [{"type": "engine.Animator", "controller": {"$asset": "Animations/ViewShowHide.controller.json"}},
            {"type": "ViewFade"}]


def result_icon(name):
    return {"name": name, "active": False,
            "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 120), (260, 260)), image("#4CC38A", False),
                           {"type": "engine.Animator", "controller": {"$asset": "Play/Animations/ResultIcon.controller.json"}},
                           {"type": "ResultIcon"}],
            "children": [{"name": "Mark", "components": [stretch(), text("!", 160)]}]}


def game_view():
    write("Resources/UI/Views/GameView.json", {"objects": [{
        "name": "GameView",
        "components": [stretch(), *view_fade(), {"type": "GameView", "isFullscreen": True,
                                   "levelTitle": {"$ref": "GameView/Title/Label"},
                                   "resultIcon": {"$ref": "GameView/ResultIcon"},
                                   "dialogAnimator": {"$ref": "GameView/Dialog"},
                                   "dialogContent": {"$ref": "GameView/Dialog/Content"},
                                   "ResetButton": {"$ref": "GameView/Retry"},
                                   "SkipButton": {"$ref": "GameView/Skip"}}],
        "children": [
            {"name": "Title", "components": [rect((0.5, 1), (0.5, 1), (0, -70), (360, 90)), image("#2E3A59"),
                                             button("GameView/Title", "GameView", "GameView", "OnTitleClicked")],
             "children": [{"name": "Label", "components": [stretch(), text("LEVEL 1", 48)]}]},
            {"name": "Retry", "components": [rect((0, 1), (0, 1), (80, -70), (110, 90)), image("#FF8A3D"),
                                             button("GameView/Retry", "GameView", "GameView", "RefreshLevel")],
             "children": [{"name": "Label", "components": [stretch(), text("↻", 56)]}]},
            {"name": "Skip", "components": [rect((1, 1), (1, 1), (-80, -70), (110, 90)), image("#7A5CFF"),
                                            button("GameView/Skip", "GameView", "GameView", "NextLevel", False)],
             "children": [{"name": "Label", "components": [stretch(), text("»", 56)]}]},
            {"name": "Dialog", "scale": [0, 0, 1],
             "components": [rect((0.5, 1), (0.5, 1), (0, -190), (620, 100)), image("#FFFFFFDD", False),
                            {"type": "engine.Animator", "controller": {"$asset": "Play/Animations/Bubble.controller.json"}}],
             "children": [{"name": "Content", "components": [stretch(), text("", 36, "#2E3A59")]}]},
            result_icon("ResultIcon")]}]})


def sprite(asset, color="#FFFFFF", raycast=True):
    return {"type": "engine.Image", "color": color, "sprite": {"$asset": asset}, "raycastTarget": raycast}


def label(path, size_class, color, string_id=None):
    """A label in the current language's font and size class, wrapped and
    shrunk to fit its box; with a text id it also shows that text."""
    components = [{"type": "engine.Text", "text": string_id or "", "fontSize": 50, "color": color,
                   "alignment": "MiddleCenter", "wrap": True, "bestFit": True},
                  {"type": "AutoLoadFontUGUI", "UpdateText": {"$ref": path}, "fontSize": size_class}]
    if string_id:
        components.append({"type": "AutoLoadLocalizationUGUI", "String_ID": string_id, "UpdateText": {"$ref": path}})
    return components


def result_view():
    write("Resources/UI/Views/ResultView.json", {"objects": [{
        "name": "ResultView",
        "components": [stretch(), *view_fade(),
                       {"type": "ResultView", "isFullscreen": True,
                        "endContent": {"$ref": "ResultView/EndBubble/Content"},
                        "congrateContent": {"$ref": "ResultView/Congrats"},
                        "endTextDialog": {"$ref": "ResultView/EndBubble"},
                        "nextButton": {"$ref": "ResultView/Next"},
                        "crossPromoButton": {"$ref": "ResultView/CrossPromo"}}],
        "children": [
            {"name": "Backdrop", "components": [stretch(), sprite("Art/UI/dim.png", "#2E3A59E6")]},
            {"name": "Badge", "components": [rect((0.5, 0.75), (0.5, 0.75), (0, 0), (256, 256)),
                                             sprite("Art/Icons/win.png", raycast=False)]},
            {"name": "Congrats", "components": [rect((0, 0.55), (1, 0.65), (0, 0), (-80, 0)),
                                                *label("ResultView/Congrats", "LARGE", "#FFB400")]},
            {"name": "EndBubble", "scale": [0, 0, 1],
             "components": [rect((0.5, 0.45), (0.5, 0.45), (0, 0), (640, 180)),
                            sprite("Art/UI/panel_wide.png", raycast=False),
                            {"type": "engine.Animator", "controller": {"$asset": "Play/Animations/Bubble.controller.json"}}],
             "children": [{"name": "Content", "components": [stretch_inset(48, 32),
                                                             *label("ResultView/EndBubble/Content", "MEDIUM_SMALL", "#2E3A59")]}]},
            {"name": "Next", "components": [rect((0.5, 0), (0.5, 0), (0, 220), (320, 112)), sprite("Art/UI/button_green.png"),
                                            button("ResultView/Next", "ResultView", "ResultView", "OnNextClicked", False)],
             "children": [{"name": "Label", "components": [stretch_inset(40, 16),
                                                           *label("ResultView/Next/Label", "MEDIUM", "#FFFFFF", "UI_NEXT")]}]},
            {"name": "Settings", "components": [rect((1, 1), (1, 1), (-80, -80), (112, 112)), sprite("Art/UI/round.png", "#7A5CFF"),
                                                button("ResultView/Settings", "ResultView", "ResultView", "OnSettingPressed")],
             "children": [{"name": "Icon", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (80, 80)),
                                                          sprite("Art/Icons/settings.png", raycast=False)]}]},
            cross_promo_button("ResultView", rect((0, 1), (0, 1), (100, -120), (150, 190)))]}]})


def cross_promo_button(root, placement):
    """The cross-promotion button of a screen: the campaign's animated
    picture (on its own material, for its frame) over the game's name; a tap
    opens the campaign. `root` is the screen's object path, `placement` its
    RectTransform."""
    path = root + "/CrossPromo"
    return {"name": "CrossPromo", "active": False,
            "components": [placement,
                           button(path + "/Picture", path, "Lumetta.SDK.CrossPromoButton", "OnClick"),
                           {"type": "Lumetta.SDK.CrossPromoButton", "GameName": {"$ref": path + "/Name"},
                            "image": {"$ref": path + "/Picture"}, "normalPanel": {"$ref": path + "/Picture"}}],
            "children": [
                {"name": "Picture", "components": [rect((0, 1), (1, 1), (0, -70), (0, 140)),
                                                   {"type": "engine.RawImage", "color": "#FFFFFF",
                                                    "material": {"$asset": "Play/Materials/CrossPromo.material.json"}}]},
                {"name": "Name", "components": [rect((0, 0), (1, 0), (0, 20), (40, 40)), text("", 24, "#FFFFFF")]}]}


def add_cross_promo(view_file, root, placement):
    """Puts the cross-promotion button into a hand-made screen template and
    names it as the screen's crossPromoButton; running again replaces it."""
    full = os.path.join(ROOT, view_file)
    with open(full) as f:
        data = json.load(f)
    view = data["objects"][0]
    view["children"] = [c for c in view["children"] if c["name"] != "CrossPromo"]
    view["children"].append(cross_promo_button(root, placement))
    for component in view["components"]:
        if component["type"] == root:
            component["crossPromoButton"] = {"$ref": root + "/CrossPromo"}
    write(view_file, data)


def screens_cross_promo():
    add_cross_promo("Resources/UI/Views/SettingView.json", "SettingView", rect((0.5, 0), (0.5, 0), (0, 110), (150, 190)))
    add_cross_promo("Resources/UI/Views/UpdateView.json", "UpdateView", rect((0.5, 0), (0.5, 0), (0, 150), (150, 190)))


def general_hud():
    write("Resources/UI/HUD/General.json", {"objects": [{
        "name": "GeneralHUD",
        "components": [stretch(), *view_fade(), {"type": "GeneralHUD", "isFullscreen": False,
                                   "target": {"$ref": "GeneralHUD/Target"},
                                   "resultIcon": {"$ref": "GeneralHUD/ResultIcon"},
                                   "hintText": {"$ref": "GeneralHUD/Hint"}}],
        "children": [
            {"name": "Target", "scale": [0, 0, 1],
             "components": [rect((0.5, 1), (0.5, 1), (0, -300), (200, 80)), image("#2E3A59", False),
                            {"type": "engine.Animator", "controller": {"$asset": "Play/Animations/Bubble.controller.json"}},
                            {"type": "TargetUpdater", "content": {"$ref": "GeneralHUD/Target/Label"},
                             "animator": {"$ref": "GeneralHUD/Target"}}],
             "children": [{"name": "Label", "components": [stretch(), text("0/4", 40)]}]},
            {"name": "Hint", "active": False, "components": [rect((0, 0), (1, 0), (0, 160), (-80, 80)), text("", 36, "#2E3A59")]},
            result_icon("ResultIcon")]}]})


def console_view():
    """The developer console: a dark panel over the top of the screen with the
    log lines and the text field, on a canvas of its own above every view."""
    write("Resources/UI/Views/Console.json", {"objects": [{
        "name": "ConsoleView",
        "components": [{"type": "engine.Canvas", "referenceResolution": [720, 1280], "matchWidthOrHeight": 0,
                        "sortingOrder": 100},
                       {"type": "engine.RectTransform"},
                       {"type": "engine.ConsoleView", "panel": {"$ref": "ConsoleView/Panel"},
                        "logText": {"$ref": "ConsoleView/Panel/Log"},
                        "inputText": {"$ref": "ConsoleView/Panel/Input/Label"}}],
        "children": [{"name": "Panel", "active": False,
                      "components": [rect((0, 0.55), (1, 1)), image("#101522F5")],
                      "children": [
                          {"name": "Log", "components": [rect((0, 0), (1, 1), (0, 30), (-40, -100)),
                                                         {**text("", 26, "#D8F5D0"), "alignment": "LowerLeft"}]},
                          {"name": "Input", "components": [rect((0, 0), (1, 0), (0, 36), (-40, 56)),
                                                           image("#2E3A59", False)],
                           "children": [{"name": "Label", "components": [
                               rect((0, 0), (1, 1), (0, 0), (-20, 0)),
                               {**text("> _", 30, "#FFFFFF"), "alignment": "MiddleLeft"}]}]}]}]}]})


def capsule():
    write("Resources/LegSpin/LegCapsule.json", {"objects": [{
        "name": "LegCapsule", "layer": "Character",
        "components": [{"type": "engine.CapsuleCollider", "direction": 0, "radius": 0.05, "height": 1}]}]})


# --- scenes ---

def boot_scene():
    layers = [{"name": n, "components": [stretch()]} for n in ("Background", "Foreground", "Overlay")]
    write("Scenes/Boot.json", {"objects": [
        {"name": "Boot Camera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 6.4, "depth": -1,
                         "backgroundColor": "#FFF4E0"}]},
        {"name": "Boot", "components": [{"type": "Lumetta.BootExt", "gameInfo": {"$asset": "Config/GameInfo.json"}}]},
        {"name": "UIManager", "components": [{"type": "UIManager", "LayerTransforms": [
            {"$ref": "Canvas/Background"}, {"$ref": "Canvas/Foreground"}, {"$ref": "Canvas/Overlay"}]}]},
        {"name": "MaxMediation", "components": [{"type": "MaxMediation"}]},
        # Stand-in keys: the audio-ad stand-in runs with any non-empty key.
        {"name": "PlayOnManager", "components": [{"type": "PlayOnManager",
                                                  "YOUR_ANDROID_APP_KEY": "drawgame-android-audio-ads",
                                                  "YOUR_IOS_APP_KEY": "drawgame-ios-audio-ads",
                                                  "IOS_APPSTORE_ID": "1000000001"}]},
        {"name": "CrossPromo", "components": [{"type": "Lumetta.SDK.CrossPromo"}]},
        {"name": "FireBaseMgr", "components": [{"type": "FireBaseMgr"}]},
        {"name": "Localization", "components": [{"type": "Localization",
                                                  "languageData": {"$asset": "Localizations/LanguageData.json"}}]},
        {"name": "EventListener", "components": [{"type": "EventListener"}]},
        {"name": "NewVersionChecker", "components": [{"type": "Lumetta.SDK.NewVersionChecker"}]},
        {"name": "SoundSystem", "template": "Sound/SoundSystem"},
        {"name": "Canvas", "components": [{"type": "engine.Canvas", "referenceResolution": [720, 1280],
                                           "matchWidthOrHeight": 0}, {"type": "engine.RectTransform"}],
         "children": layers}]})


def quad(name, material, pos, size, angle=0, layer=None, collider=True, trigger=False, z=0.0):
    obj = {"name": name, "position": [pos[0], pos[1], z], "rotation": [0, 0, angle], "scale": [size[0], size[1], 1],
           "components": [{"type": "MeshFilter", "sharedMesh": {"$asset": "builtin/Quad"}},
                          {"type": "MeshRenderer", "material": {"$asset": f"Play/Materials/{material}.material.json"}}]}
    if layer:
        obj["layer"] = layer
    if collider:
        obj["components"].append({"type": "engine.BoxCollider", "isTrigger": trigger})
    return obj


def terrain(pieces):
    """pieces: (kind, x, y, w, h[, angle]) boxes of the "Collider" layer; y is the top edge."""
    objs = []
    for i, p in enumerate(pieces):
        kind, x, top, w, h = p[:5]
        angle = p[5] if len(p) > 5 else 0
        # A rotated box is placed by its centre; the top edge rises by the angle.
        cx, cy = x + w / 2, top - h / 2
        if angle:
            rad = math.radians(angle)
            cx, cy = x + (w / 2) * math.cos(rad) + (h / 2) * math.sin(rad), top + (w / 2) * math.sin(rad) - (h / 2) * math.cos(rad)
        objs.append(quad(f"{kind}_{i}", "Ground", (cx, cy), (w, h), angle, layer="Collider"))
    return objs


def dead_zone(pieces):
    """An unseen trigger floor of the "DeadZone" layer below the whole course:
    the climber that drops into a gap or off either end lands in it and the
    level is lost. It lies well below the terrain (whose boxes reach 3 down)
    so that legs dipping into a gap while stepping over it stay clear, and it
    is 4 thick so that a fast fall cannot pass through it in one step."""
    left = min(p[1] for p in pieces) - 6
    right = max(p[1] + p[3] for p in pieces) + 6
    top, depth = -4.5, 4
    return {"name": "DeadZone", "layer": "DeadZone", "position": [(left + right) / 2, top - depth / 2, 0],
            "scale": [right - left, depth, 4],
            "components": [{"type": "engine.BoxCollider", "isTrigger": True},
                           {"type": "DeadZone", "game": {"$ref": "Game"}}]}


def legspin_level(n, pieces, finish_x, finish_top, rotation_speed, tutorial=False):
    hub_y = 2.0
    drawing = {"name": "DrawingArea", "layer": "Ignore Raycast", "position": [0, 0, 1], "scale": [40, 40, 0.1],
               "components": [{"type": "engine.BoxCollider", "isTrigger": True},
                              {"type": "engine.EventTrigger", "triggers": [
                                  {"eventID": ev, "callback": [{"target": {"$ref": "Game"}, "component": "LegSpinGame.Game", "method": m}]}
                                  for ev, m in [("PointerDown", "OnPointerDown"), ("PointerEnter", "OnPointerEnter"),
                                                ("PointerExit", "OnPointerExit"), ("Drag", "OnPointerDrag"),
                                                ("PointerUp", "OnPointerUp")]]}]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [2, 2.5, -10],
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 6.4,
                              "backgroundColor": "#CDEBFF"},
                             {"type": "LegSpinGame.CameraFollow", "target": {"$ref": "Climber/Hub"}, "offset": [2, 1, 0]}],
              "children": [drawing]}
    leg = lambda name, angle: {"name": name, "rotation": [0, 0, angle],
                               "components": [{"type": "MeshFilter"},
                                              {"type": "MeshRenderer", "material": {"$asset": "Play/Materials/Legs.material.json"}}]}
    climber = {"name": "Climber", "position": [0, hub_y, 0],
               "components": [{"type": "LegSpinGame.Character", "animator": {"$ref": "Climber/Hub/Body"},
                               "leftLeg": {"$ref": "Climber/Hub/LeftLeg"}, "rightLeg": {"$ref": "Climber/Hub/RightLeg"},
                               "legs": {"$ref": "Climber/Hub"}, "rotationSpeed": rotation_speed, "legSize": 0.45,
                               "colliderTemplate": {"$asset": "LegSpin/LegCapsule"}}],
               "children": [{"name": "Hub", "layer": "Character",
                             "components": [{"type": "engine.Rigidbody", "mass": 1, "angularDrag": 0.05, "isKinematic": True,
                                             "constraints": 56},
                                            {"type": "engine.SphereCollider", "radius": 0.2},
                                            {"type": "LegSpinGame.Legs"}],
                             "children": [{"name": "Body", "position": [0, 0, -0.2], "scale": [0.8, 0.8, 1],
                                           "components": [{"type": "MeshFilter", "sharedMesh": {"$asset": "builtin/Quad"}},
                                                          {"type": "MeshRenderer", "material": {"$asset": "Play/Materials/Body.material.json"}},
                                                          {"type": "engine.Animator", "controller": {"$asset": "Play/Animations/Climber.controller.json"}}],
                                           "children": [{"name": "Eye", "position": [0.18, 0.15, -0.01], "scale": [0.22, 0.22, 1],
                                                         "components": [{"type": "MeshFilter", "sharedMesh": {"$asset": "builtin/Quad"}},
                                                                        {"type": "MeshRenderer", "material": {"$asset": "Play/Materials/Eye.material.json"}}]}]},
                                          leg("LeftLeg", 0), leg("RightLeg", 180)]}]}
    finish = quad("Finish", "Finish", (finish_x, finish_top + 2), (0.6, 4), layer="EndPoint", trigger=True, z=0)
    track = quad("Track", "Track", (finish_x / 2, -1.2), (finish_x, 0.25), collider=False, z=-0.3)
    marker = quad("Marker", "Marker", (0, -1.2), (0.35, 0.5), collider=False, z=-0.4)
    game = {"name": "Game",
            "components": [{"type": "LegSpinGame.Game", "progressBar": {"$ref": "Game"},
                            "lineRenderer": {"$ref": "Game/Preview"}, "character": {"$ref": "Climber"},
                            "winPoint": {"$ref": "Finish"}, "tutorial": {"$ref": "Tutorial"} if tutorial else None},
                           {"type": "ProgressBarHorizontal", "maskMover": {"$ref": "Marker"}, "maxDistance": finish_x}],
            "children": [{"name": "Preview", "components": [{"type": "LineRenderer", "useWorldSpace": False,
                                                             "startWidth": 0.12, "endWidth": 0.12,
                                                             "startColor": "#2E3A59", "endColor": "#2E3A59"}]}]}
    objects = [camera, game, climber, finish, track, marker, dead_zone(pieces)] + terrain(pieces)
    if tutorial:
        path = [[-1.2, 4.2, -0.5], [-0.2, 3.2, -0.5], [1.2, 3.6, -0.5]]
        objects.append({"name": "Tutorial",
                        "components": [{"type": "HandTutorialPath", "displayTransform": {"$ref": "Tutorial/Hand"},
                                        "handDisplay": {"$ref": "Tutorial/Hand"}, "pointsRoot": {"$ref": "Tutorial/Path"}}],
                        "children": [{"name": "Hand", "position": path[0], "scale": [0.5, 0.5, 1],
                                      # The fingertip (the sprite's pivot) follows the path.
                                      "components": [{"type": "SpriteRenderer", "color": "#FFFFFF",
                                                      "sprite": {"$asset": "Art/Tutorial/hand.png"},
                                                      "pixelsPerUnit": 64, "pivot": [0.42, 0.97],
                                                      "sortingOrder": 10}]},
                                     {"name": "Path", "children": [{"name": f"P{i}", "position": p} for i, p in enumerate(path)]}]})
    write(f"Scenes/LegSpin_{n}.json", {"objects": objects})
    bot_input(f"LegSpin_{n}")


def bot_input(level):
    """The level bot's input: a shallow curved leg drawn every 1.5 s, which
    also re-spins the hub (times from the level's start, screen pixels)."""
    stroke = [[300, 800], [330, 760], [380, 740], [440, 760], [470, 800]]
    write(f"Bots/{level}.json", [{"t": 0.5 + 1.5 * k, "stroke": stroke, "duration": 0.3} for k in range(40)])


def legspin_levels():
    ground = lambda x, w, top=0.0: ("Ground", x, top, w, 3)
    # 1: flat ground and a low step.
    legspin_level(1, [ground(-6, 14), ground(8, 10, 0.4)], 14, 0.4, -15, tutorial=True)
    # 2: a ramp up to a plateau.
    legspin_level(2, [ground(-6, 12), ("Ramp", 6, 0, 4, 0.3, 12), ground(9.9, 10, 0.85)], 16, 0.85, -15)
    # 3: stairs.
    legspin_level(3, [ground(-6, 11), ground(5, 2, 0.5), ground(7, 2, 1.0), ground(9, 2, 1.5), ground(11, 10, 2.0)], 16, 2.0, -16)
    # 4: a gap and a wall.
    legspin_level(4, [ground(-6, 11), ground(6.5, 5), ("Wall", 11.5, 1.0, 0.6, 1.0), ground(11.5, 10)], 17, 0.0, -18)
    # 5: ramp, gap, steps and a wall.
    legspin_level(5, [ground(-6, 10), ("Ramp", 4, 0, 3.5, 0.3, 10), ground(7.45, 3, 0.6), ground(11.4, 2, 0.6),
                      ground(13.4, 2, 1.1), ("Wall", 16.5, 1.9, 0.5, 0.8), ground(15.4, 10, 1.1)], 21, 1.1, -20)


if __name__ == "__main__":
    controllers()
    materials()
    game_view()
    result_view()
    screens_cross_promo()
    general_hud()
    console_view()
    capsule()
    boot_scene()
    legspin_levels()
