"""Writes a contact sheet PNG of generated sketches, a few per class, to check the drawers by eye.

Usage: /usr/bin/python3 preview.py [--held-out] OUT.png [CLASS ...]
--held-out draws with the held-out set's parameters and finger profile.
"""
import sys
import zlib
import struct

import numpy as np

import augment
import drawers
import finger
import render
import variation


def write_png(path, gray):
    raw = b"".join(b"\x00" + row.tobytes() for row in gray)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", gray.shape[1], gray.shape[0], 8, 0, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    args = sys.argv[1:]
    held_out = "--held-out" in args
    args = [a for a in args if a != "--held-out"]
    variation.use_held_out_style(held_out)
    profile = finger.HELD_OUT if held_out else finger.TRAINING
    out, names = args[0], args[1:] or sorted(drawers.DRAWERS)
    rng = np.random.default_rng(1)
    per_row = 6
    sheet = np.full((len(names) * 66, per_row * 66), 128, dtype=np.uint8)
    for r, name in enumerate(names):
        for c in range(per_row):
            ink = render.ink_image(augment.finger_drawing(rng, drawers.DRAWERS[name](rng), profile))
            sheet[r * 66 + 1:r * 66 + 65, c * 66 + 1:c * 66 + 65] = np.where(ink, 0, 255)
    write_png(out, sheet)


if __name__ == "__main__":
    main()
