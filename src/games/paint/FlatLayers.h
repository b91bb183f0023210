#pragma once
// Finished regions kept as flat layers: each is an active copy of a layer
// template (an inactive surface in the level with a "Paint/Display"
// material and no canvas, so it shows its "_PaintColor" wherever its
// "_MaskTex" allows) stacked under one root.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"

namespace Paint {

// Render queue of the first flat layer; each later one draws one queue above.
constexpr int FLAT_LAYER_BASE_QUEUE = 3000;

// Adds a flat layer from `layerTemplate` under `root`, showing `paintColor`
// through `maskTexture`; its render queue is FLAT_LAYER_BASE_QUEUE plus the
// number of objects already under `root`, so later layers draw over earlier
// ones. Returns the layer.
engine::GameObject* AddFlatLayer(engine::Transform& root, const engine::GameObject& layerTemplate,
                                 std::shared_ptr<const engine::Texture> maskTexture, const engine::Color& paintColor);

}  // namespace Paint
