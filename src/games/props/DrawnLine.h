#pragma once
// Turns a finished stroke into a scene object that stays in the level: a
// copy of the level's line template under `parent`, showing the stroke as
// the line renderer draws it now (baked into a mesh, with the renderer's
// material), and given a body:
// - CreateGround: a static two-sided edge collider through the points (a
//   bridge, a ramp, a bouncy wall when `material` is bouncy);
// - CreateSolid: a dynamic body made of a capsule chain of `radius` around
//   the points, which falls, rolls and rests like a solid.
// The template is expected to sit at the world origin without rotation or
// scale, so that the world-space points serve as its local points, and to
// be on the layer the game gives finished lines ("canvasBrush"). Returns
// the new object, or nullptr when the template does not build.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/resources.h"

namespace DrawnLine {

engine::GameObject* CreateGround(const engine::Template& lineTemplate, engine::Transform& parent,
                                 const engine::LineRenderer& line, const std::vector<engine::Vec3>& points,
                                 std::shared_ptr<engine::PhysicsMaterial2D> material = nullptr);

engine::GameObject* CreateSolid(const engine::Template& lineTemplate, engine::Transform& parent,
                                const engine::LineRenderer& line, const std::vector<engine::Vec3>& points, float radius,
                                float mass);

}  // namespace DrawnLine
