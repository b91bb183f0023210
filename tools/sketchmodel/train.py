"""Trains the sketch network on generated sketches and reports its held-out accuracy.

Usage: /usr/bin/python3 train.py WORKDIR [--per-class N] [--test-per-class N] [--epochs E]
                                 [--batch B] [--lr LR] [--threads T]
Writes WORKDIR/sketchnet.pt (weights) and, through report.py, the held-out
reports WORKDIR/accuracy_held_out.tsv, confusions.tsv and overall.tsv. Data
sets are cached in WORKDIR; the held-out set has its own seed, the drawers'
held-out parameter distribution and the held-out finger profile.
"""
import argparse
import pathlib
import time

import numpy as np
import torch
import torch.nn.functional as F

import dataset
import report
from network import SketchNet

TRAIN_SEED, TEST_SEED = 1, 2


def load_set(workdir, name, per_class, seed, workers, held_out):
    """(bool images [N, 64, 64], int64 labels [N]) as torch tensors, generated once and cached."""
    path = workdir / f"{name}-{per_class}.npz"
    if not path.exists():
        started = time.time()
        images, labels = dataset.generate(per_class, seed, workers, held_out)
        np.savez(path, images=images, labels=labels)
        print(f"{name}: {len(labels)} sketches generated in {time.time() - started:.0f} s", flush=True)
    data = np.load(path)
    return torch.from_numpy(data["images"]), torch.from_numpy(data["labels"])


def as_input(images):
    """Bool ink images [N, 64, 64] -> network input [N, 1, 64, 64]: background -1, ink 0."""
    return images.unsqueeze(1).float().sub_(1.0).contiguous(memory_format=torch.channels_last)


def scores(net, images, batch=1024):
    """Softmax-free class scores [N, 340] of the network in evaluation mode."""
    net.eval()
    with torch.no_grad():
        return torch.cat([net(as_input(images[i:i + batch])) for i in range(0, len(images), batch)])


def train(net, images, labels, epochs, batch, lr):
    opt = torch.optim.AdamW(net.parameters(), lr=lr, weight_decay=1e-4)
    steps = epochs * ((len(labels) + batch - 1) // batch)
    sched = torch.optim.lr_scheduler.OneCycleLR(opt, max_lr=lr, total_steps=steps, pct_start=0.2)
    generator = torch.Generator().manual_seed(0)
    for epoch in range(epochs):
        net.train()
        started, total = time.time(), torch.zeros(())
        order = torch.randperm(len(labels), generator=generator)
        for i in range(0, len(order), batch):
            idx = order[i:i + batch]
            x = as_input(images[idx])
            if torch.rand((), generator=generator) < 0.5:  # mirror images: players draw either way round
                x = x.flip(3)
            loss = F.cross_entropy(net(x), labels[idx], label_smoothing=0.05)
            opt.zero_grad(set_to_none=True)
            loss.backward()
            opt.step()
            sched.step()
            total += loss.detach() * len(idx)
        seconds = time.time() - started
        print(f"epoch {epoch + 1}/{epochs}: loss {total.item() / len(labels):.3f} ({seconds:.0f} s, "
              f"{seconds * 1000 / len(labels):.2f} s per 1000 sketches)", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("workdir", type=pathlib.Path)
    parser.add_argument("--per-class", type=int, default=1000)
    parser.add_argument("--test-per-class", type=int, default=100)
    parser.add_argument("--epochs", type=int, default=7)
    parser.add_argument("--batch", type=int, default=256)
    parser.add_argument("--lr", type=float, default=3e-3, help="peak learning rate of the one-cycle schedule")
    parser.add_argument("--threads", type=int, default=14, help="torch threads and generator processes")
    args = parser.parse_args()
    args.workdir.mkdir(parents=True, exist_ok=True)
    torch.manual_seed(0)
    torch.set_num_threads(args.threads)

    started = time.time()
    train_images, train_labels = load_set(args.workdir, "train", args.per_class, TRAIN_SEED, args.threads, False)
    test_images, test_labels = load_set(args.workdir, "held-out", args.test_per_class, TEST_SEED, args.threads, True)
    print(f"phase generate: {time.time() - started:.0f} s", flush=True)

    started = time.time()
    net = SketchNet().to(memory_format=torch.channels_last)
    train(net, train_images, train_labels, args.epochs, args.batch, args.lr)
    torch.save(net.state_dict(), args.workdir / "sketchnet.pt")
    print(f"phase train: {time.time() - started:.0f} s", flush=True)

    report.write(scores(net, test_images).numpy(), test_labels.numpy(), args.workdir)


if __name__ == "__main__":
    main()
