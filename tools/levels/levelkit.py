"""Small helpers the level generators share: writing content JSON, writing
RGBA PNG files (no imaging library needed), scene object shorthands and the
portrait screen's world-to-pixel mapping."""
import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# The main camera of the levels: orthographic half-height 8 on the origin,
# seen on the 720 x 1280 logical screen (80 pixels per world unit).
SCREEN_W, SCREEN_H, ORTHO = 720, 1280, 8.0
PIXELS_PER_UNIT = SCREEN_H / (2 * ORTHO)


def write_text(path, text):
    """Writes `text` to content/`path`, making its folder."""
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def write_json(path, data):
    write_text(path, json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), with y counted from the bottom row."""
    rows = bytearray()
    for row in range(height):
        y = height - 1 - row  # PNG rows run top-down
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                chunk(b"IEND", b""))


def to_screen(x, y):
    """A world point (camera view) in screen pixels, origin bottom left."""
    return [round(SCREEN_W / 2 + x * PIXELS_PER_UNIT, 1), round(SCREEN_H / 2 + y * PIXELS_PER_UNIT, 1)]


def ref(path):
    return {"$ref": path}


def asset(path):
    return {"$asset": path}


def quad(name, material, pos, size, layer=None, active=True, extra=None, children=None, rotation=None):
    obj = {"name": name, "position": list(pos), "scale": [size[0], size[1], 1],
           "components": [{"type": "MeshFilter", "sharedMesh": asset("builtin/Quad")},
                          {"type": "MeshRenderer", "material": asset(material)}] + (extra or [])}
    if rotation:
        obj["rotation"] = list(rotation)
    if layer:
        obj["layer"] = layer
    if not active:
        obj["active"] = False
    if children:
        obj["children"] = children
    return obj


def material(path, shader, queue=None, **properties):
    data = {"shader": shader, "properties": properties}
    if queue is not None:
        data["renderQueue"] = queue
    write_json(path, data)


def event_trigger(target, component, bindings):
    """An EventTrigger calling `component` methods on `target` per event id."""
    return {"type": "engine.EventTrigger", "triggers": [
        {"eventID": ev, "callback": [{"target": ref(target), "component": component, "method": m}]}
        for ev, m in bindings]}
