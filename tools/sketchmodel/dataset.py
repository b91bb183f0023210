"""Generated sketch data sets: ink images and class indices.

Each (class, chunk) job has its own seed, so a set is the same on every run
and for any number of worker processes. A held-out set is drawn with the
held-out parameter distribution of the drawers (variation.py) and the
held-out finger profile (finger.py), so it differs from the training set in
make-up, not only in its seed.
"""
import multiprocessing

import numpy as np

import augment
import catalog
import drawers
import finger
import render
import variation


def drawing(rng, name, held_out):
    """Touch points (canvas pixels) of one generated drawing of class `name`."""
    variation.use_held_out_style(held_out)
    profile = finger.HELD_OUT if held_out else finger.TRAINING
    return augment.finger_drawing(rng, drawers.DRAWERS[name](rng), profile)


def _job(args):
    class_index, name, count, seed, held_out = args
    rng = np.random.default_rng(seed)
    images = np.empty((count, render.INPUT, render.INPUT), dtype=bool)
    for i in range(count):
        strokes = drawing(rng, name, held_out)
        radius = render.BRUSH_RADIUS + rng.uniform(-2, 1)
        images[i] = render.ink_image(strokes, radius)
    return class_index, images


def drawable_classes():
    """(catalogue index, name) of every class a drawer draws, in catalogue order."""
    names = catalog.class_names()
    return sorted((names.index(name), name) for name in drawers.DRAWERS)


def generate(per_class, seed, workers=8, held_out=False, chunk=100):
    """(images bool [N, 64, 64] top row first, labels int64 [N]) for every drawable class."""
    jobs = []
    for index, name in drawable_classes():
        for start in range(0, per_class, chunk):
            jobs.append((index, name, min(chunk, per_class - start), [seed, index, start], held_out))
    with multiprocessing.Pool(workers) as pool:
        parts = pool.map(_job, jobs, chunksize=1)
    images = np.concatenate([p[1] for p in parts])
    labels = np.concatenate([np.full(len(p[1]), p[0], dtype=np.int64) for p in parts])
    return images, labels
