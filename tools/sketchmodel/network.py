"""The sketch classifier network, built only from layers the game's TFLite layer runs.

Input [N, 1, 64, 64] with background -1 and ink 0; output 340 logits in the
catalogue's order (the exported file adds the softmax). Convolutions use
padding 1 at stride 1, which equals TFLite's SAME padding; pooling is 2 x 2
VALID on even sizes; batch norm is folded into the convolutions on export.
"""
import torch
from torch import nn

import catalog

WIDTHS = (16, 32, 64, 128)
HIDDEN = 256


class SketchNet(nn.Module):
    def __init__(self):
        super().__init__()
        blocks, channels = [], 1
        for width in WIDTHS:
            blocks += [nn.Conv2d(channels, width, 3, padding=1, bias=False), nn.BatchNorm2d(width),
                       nn.ReLU(), nn.MaxPool2d(2)]
            channels = width
        self.features = nn.Sequential(*blocks)
        side = 64 >> len(WIDTHS)
        self.hidden = nn.Linear(channels * side * side, HIDDEN)
        self.dropout = nn.Dropout(0.3)
        self.classes = nn.Linear(HIDDEN, catalog.CLASS_COUNT)

    def forward(self, x):
        x = self.features(x).flatten(1)
        return self.classes(self.dropout(torch.relu(self.hidden(x))))
