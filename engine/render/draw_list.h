#pragma once
// What one frame asks the renderer to draw: cameras, and the things they
// may see. Components fill a FrameDrawList every frame; the back end renders
// it. Pointers in a draw list are transient: they must stay valid until the
// frame is rendered, and nothing keeps them afterwards.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class Projection { Orthographic, Perspective };

// What a camera does to its viewport before drawing.
enum class ClearMode {
  SolidColor,  // colour to `background`, depth to far
  DepthOnly,   // depth to far, colour kept (paint accumulates)
  Nothing,     // neither
};

// A camera looks along its local +Z with +Y up (left-handed world, as scene
// files give positions).
struct CameraView {
  Vec3 position{0, 0, -10};
  Quat rotation{1, 0, 0, 0};
  Projection projection = Projection::Orthographic;
  float orthographicSize = 5;             // half the view height, world units
  float fieldOfView = 60;                 // vertical, degrees
  float nearClip = 0.3f, farClip = 1000;  // world units along the view
  Rect viewport{0, 0, 1, 1};              // part of the target, 0 … 1 from the lower left
  ClearMode clear = ClearMode::SolidColor;
  Color background{0, 0, 0, 1};
  uint32_t cullingMask = ~0u;  // bit n set: draws things on layer n
  int depth = 0;               // cameras render in ascending depth
  // Null renders to the screen; otherwise into this texture (the CPU
  // rasteriser or a GL framebuffer, as its RenderPath says).
  std::shared_ptr<RenderTexture> target;
};

// Where an item sorts within a camera: render queue first, then sorting
// layer, then order in layer, then submission order.
struct SortKey {
  int layer = 0;  // scene layer 0 … 31, tested against cullingMask
  int sortingLayer = 0;
  int sortingOrder = 0;
};

// A mesh drawn with a material.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 model{1};  // local to world
  SortKey sort;
};

// A textured rectangle, batched with neighbours that share its material
// and texture.
struct SpriteDraw {
  const Texture* texture = nullptr;
  const Material* material = nullptr;  // null: the shared "Sprites/Default"
  Rect uvRect{0, 0, 1, 1};             // part of the texture shown
  Vec2 size{1, 1};                     // world units
  Vec2 pivot{0.5f, 0.5f};              // 0 … 1 within the rectangle
  Color color;
  Mat4 model{1};
  SortKey sort;
};

// A line through `positions` (world space, or local to `model`), widths
// and colours blended from start to end along its length.
struct PolylineDraw {
  std::vector<Vec3> positions;
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor, endColor;
  bool loop = false;                   // joins the last point back to the first
  const Material* material = nullptr;  // null: the shared "Line/VertexColor"
  Mat4 model{1};
  SortKey sort;
};

// One glyph (or any atlas cell) of a text.
struct GlyphQuad {
  Rect rect;  // in the text's units: world units, or UI pixels
  Rect uvRect{0, 0, 1, 1};
};

// Quads cut from a coverage atlas (an R8 texture), drawn with "UI/Text"
// unless a material is given.
struct TextDraw {
  const Texture* atlas = nullptr;
  std::vector<GlyphQuad> glyphs;
  Color color;
  const Material* material = nullptr;
  Mat4 model{1};
  SortKey sort;
};

// A rectangle of the UI canvas, in screen pixels from the lower-left corner
// of the logical screen, drawn after every camera in submission order.
struct UiQuad {
  Rect rect;
  Rect uvRect{0, 0, 1, 1};
  const Texture* texture = nullptr;    // null: white
  const Material* material = nullptr;  // null: the shared "UI/Image"
  Color color;
  // A radial fill: only the part swept by a hand from the centre is drawn.
  struct Radial {
    float amount = 1;         // 0 … 1 of a full turn
    float startDegrees = 90;  // where the hand starts: 0 right, 90 up
    bool clockwise = true;
  };
  std::optional<Radial> radial;
};

struct FrameDrawList {
  std::vector<CameraView> cameras;
  std::vector<MeshDraw> meshes;
  std::vector<SpriteDraw> sprites;
  std::vector<PolylineDraw> polylines;
  std::vector<TextDraw> texts;  // in the world
  std::vector<UiQuad> ui;
  // A mesh draw whose material is a copy of `material` taken now, for
  // immediate draws that change material values between draws of one frame
  // (a brush whose "_Canvas_ST" moves with every stamp). The copy lives in
  // this list until Clear().
  void AddMeshWithMaterialCopy(const Mesh& mesh, const Material& material, const Mat4& model, const SortKey& sort);
  // UI text: the glyphs become UI quads (in UI pixels) at the current end
  // of `ui`, so later UI quads draw over them.
  void AddUiText(const TextDraw& text);
  void Clear();

 private:
  std::deque<Material> materialCopies_;  // deque: stable addresses
};

}  // namespace engine
