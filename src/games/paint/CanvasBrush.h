#pragma once
// The brush of a paint canvas, taken from its brush template object: the
// template's mesh (a quad centred on its origin), its material and its
// layer. The template itself stays inactive in the scene; the canvas stamps
// with these parts.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Paint {

struct CanvasBrush {
  std::shared_ptr<engine::Mesh> brushMesh;
  std::shared_ptr<engine::Material> brushMaterial;
  int brushLayer = 0;

  // The parts of `brushObject` (its MeshFilter and MeshRenderer). With
  // `ownMaterial` the brush gets a copy of the material that only it
  // changes; otherwise it shares the template's. Empty parts when the
  // object lacks a renderer or material.
  static CanvasBrush FromTemplate(const engine::GameObject& brushObject, bool ownMaterial);

  bool IsValid() const { return brushMaterial != nullptr; }
  // The brush texture ("_MainTex"); an empty texture without a material.
  const engine::Texture& Texture() const;
  // Width and height of the mesh, in its own units (1 x 1 without a mesh).
  engine::Vec2 MeshSize() const;
};

}  // namespace Paint
