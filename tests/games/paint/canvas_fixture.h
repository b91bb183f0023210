#pragma once
// Small scenes for the paint canvas tests: an engine, a canvas camera on a
// CPU render texture, brush templates on the brush layer, and pixel counts.
#include <functional>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/setup/engine_systems.h"

namespace paint_test {

constexpr int BRUSH_LAYER = 12;

class CanvasScene {
 public:
  // Registers the render components once (flat layers are copied from templates).
  CanvasScene();
  // An orthographic camera on the world origin drawing into a new
  // `width` x `height` CPU render texture (cleared to transparent).
  engine::Camera* CanvasCamera(int width, int height, float orthographicSize = 5);
  // An inactive brush template: a unit quad with a "Paint/Brush" material
  // whose "_MainTex" is `brush`.
  engine::GameObject* BrushTemplate(std::shared_ptr<engine::Texture> brush);
  // A quad with a material of `shader` (the display surface).
  engine::MeshRenderer* Surface(const char* shader, float side = 1);

  engine::Engine& Engine() { return engine_; }

 private:
  engine::EngineWithSystems engine_;
};

// A `width` x `height` texture whose pixels are `inside(x, y)` ? on : off.
std::shared_ptr<engine::Texture> MakeTexture(int width, int height, const std::function<bool(int, int)>& inside,
                                             engine::Color32 on = {255, 255, 255, 255},
                                             engine::Color32 off = {0, 0, 0, 0});
// Pixels of `t` for which `pred` holds.
int CountPixels(const engine::Texture& t, const std::function<bool(int, int, engine::Color32)>& pred);

}  // namespace paint_test
