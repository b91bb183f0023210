#pragma once
// A polyline traced shape: one straight strip piece per pair of
// consecutive points; a loop adds the piece from the last point back to
// the first. Pieces do not share vertices.
#include <span>

#include "games/props/TracedStrip.h"

// `pieces` = points − 1, or points for a loop (piece i runs from point i to
// point (i + 1) mod points). `width` in world units.
TracedStrip BuildPolylineStrip(std::span<const engine::Vec2> points, int pieces, float width);
