#pragma once
// One paint layer of a nail: its colour and its mask (red channel: where
// the layer may paint), in the nail's texture coordinates.
#include "games/paint/NailCanvas.h"

namespace ManicureGame {

using PaintLayer = Paint::PaintLayer;

}  // namespace ManicureGame
