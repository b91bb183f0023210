/*
 * Binds the names used in scene files to C++ members, so components can be filled in by name. One
 * call does it all: the asset loaders first, then camera, mesh filter and the renderers. Renderers
 * go through a shared helper that adds the base-class fields before each type chains its own.
 */
#include "engine/render/render_types.h"

#include "engine/core/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/sprite_renderer.h"

// Must stay ahead of the "clearFlags" registration below: a template may not be specialised after
// its primary version has been instantiated for the same type.
template <>
struct engine::EnumNames<engine::ClearMode> {
  // The strings are what scenes contain and need not match the enumerators: "Depth" selects
  // DepthOnly. An enumerator can be renamed freely, but changing a string breaks scenes that use
  // it.
  static constexpr std::pair<const char*, engine::ClearMode> values[] = {{"SolidColor", engine::ClearMode::SolidColor},
                                                                         {"Depth", engine::ClearMode::DepthOnly},
                                                                         {"Nothing", engine::ClearMode::Nothing}};
};

namespace engine {
namespace {

// Every renderer component has the material and the sorting fields.
template <class T>
TypeBuilder<T> RegisterRenderer(const std::string& name) {
  TypeBuilder<T> builder = RegisterComponent<T>(name);
  // These member pointers name the base class, so T must derive from Renderer.
  builder.Field("material", &Renderer::sharedMaterial)
      .Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder);
  // Handing the builder back lets the caller chain its own fields, as SpriteRenderer does;
  // MeshRenderer adds none.
  return builder;
}

}  // namespace

void RegisterRenderTypes() {
  RegisterRenderAssetLoaders();
  RegisterComponent<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("rect", &Camera::rect)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("depth", &Camera::depth)
      .Field("targetTexture", &Camera::targetTexture);
  // Both names are bound to the same member, so a scene that gives both sets one mesh, not two.
  RegisterComponent<MeshFilter>("MeshFilter")
      .Field("sharedMesh", &MeshFilter::sharedMesh)
      .Field("mesh", &MeshFilter::sharedMesh);
  RegisterRenderer<MeshRenderer>("MeshRenderer");
  RegisterRenderer<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("spriteRect", &SpriteRenderer::spriteRect)
      .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .Field("pivot", &SpriteRenderer::pivot)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
  RegisterRenderer<LineRenderer>("LineRenderer")
      .Field("positions", &LineRenderer::positions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("loop", &LineRenderer::loop)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace engine
