"""Writes the trained sketch network as the game's TFLite model file.

Usage: /usr/bin/python3 export.py WORKDIR/sketchnet.pt OUT_FILE
Batch norm is folded into each convolution, weights are moved to TFLite's
layouts (filters [out, h, w, in], fully connected columns in (h, w, c) order)
and a softmax is appended. The graph: 4 x (CONV_2D + fused RELU, MAX_POOL_2D),
RESHAPE to [1, 2048], FULLY_CONNECTED + RELU, FULLY_CONNECTED, SOFTMAX.
"""
import sys

import numpy as np
import torch

import catalog
import tflite_writer as tfl
from network import WIDTHS, SketchNet


def folded_convolutions(net):
    """(filter [out, 3, 3, in], bias [out]) per convolution with its batch norm folded in."""
    layers = list(net.features)
    for conv, bn in zip(layers[0::4], layers[1::4]):
        scale = (bn.weight / torch.sqrt(bn.running_var + bn.eps)).detach().numpy()
        w = conv.weight.detach().numpy() * scale[:, None, None, None]
        b = bn.bias.detach().numpy() - bn.running_mean.detach().numpy() * scale
        yield w.transpose(0, 2, 3, 1), b


def write_model(net):
    w = tfl.ModelWriter()
    side, channels = 64, 1
    x = w.tensor("input", [1, side, side, channels])
    inputs = [x]
    for i, (filt, bias) in enumerate(folded_convolutions(net)):
        channels = filt.shape[0]
        y = w.tensor(f"conv{i}", [1, side, side, channels])
        w.conv_2d(x, w.constant(f"conv{i}/filter", filt), w.constant(f"conv{i}/bias", bias), y, activation=tfl.FUSED_RELU)
        side //= 2
        x = w.tensor(f"pool{i}", [1, side, side, channels])
        w.pool_2d(tfl.MAX_POOL_2D, y, x)
    flat = w.tensor("flatten", [1, side * side * channels])
    w.reshape(x, flat, [1, side * side * channels])

    hidden = net.hidden.weight.detach().numpy()
    hidden = hidden.reshape(len(hidden), channels, side, side).transpose(0, 2, 3, 1).reshape(len(hidden), -1)
    h = w.tensor("hidden", [1, len(hidden)])
    w.fully_connected(flat, w.constant("hidden/weights", hidden),
                      w.constant("hidden/bias", net.hidden.bias.detach().numpy()), h, activation=tfl.FUSED_RELU)
    logits = w.tensor("logits", [1, catalog.CLASS_COUNT])
    w.fully_connected(h, w.constant("classes/weights", net.classes.weight.detach().numpy()),
                      w.constant("classes/bias", net.classes.bias.detach().numpy()), logits)
    scores = w.tensor("scores", [1, catalog.CLASS_COUNT])
    w.softmax(logits, scores)
    return w.finish(inputs=inputs, outputs=[scores])


def main():
    checkpoint, out = sys.argv[1], sys.argv[2]
    net = SketchNet()
    net.load_state_dict(torch.load(checkpoint))
    net.eval()
    data = write_model(net)
    with open(out, "wb") as f:
        f.write(data)
    params = sum(p.numel() for p in net.parameters())
    print(f"{out}: {len(data)} bytes, {params} trained parameters, {len(WIDTHS)} convolutions")


if __name__ == "__main__":
    main()
