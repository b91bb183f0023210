"""The 340 class names in the network's output order.

Read from the game's catalogue source, so the model and the game can never
disagree on the order.
"""
import pathlib
import re

CATALOG_SOURCE = pathlib.Path(__file__).resolve().parents[2] / "src/recognition/sketch/PredefinedCatalog.cpp"
CLASS_COUNT = 340


def class_names():
    entries = re.findall(r'^\s*"([^"]*)",\s*$', CATALOG_SOURCE.read_text(), re.MULTILINE)
    if len(entries) != CLASS_COUNT:
        raise SystemExit(f"{CATALOG_SOURCE}: expected {CLASS_COUNT} entries, found {len(entries)}")
    return [e.split(",")[0] for e in entries]
