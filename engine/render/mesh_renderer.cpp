/*
 * Submits the object's mesh, material and world matrix to the frame as raw pointers, so both
 * assets must outlive its rendering.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

void MeshRenderer::Collect(FrameDrawList& frame) const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh || !sharedMaterial) return;
  frame.meshes.push_back({filter->sharedMesh.get(), sharedMaterial.get(), transform().localToWorldMatrix(), Sort()});
}

}  // namespace engine
