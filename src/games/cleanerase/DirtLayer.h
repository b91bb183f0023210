#pragma once
// The dirt on the rug, drawn as a sprite over it, wiped off where the finger
// rubs: each rubbed point clears the dirt in a disc of brushRadius, so the
// player sees the cleaning happen. The sprite's texture is copied at start,
// so the shipped picture is never changed. Cosmetic only: the game's
// progress follows its own distance rule.
#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace CleanEraseGame {

class DirtLayer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> dirt;  // on this object when empty
  float brushRadius = 0.6f;                  // world units

  void Awake() override;
  // Clears the dirt within brushRadius of a world point (nothing off the sprite).
  void WipeAt(const engine::Vec3& world);
  // The share of the dirt's first opaque pixels still there, 0 … 1.
  float Remaining() const;

 private:
  std::shared_ptr<engine::Texture> wiped_;
  int opaqueAtStart_ = 0;
};

}  // namespace CleanEraseGame
