#pragma once
// A mesh shown with a material: MeshFilter holds the mesh, MeshRenderer
// (on the same object) draws it with the object's transform.
#include <memory>

#include "engine/render/renderer_component.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

class MeshRenderer final : public Renderer {
 public:
  void Collect(FrameDrawList& frame) const override;
};

}  // namespace engine
