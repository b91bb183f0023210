"""Held-out accuracy reports of the sketch network.

accuracy_held_out.tsv: class, top1, top3 per drawn class (catalogue order).
confusions.tsv: true class, predicted class, share of the true class's
drawings given that best answer; most confused first.
overall.tsv: top-1 and top-3 over all held-out drawings, drawings and classes.
"""
import numpy as np

import catalog


def write(scores, labels, workdir):
    """Writes the three reports for class scores [N, 340] of drawings labelled `labels` [N]; prints the summary."""
    names = catalog.class_names()
    top3 = np.argsort(-scores, axis=1)[:, :3]
    best = top3[:, 0]
    hit1, hit3 = best == labels, (top3 == labels[:, None]).any(axis=1)
    classes = np.unique(labels)
    confusions = []
    with open(workdir / "accuracy_held_out.tsv", "w") as out:
        out.write("class\ttop1\ttop3\n")
        for c in classes:
            mask = labels == c
            out.write(f"{names[c]}\t{hit1[mask].mean():.3f}\t{hit3[mask].mean():.3f}\n")
            wrong, counts = np.unique(best[mask & ~hit1], return_counts=True)
            confusions += [(n / mask.sum(), names[c], names[p]) for p, n in zip(wrong, counts)]
    confusions.sort(key=lambda r: (-r[0], r[1], r[2]))
    with open(workdir / "confusions.tsv", "w") as out:
        out.write("true\tpredicted\tshare\n")
        out.writelines(f"{t}\t{p}\t{share:.3f}\n" for share, t, p in confusions)
    with open(workdir / "overall.tsv", "w") as out:
        out.write("top1\ttop3\tdrawings\tclasses\n")
        out.write(f"{hit1.mean():.4f}\t{hit3.mean():.4f}\t{len(labels)}\t{len(classes)}\n")
    per_class = [(hit1[labels == c].mean(), names[c]) for c in classes]
    print(f"held-out top-1 {hit1.mean():.4f}, top-3 {hit3.mean():.4f} ({len(labels)} drawings, {len(classes)} classes)")
    print("weakest classes: " + ", ".join(f"{n} {a:.2f}" for a, n in sorted(per_class)[:10]))
    print("most confused: " + ", ".join(f"{t} -> {p} {s:.2f}" for s, t, p in confusions[:10]))
