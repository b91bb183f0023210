#pragma once
// The base of the components that draw: a shared material or the object's
// own copy of it, and the 2D sorting settings.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderer : public Component {
 public:
  // The material as given by the scene; shared with every renderer that
  // was given the same one.
  std::shared_ptr<Material> sharedMaterial;
  int sortingLayer = 0;  // draws after lower sorting layers
  int sortingOrder = 0;  // and within a layer after lower orders

  // This renderer's own material: a copy of the shared one made on the
  // first call (later calls return the same copy), so that changing it
  // affects this renderer only. Null without a shared material.
  Material* material();
  // Replaces the shared material and forgets any own copy.
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // Adds what this renderer draws this frame to `frame`.
  virtual void Collect(FrameDrawList& frame) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  SortKey Sort() const;

 private:
  bool ownsMaterial_ = false;
};

}  // namespace engine
