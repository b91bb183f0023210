#pragma once
// Renders a prepared camera pass into a CPU texture with the software
// rasteriser: the path of every camera whose target's RenderPath is Cpu.
// Lacks: depth testing (items draw in sorted order), clipping against the
// near plane (triangles with a vertex behind the camera are skipped), face
// culling. Fine for the orthographic canvas cameras it serves.
#include "engine/render/render_prep.h"

namespace engine {

// Clears (as the pass's camera says) and draws `pass` into `target`;
// `geometry` is the prepared frame's per-frame geometry.
void RenderPassOnCpu(const RenderPass& pass, const GeometryBuffer& geometry, Texture& target);

}  // namespace engine
