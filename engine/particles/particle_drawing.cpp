/*
 * Adds one sprite per live particle to a frame's draw list. The constructor registers a collector
 * with the render system, which calls Collect with the list to fill; the destructor removes it,
 * because the callback holds a pointer to this object.
 */
#include "engine/particles/particle_drawing.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/required_system.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_system.h"

namespace engine {

ParticleDrawing& ParticleDrawing::Get() { return RequiredSystem<ParticleDrawing>("ParticleDrawing"); }

// A white disc whose alpha falls off towards the rim.
static std::unique_ptr<Texture> MakeDot(int size) {
  auto dot = std::make_unique<Texture>(size, size);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measured from the pixel's centre, 0 in the middle and 1 at the rim.
      const float d = glm::length(Vec2(x + 0.5f - r, y + 0.5f - r)) / r;
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // Doubling and capping keeps the inner half of the radius opaque; at d = 0.75 the alpha is
      // 127.
      dot->SetPixel(x, y, Color32{255, 255, 255, static_cast<uint8_t>(std::min(255.0f, a * 2 * 255))});
    }
  return dot;
}

ParticleDrawing::ParticleDrawing() : dot_(MakeDot(32)) {
  // Particles show only on screen cameras: nothing to do without a screen.
  collectorId_ = RenderSystem::Get().AddCollector([this](FrameDrawList& list) {
    if (RenderSystem::Get().backend().DrawsScreen()) Collect(list);
  });
}

ParticleDrawing::~ParticleDrawing() {
  // At shutdown the engine or its render system may already be gone.
  if (Engine::HasCurrent())
    if (auto* rs = Engine::Current().GetSystem<RenderSystem>()) rs->RemoveCollector(collectorId_);
}

void ParticleDrawing::Collect(FrameDrawList& list) const {
  for (ParticleSystem* ps : Engine::Current().FindObjectsOfType<ParticleSystem>()) {
    const Mat4 space = ps->simulationSpace == SimulationSpace::Local ? ps->transform().localToWorldMatrix() : Mat4(1);
    for (const Particle& p : ps->particles()) {
      SpriteDraw s;
      s.texture = ps->texture ? ps->texture.get() : dot_.get();
      s.material = ps->material.get();
      s.size = {p.size, p.size};
      s.color = p.color;
      // Only the position goes through the transform, so an object's scale does not change
      // particle size.
      s.model = glm::translate(Mat4(1), Vec3(space * Vec4(p.position, 1)));
      s.sort.layer = ps->gameObject().layer;
      list.sprites.push_back(s);
    }
  }
}

}  // namespace engine
