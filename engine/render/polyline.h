#pragma once
// Turning a polyline into a strip of triangles, for drawing and for baking
// into a mesh.
#include "engine/render/draw_list.h"
#include "engine/render/geometry_buffer.h"

namespace engine {

// Appends the strip of `line` (in its own local space, `model` not applied)
// to `out`: two vertices per point, offset sideways by half the width at
// that point, mitred at the joints (mitres at most twice the half width).
// The strip lies across `facing` (the direction the viewer looks, +Z for
// the game's cameras). Texture u runs 0 … 1 along the length, v 0 … 1 across;
// colours and widths blend from start to end by length. Consecutive equal
// points are skipped; fewer than two distinct points append nothing.
void AppendPolylineStrip(const PolylineDraw& line, GeometryBuffer& out, Vec3 facing = {0, 0, 1});

// Replaces the content of `mesh` with the strip of `line` (without its
// transform): what a baked line renderer shows.
void BakePolylineMesh(const PolylineDraw& line, Mesh& mesh, Vec3 facing = {0, 0, 1});

}  // namespace engine
