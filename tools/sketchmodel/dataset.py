"""Generated sketch data sets: ink images and class indices.

Each (class, chunk) job has its own seed, so a set is the same on every run
and for any number of worker processes.
"""
import multiprocessing

import numpy as np

import augment
import catalog
import drawers
import render


def _job(args):
    class_index, name, count, seed = args
    rng = np.random.default_rng(seed)
    images = np.empty((count, render.INPUT, render.INPUT), dtype=bool)
    for i in range(count):
        strokes = augment.finger_drawing(rng, drawers.DRAWERS[name](rng))
        radius = render.BRUSH_RADIUS + rng.uniform(-2, 1)
        images[i] = render.ink_image(strokes, radius)
    return class_index, images


def generate(per_class, seed, workers=8, chunk=100):
    """(images bool [N, 64, 64] top row first, labels int64 [N]) for every drawable class."""
    names = catalog.class_names()
    jobs = []
    for name in sorted(drawers.DRAWERS):
        index = names.index(name)
        for start in range(0, per_class, chunk):
            jobs.append((index, name, min(chunk, per_class - start), [seed, index, start]))
    with multiprocessing.Pool(workers) as pool:
        parts = pool.map(_job, jobs)
    images = np.concatenate([p[1] for p in parts])
    labels = np.concatenate([np.full(len(p[1]), p[0], dtype=np.int64) for p in parts])
    return images, labels
