/*
 * Turns the frame's draw list into passes of ordered batches plus one geometry buffer they share.
 * Each camera filters the items by layer, sorts them by key and then builds their geometry in that
 * order, which is what lets neighbours join into one batch. World-space quads and strips are built
 * anew for each camera, while meshes stay separate and keep their own matrix. Batches store raw
 * pointers to materials, textures and meshes, so those must live until the prepared frame has been
 * drawn. The UI pass comes last and keeps submission order.
 */
#include "engine/render/render_prep.h"

#include <algorithm>
#include <cassert>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera_math.h"
#include "engine/render/polyline.h"
#include "engine/render/shader_registry.h"

namespace engine {
namespace {

std::shared_ptr<const Shader> BuiltInShader(const char* name) {
  auto shader = FindShader(name);
  assert(shader && "built-in shader missing");
  return shader;
}

enum class Kind { Mesh, Sprite, Polyline, Text };

struct Entry {
  int queue, sortingLayer, sortingOrder;
  float farness;  // transparent items: minus the distance along the view, so the farthest sorts first
  size_t sequence;
  Kind kind;
  size_t index;
};

// Queues from here on hold blended items: they are drawn back to front.
constexpr int kFirstSortedQueue = (kQueueGeometry + kQueueTransparent) / 2;

const Material& Resolve(const Material* material, const Material& fallback) { return material ? *material : fallback; }

// `centre` is the item's world position for back-to-front sorting.
void AddEntry(std::vector<Entry>& entries, const CameraView& camera, const SortKey& sort, const Material& material,
              Kind kind, size_t index, const Vec3& centre) {
  // Each layer is one bit of the mask, with the number wrapped to 0 … 31: layer 5 tests the value
  // 32.
  if (!(camera.cullingMask & (1u << (sort.layer & 31)))) return;
  const int queue = material.GetRenderQueue();
  // Depth along the view axis, not straight-line distance: with the camera at the origin looking
  // along +Z, (3, 0, 4) counts as 4, not 5.
  const float distance = glm::dot(centre - camera.position, camera.rotation * Vec3(0, 0, 1));
  // Items below the sorted queues get 0, so their ties go straight to submission order, which is
  // the entry's position at this point.
  entries.push_back({queue, sort.sortingLayer, sort.sortingOrder, queue >= kFirstSortedQueue ? -distance : 0.0f,
                     entries.size(), kind, index});
}

Vec3 Origin(const Mat4& model) { return Vec3(model[3]); }

// Adds frame geometry [firstIndex, end of indices) drawn with `material`,
// merged into the previous batch when that one continues it.
void AddGeometryBatch(RenderPass& pass, const GeometryBuffer& geometry, uint32_t firstIndex, const Material* material,
                      const Texture* texture) {
  const uint32_t count = static_cast<uint32_t>(geometry.indices.size()) - firstIndex;
  if (count == 0) return;
  if (!pass.batches.empty()) {
    Batch& last = pass.batches.back();
    // Besides equal material and texture, the index ranges must touch: a batch over indices 0 to 5
    // grows when the next item starts at 6. A mesh batch in between ends the run, since drawing
    // order must hold.
    if (!last.mesh && last.material == material && last.mainTexture == texture &&
        last.firstIndex + last.indexCount == firstIndex) {
      last.indexCount += count;
      return;
    }
  }
  pass.batches.push_back({material, texture, nullptr, firstIndex, count, Mat4(1)});
}

void AddSprite(RenderPass& pass, GeometryBuffer& geometry, const SpriteDraw& s) {
  const uint32_t first = static_cast<uint32_t>(geometry.indices.size());
  // The pivot becomes the local origin: size (2, 1) with pivot (0.5, 0) spans x -1 to 1 and y 0 to
  // 1.
  const Rect rect{-s.pivot.x * s.size.x, -s.pivot.y * s.size.y, s.size.x, s.size.y};
  geometry.AddRect(rect, s.uvRect, s.color.ToVec4(), s.model);
  AddGeometryBatch(pass, geometry, first, &Resolve(s.material, DefaultSpriteMaterial()), s.texture);
}

void AddPolyline(RenderPass& pass, GeometryBuffer& geometry, const PolylineDraw& line) {
  // A copy, because the frame is const and other cameras need the local points. Only positions are
  // transformed, so the model's scale does not change the width.
  PolylineDraw world = line;
  for (Vec3& p : world.positions) p = Vec3(line.model * Vec4(p, 1));
  const uint32_t first = static_cast<uint32_t>(geometry.indices.size());
  // Lines face the camera that draws them.
  AppendPolylineStrip(world, geometry, pass.camera.rotation * Vec3(0, 0, 1));
  AddGeometryBatch(pass, geometry, first, &Resolve(line.material, DefaultLineMaterial()), nullptr);
}

void AddText(RenderPass& pass, GeometryBuffer& geometry, const TextDraw& text) {
  const uint32_t first = static_cast<uint32_t>(geometry.indices.size());
  for (const GlyphQuad& g : text.glyphs) geometry.AddRect(g.rect, g.uvRect, text.color.ToVec4(), text.model);
  AddGeometryBatch(pass, geometry, first, &Resolve(text.material, DefaultTextMaterial()), text.atlas);
}

RenderPass CameraPass(const FrameDrawList& frame, const CameraView& camera, Vec2 screenSize, GeometryBuffer& geometry) {
  RenderPass pass;
  pass.camera = camera;
  pass.targetSize = camera.target ? Vec2(camera.target->Width(), camera.target->Height()) : screenSize;
  pass.viewport = ViewportPixels(camera, pass.targetSize);
  // A viewport of zero height would divide by zero, so both sides count as at least one pixel.
  const float aspect = float(std::max(pass.viewport.width, 1)) / std::max(pass.viewport.height, 1);
  pass.viewProjection = ProjectionMatrix(camera, aspect) * ViewMatrix(camera);

  std::vector<Entry> entries;
  for (size_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshDraw& m = frame.meshes[i];
    // Meshes sort by the centre of their bounds, as their vertices may lie far from the origin;
    // the other kinds use the model's origin.
    AddEntry(entries, camera, m.sort, *m.material, Kind::Mesh, i, Vec3(m.model * Vec4(m.mesh->GetBounds().center, 1)));
  }
  for (size_t i = 0; i < frame.sprites.size(); ++i)
    AddEntry(entries, camera, frame.sprites[i].sort, Resolve(frame.sprites[i].material, DefaultSpriteMaterial()),
             Kind::Sprite, i, Origin(frame.sprites[i].model));
  for (size_t i = 0; i < frame.polylines.size(); ++i)
    AddEntry(entries, camera, frame.polylines[i].sort, Resolve(frame.polylines[i].material, DefaultLineMaterial()),
             Kind::Polyline, i, Origin(frame.polylines[i].model));
  for (size_t i = 0; i < frame.texts.size(); ++i)
    AddEntry(entries, camera, frame.texts[i].sort, Resolve(frame.texts[i].material, DefaultTextMaterial()), Kind::Text,
             i, Origin(frame.texts[i].model));
  // The sequence number is unique within the list, so no two entries tie and std::sort gives the
  // same order each time.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.queue, a.sortingLayer, a.sortingOrder, a.farness, a.sequence) <
           std::tie(b.queue, b.sortingLayer, b.sortingOrder, b.farness, b.sequence);
  });

