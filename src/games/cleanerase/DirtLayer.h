#pragma once
// The dirt on the rug, drawn as a sprite over it, wiped off where the finger
// rubs: the dirt is cleared within brushRadius of the finger's path (the
// segments between its events, so a fast rub leaves no gaps), so the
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
  // Starts a wipe at a world point: clears the dirt within brushRadius of it.
  void BeginWipe(const engine::Vec3& world);
  // Clears the dirt along the segment from the last wiped point to `world`.
  void WipeTo(const engine::Vec3& world);
  // The share of the dirt's first opaque pixels still there, 0 … 1.
  float Remaining() const;

 private:
  void WipeAt(const engine::Vec3& world);

  std::shared_ptr<engine::Texture> wiped_;
  engine::Vec3 lastWiped_{0};
  int opaqueAtStart_ = 0;
};

}  // namespace CleanEraseGame
