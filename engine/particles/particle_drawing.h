#pragma once
// Draws the live particles of every active particle system as sprites
// facing the camera, the particle's size and colour; systems without a
// texture of their own use a soft round dot.
#include <memory>
#include "engine/core/engine.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class ParticleDrawing final : public System {
 public:
  // The particle drawing of the current engine (made at set-up, else
  // throws); making it registers its collector with the render system.
  static ParticleDrawing& Get();
  ParticleDrawing();
  ~ParticleDrawing() override;
  void Collect(FrameDrawList& list) const;

 private:
  uint64_t collectorId_ = 0;
  std::unique_ptr<Texture> dot_;
};

}  // namespace engine
