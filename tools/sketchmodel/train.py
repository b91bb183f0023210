"""Trains the sketch network on generated sketches and reports per-class accuracy.

Usage: /usr/bin/python3 train.py WORKDIR [--per-class N] [--epochs E] [--threads T]
Writes WORKDIR/sketchnet.pt (weights) and WORKDIR/accuracy.tsv (held-out
accuracy per drawable class). Data sets are cached in WORKDIR; the held-out
set comes from a different seed than the training set.
"""
import argparse
import pathlib
import time

import numpy as np
import torch
import torch.nn.functional as F

import catalog
import dataset
from network import SketchNet

TRAIN_SEED, TEST_SEED = 1, 2


def load_set(workdir, name, per_class, seed, workers):
    path = workdir / f"{name}-{per_class}.npz"
    if not path.exists():
        started = time.time()
        images, labels = dataset.generate(per_class, seed, workers)
        np.savez_compressed(path, images=images, labels=labels)
        print(f"{name}: {len(labels)} sketches generated in {time.time() - started:.0f} s", flush=True)
    data = np.load(path)
    return data["images"], data["labels"]


def as_input(images):
    """Bool ink images -> network input: background -1, ink 0."""
    return torch.from_numpy(images).float().sub_(1.0).unsqueeze(1)


def predict(net, images, batch=1024):
    net.eval()
    with torch.no_grad():
        return torch.cat([net(as_input(images[i:i + batch])).argmax(1) for i in range(0, len(images), batch)]).numpy()


def train(net, images, labels, epochs, batch=256):
    opt = torch.optim.AdamW(net.parameters(), lr=3e-3, weight_decay=1e-4)
    steps = epochs * ((len(labels) + batch - 1) // batch)
    sched = torch.optim.lr_scheduler.OneCycleLR(opt, max_lr=3e-3, total_steps=steps)
    rng = np.random.default_rng(0)
    targets = torch.from_numpy(labels)
    for epoch in range(epochs):
        net.train()
        started, total = time.time(), 0.0
        order = rng.permutation(len(labels))
        for i in range(0, len(order), batch):
            idx = np.sort(order[i:i + batch])
            x = as_input(images[idx])
            if rng.random() < 0.5:  # mirror images: players draw either way round
                x = x.flip(3)
            loss = F.cross_entropy(net(x), targets[idx], label_smoothing=0.05)
            opt.zero_grad()
            loss.backward()
            opt.step()
            sched.step()
            total += loss.item() * len(idx)
        print(f"epoch {epoch + 1}/{epochs}: loss {total / len(labels):.3f} ({time.time() - started:.0f} s)", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("workdir", type=pathlib.Path)
    parser.add_argument("--per-class", type=int, default=1000)
    parser.add_argument("--test-per-class", type=int, default=200)
    parser.add_argument("--epochs", type=int, default=7)
    parser.add_argument("--threads", type=int, default=8, help="torch threads and generator processes")
    args = parser.parse_args()
    args.workdir.mkdir(parents=True, exist_ok=True)
    torch.manual_seed(0)
    torch.set_num_threads(args.threads)

    train_images, train_labels = load_set(args.workdir, "train", args.per_class, TRAIN_SEED, args.threads)
    test_images, test_labels = load_set(args.workdir, "test", args.test_per_class, TEST_SEED, args.threads)
    net = SketchNet()
    train(net, train_images, train_labels, args.epochs)
    torch.save(net.state_dict(), args.workdir / "sketchnet.pt")

    predicted = predict(net, test_images)
    names = catalog.class_names()
    with open(args.workdir / "accuracy.tsv", "w") as out:
        out.write("class\taccuracy\n")
        for index in np.unique(test_labels):
            mask = test_labels == index
            out.write(f"{names[index]}\t{(predicted[mask] == index).mean():.3f}\n")
    print(f"held-out accuracy: {(predicted == test_labels).mean():.3f}")


if __name__ == "__main__":
    main()
