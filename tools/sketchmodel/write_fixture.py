"""Writes the writer's test fixture: a tiny model with every operator our TFLite layer runs.

Usage: /usr/bin/python3 write_fixture.py OUT_FILE
Graph (random weights, fixed seed), input [1, 8, 8, 2]:
  CONV_2D 3x3 SAME +RELU -> DEPTHWISE_CONV_2D 3x3 stride 2 x2 +RELU6 -> AVERAGE_POOL_2D 2x2 stride 1 VALID
  -> MAX_POOL_2D 2x2 stride 2 SAME -> RESHAPE [1, 32] -> RELU -> FULLY_CONNECTED 6 -> SOFTMAX   (output 0)
  MAX_POOL_2D result -> ADD constant [8] -> RELU6 -> MEAN over axes 1, 2                       (output 1)
"""
import sys

import numpy as np

import tflite_writer as tfl


def main():
    rng = np.random.default_rng(7)
    w = tfl.ModelWriter("writer fixture")
    x = w.tensor("input", [1, 8, 8, 2])
    c = w.tensor("conv", [1, 8, 8, 4])
    w.conv_2d(x, w.constant("conv/filter", rng.normal(0, 0.5, (4, 3, 3, 2))), w.constant("conv/bias", rng.normal(0, 0.1, 4)),
              c, activation=tfl.FUSED_RELU)
    d = w.tensor("depthwise", [1, 4, 4, 8])
    w.depthwise_conv_2d(c, w.constant("depthwise/filter", rng.normal(0, 0.5, (1, 3, 3, 8))),
                        w.constant("depthwise/bias", rng.normal(0, 0.1, 8)), d, multiplier=2, stride=2,
                        activation=tfl.FUSED_RELU6)
    a = w.tensor("average", [1, 3, 3, 8])
    w.pool_2d(tfl.AVERAGE_POOL_2D, d, a, size=2, stride=1, padding=tfl.VALID)
    m = w.tensor("max", [1, 2, 2, 8])
    w.pool_2d(tfl.MAX_POOL_2D, a, m, size=2, stride=2, padding=tfl.SAME)
    flat = w.tensor("flat", [1, 32])
    w.reshape(m, flat, [1, 32])
    r = w.tensor("relu", [1, 32])
    w.relu(flat, r)
    logits = w.tensor("logits", [1, 6])
    w.fully_connected(r, w.constant("fc/weights", rng.normal(0, 0.5, (6, 32))), w.constant("fc/bias", rng.normal(0, 0.1, 6)),
                      logits)
    scores = w.tensor("scores", [1, 6])
    w.softmax(logits, scores)
    s = w.tensor("sum", [1, 2, 2, 8])
    w.add(m, w.constant("offset", rng.normal(0, 1, 8)), s)
    r6 = w.tensor("relu6", [1, 2, 2, 8])
    w.relu(s, r6, six=True)
    mean = w.tensor("mean", [1, 8])
    w.mean(r6, mean, [1, 2], keep_dims=False)
    with open(sys.argv[1], "wb") as f:
        f.write(w.finish(inputs=[x], outputs=[scores, mean]))


if __name__ == "__main__":
    main()
