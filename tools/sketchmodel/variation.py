"""How drawers pick their proportions and counts.

Training sets draw every proportion uniformly over the drawer's range. The
held-out set draws them from a U-shaped distribution over the same range, so
its drawings lean to the extremes (long necks, tiny wheels, many petals) and
differ from the training drawings in their make-up, not only in their seed.
"""
_held_out = False


def use_held_out_style(on):
    """Switches this process's drawers to the held-out parameter distribution."""
    global _held_out
    _held_out = bool(on)


def between(rng, a, b):
    """A proportion between a and b."""
    if _held_out:
        return a + (b - a) * rng.beta(0.5, 0.5)
    return rng.uniform(a, b)


def count(rng, lo, hi):
    """A count from lo up to, but not including, hi."""
    if _held_out:
        return lo + min(int((hi - lo) * rng.beta(0.5, 0.5)), hi - lo - 1)
    return int(rng.integers(lo, hi))