  for (const Entry& e : entries) {
    switch (e.kind) {
      case Kind::Mesh: {
        const MeshDraw& m = frame.meshes[e.index];
        pass.batches.push_back({m.material, nullptr, m.mesh, 0, 0, m.model});
        break;
      }
      case Kind::Sprite: AddSprite(pass, geometry, frame.sprites[e.index]); break;
      case Kind::Polyline: AddPolyline(pass, geometry, frame.polylines[e.index]); break;
      case Kind::Text: AddText(pass, geometry, frame.texts[e.index]); break;
    }
  }
  return pass;
}

RenderPass UiPass(const FrameDrawList& frame, Vec2 screenSize, GeometryBuffer& geometry) {
  RenderPass pass;
  pass.camera.clear = ClearMode::Nothing;
  pass.targetSize = screenSize;
  pass.viewport = {0, 0, int(screenSize.x), int(screenSize.y)};
  // Screen points map one to one, with (0, 0) at the bottom left.
  pass.viewProjection = glm::ortho(0.f, screenSize.x, 0.f, screenSize.y, -1.f, 1.f);
  for (const UiQuad& q : frame.ui) {
    const uint32_t first = static_cast<uint32_t>(geometry.indices.size());
    if (q.radial)
      geometry.AddRadialFan(q.rect, q.uvRect, q.color.ToVec4(), q.radial->amount, q.radial->startDegrees,
                            q.radial->clockwise);
    else geometry.AddRect(q.rect, q.uvRect, q.color.ToVec4(), Mat4(1));
    AddGeometryBatch(pass, geometry, first, &Resolve(q.material, DefaultUiMaterial()), q.texture);
  }
  return pass;
}

}  // namespace

const Material& DefaultSpriteMaterial() {
  // Built on first use, so the shader must be registered by then. The address stays the same
  // afterwards, which batching relies on when it compares material pointers.
  static const Material m(BuiltInShader("Sprites/Default"));
  return m;
}
const Material& DefaultLineMaterial() {
  static const Material m(BuiltInShader("Line/VertexColor"));
  return m;
}
const Material& DefaultUiMaterial() {
  static const Material m(BuiltInShader("UI/Image"));
  return m;
}
const Material& DefaultTextMaterial() {
  static const Material m(BuiltInShader("UI/Text"));
  return m;
}

void PrepareFrame(const FrameDrawList& frame, Vec2 screenSize, PreparedFrame& out) {
  out.geometry.Clear();
  out.passes.clear();
  std::vector<const CameraView*> cameras;
  for (const CameraView& c : frame.cameras) cameras.push_back(&c);
  std::stable_sort(cameras.begin(), cameras.end(), [](const CameraView* a, const CameraView* b) {
    // False sorts before true, so a texture camera of depth 5 comes before a screen camera of
    // depth 0, and the screen can show textures drawn this frame.
    return std::make_tuple(!a->target, a->depth) < std::make_tuple(!b->target, b->depth);
  });
  for (const CameraView* c : cameras) out.passes.push_back(CameraPass(frame, *c, screenSize, out.geometry));
  if (!frame.ui.empty()) out.passes.push_back(UiPass(frame, screenSize, out.geometry));
}

}  // namespace engine
