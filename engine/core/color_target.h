#pragma once
// Components whose colour other code may drive without knowing their type:
// animations set colour and alpha through it (UI graphics, sprites, lines).
#include "engine/core/math.h"

namespace engine {

class ColorTarget {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(const Color& color) = 0;

 protected:
  ~ColorTarget() = default;
};

}  // namespace engine
