#pragma once
// Draws the UI canvases: every active image, raw image and text label of
// each root canvas (lowest sorting order first), in hierarchy order, as UI
// quads of the frame's draw list, each where RectTransform::screenRect puts
// it (scale included). Text is laid out with engine/text in the unscaled
// rectangle, its glyph quads then scaled with the element; the glyphs come
// from one shared atlas.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

class Canvas;
class GameObject;
class Image;
class RawImage;
class Text;

class CanvasRenderer final : public System {
 public:
  // The canvas renderer of the current engine (made at set-up, else throws);
  // making it registers its collector with the render system.
  static CanvasRenderer& Get();
  CanvasRenderer();
  ~CanvasRenderer() override;

  // Fills `list.ui` with the canvases' elements (the render system calls it).
  void Collect(FrameDrawList& list);

 private:
  struct CachedText {
    std::shared_ptr<const bool> alive;  // the label's life token: the key may point at freed memory
    std::string text, font;
    float fontSize = 0, lineSpacing = 0;
    int alignment = 0;
    bool wrap = false, bestFit = false, rightToLeft = false;
    Vec2 box;
    TextLayout layout;
  };
  void DrawTree(GameObject& go, FrameDrawList& list);
  void DrawImage(const Image& image, FrameDrawList& list);
  void DrawRawImage(const RawImage& image, FrameDrawList& list);
  void DrawText(const Text& text, FrameDrawList& list);
  const TextLayout& LayoutFor(const Text& text, const Vec2& box, float scale);
  const Texture* PageTexture(int page);

  uint64_t collectorId_ = 0;
  GlyphAtlas atlas_;
  std::vector<std::unique_ptr<Texture>> pageTextures_;
  std::vector<uint64_t> pageVersions_;
  std::map<const Text*, CachedText> layouts_;
};

}  // namespace engine
