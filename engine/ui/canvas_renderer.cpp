#include "engine/ui/canvas_renderer.h"

#include <algorithm>

#include "engine/core/required_system.h"
#include "engine/render/render_system.h"
#include "engine/text/text_quads.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fonts.h"

namespace engine {

CanvasRenderer& CanvasRenderer::Get() { return RequiredSystem<CanvasRenderer>("CanvasRenderer"); }

CanvasRenderer::CanvasRenderer() {
  // Headless runs draw no screen: laying out the UI would be wasted work.
  collectorId_ = RenderSystem::Get().AddCollector([this](FrameDrawList& list) {
    if (RenderSystem::Get().backend().DrawsScreen()) Collect(list);
  });
}

CanvasRenderer::~CanvasRenderer() {
  if (Engine::HasCurrent())
    if (auto* rs = Engine::Current().GetSystem<RenderSystem>()) rs->RemoveCollector(collectorId_);
}

void CanvasRenderer::Collect(FrameDrawList& list) {
  std::vector<Canvas*> canvases = Engine::Current().FindObjectsOfType<Canvas>();
  std::erase_if(canvases, [](Canvas* c) {
    const Transform* p = c->transform().parent();
    return p && p->gameObject().GetComponentInParent<Canvas>();
  });
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : canvases) DrawTree(c->gameObject(), list);
  // Forget layouts of labels that are gone.
  std::erase_if(layouts_, [](const auto& entry) { return !*entry.second.alive; });
}

void CanvasRenderer::DrawTree(GameObject& go, FrameDrawList& list) {
  if (!go.activeInHierarchy()) return;
  for (const auto& c : go.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(c.get())) DrawImage(*image, list);
    else if (auto* raw = dynamic_cast<const RawImage*>(c.get())) DrawRawImage(*raw, list);
    else if (auto* text = dynamic_cast<const Text*>(c.get())) DrawText(*text, list);
  }
  for (Transform* child : go.transform().children()) DrawTree(child->gameObject(), list);
}

static bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

// The filled part of an image: horizontal and vertical fills cut the
// rectangle and its UVs from the fill origin; a radial fill is drawn as the
// part of the whole rectangle a clock hand sweeps (RadialOf).
static void ApplyFill(const Image& image, Rect& rect, Rect& uv) {
  if (image.type != ImageType::Filled || image.fillMethod == FillMethod::Radial360) return;
  const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (image.fillMethod == FillMethod::Horizontal) {
    const float cut = rect.width * (1 - f), uvCut = uv.width * (1 - f);
    if (image.fillOrigin == 1) {
      rect.x += cut;
      uv.x += uvCut;
    }
    rect.width -= cut;
    uv.width -= uvCut;
  } else {
    const float cut = rect.height * (1 - f), uvCut = uv.height * (1 - f);
    if (image.fillMethod == FillMethod::Vertical && image.fillOrigin == 1) {
      rect.y += cut;
      uv.y += uvCut;
    }
    rect.height -= cut;
    uv.height -= uvCut;
  }
}

// A radial fill starts at the top, right, bottom or left (fill origin 0 … 3)
// and turns clockwise unless `fillClockwise` is off.
static std::optional<UiQuad::Radial> RadialOf(const Image& image) {
  if (image.type != ImageType::Filled || image.fillMethod != FillMethod::Radial360) return std::nullopt;
  return UiQuad::Radial{std::clamp(image.fillAmount, 0.0f, 1.0f), 90.0f - 90.0f * (image.fillOrigin & 3),
                        image.fillClockwise};
}

static void PreserveAspect(const Texture& texture, Rect& rect) {
  const float aspect = static_cast<float>(texture.Width()) / std::max(1, texture.Height());
  if (rect.width / std::max(rect.height, 1e-6f) > aspect) {
    const float w = rect.height * aspect;
    rect.x += (rect.width - w) / 2;
    rect.width = w;
  } else {
    const float h = rect.width / aspect;
    rect.y += (rect.height - h) / 2;
    rect.height = h;
  }
}

void CanvasRenderer::DrawImage(const Image& image, FrameDrawList& list) {
  const RectTransform* rt = image.rectTransform();
  if (!rt) return;
  // Aspect fitting and fills cut the laid-out rectangle; scale then moves
  // the result with the element.
  Rect rect = rt->layoutScreenRect();
  Rect uv{0, 0, 1, 1};
  if (image.preserveAspect && image.sprite) PreserveAspect(*image.sprite, rect);
  ApplyFill(image, rect, uv);
  rect = rt->screenScaling().Apply(rect);
  if (IsEmpty(rect)) return;
  list.ui.push_back(UiQuad{rect, uv, image.sprite.get(), image.material.get(), image.color, RadialOf(image)});
}

void CanvasRenderer::DrawRawImage(const RawImage& image, FrameDrawList& list) {
  const RectTransform* rt = image.rectTransform();
  if (!rt) return;
  const Rect rect = rt->screenRect();
  if (IsEmpty(rect)) return;
  list.ui.push_back(UiQuad{rect, image.uvRect, image.texture.get(), image.material.get(), image.color, std::nullopt});
}

static TextStyle StyleOf(const Text& text, float scale) {
  TextStyle style;
  style.fontSize = text.fontSize * scale;
  style.lineSpacing = text.lineSpacing;
  style.wordWrap = text.wrap;
  style.bestFit = text.bestFit;
  style.minFontSize = std::max(6.0f, style.fontSize * 0.4f);
  const int a = static_cast<int>(text.alignment);
  style.hAlign = static_cast<TextHAlign>(a % 3);
  style.vAlign = static_cast<TextVAlign>(a / 3);
  style.direction = text.rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto;
  style.color = text.color;
  return style;
}

const TextLayout& CanvasRenderer::LayoutFor(const Text& text, const Vec2& box, float scale) {
  CachedText& cached = layouts_[&text];
  // A new label may sit at a dead one's address: its token tells them apart.
  const bool same = cached.alive == text.LifeToken() && cached.text == text.text && cached.font == text.font &&
                    cached.fontSize == text.fontSize * scale && cached.lineSpacing == text.lineSpacing &&
                    cached.alignment == static_cast<int>(text.alignment) && cached.wrap == text.wrap &&
                    cached.bestFit == text.bestFit && cached.rightToLeft == text.rightToLeft && cached.box == box;
  if (!same) {
    cached = CachedText{text.LifeToken(),
                        text.text,
                        text.font,
                        text.fontSize * scale,
                        text.lineSpacing,
                        static_cast<int>(text.alignment),
                        text.wrap,
                        text.bestFit,
                        text.rightToLeft,
                        box,
                        {}};
    cached.layout =
        LayoutText(text.text, UiFonts::Get().ChainFor(text.font), StyleOf(text, scale), Rect{0, 0, box.x, box.y});
  }
  return cached.layout;
}

const Texture* CanvasRenderer::PageTexture(int page) {
  while (static_cast<int>(pageTextures_.size()) <= page) {
    const AtlasPage& p = atlas_.Page(static_cast<int>(pageTextures_.size()));
    pageTextures_.push_back(std::make_unique<Texture>(p.width, p.height, TextureFormat::R8));
    pageVersions_.push_back(0);
  }
  // One texture per page for the whole run, updated in place: draws made
  // earlier in this frame point at it and see the glyphs added since.
  const AtlasPage& p = atlas_.Page(page);
  Texture& tex = *pageTextures_[page];
  if (pageVersions_[page] != p.version) {
    // Atlas rows are stored top first; textures count rows from the bottom.
    std::span<Color32> pixels = tex.MutablePixels();
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        pixels[static_cast<size_t>(p.height - 1 - y) * p.width + x] =
            Color32{p.pixels[static_cast<size_t>(y) * p.width + x], 0, 0, 255};
    tex.MarkChanged();
    pageVersions_[page] = p.version;
  }
  return &tex;
}

void CanvasRenderer::DrawText(const Text& text, FrameDrawList& list) {
  const RectTransform* rt = text.rectTransform();
  if (!rt || text.text.empty() || UiFonts::Get().empty()) return;
  // Lines are laid out in the unscaled rectangle; the glyph quads are then
  // scaled with the element.
  const ScreenScaling scaling = rt->screenScaling();
  if (!scaling.IsVisible()) return;
  const Rect r = rt->layoutScreenRect();
  const Canvas* canvas = rt->canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1;
  const TextLayout& layout = LayoutFor(text, {r.width, r.height}, scale);
  const std::vector<TextQuad> quads = BuildTextQuads(layout, atlas_);
  // One draw per atlas page; layout y runs down from the box's top.
  std::map<int, TextDraw> byPage;
  for (const TextQuad& q : quads) {
    TextDraw& draw = byPage[q.page];
    draw.color = text.color;
    const Rect laidOut{r.x + q.screen.x, r.y + r.height - q.screen.y - q.screen.height, q.screen.width,
                       q.screen.height};
    draw.glyphs.push_back(
        GlyphQuad{scaling.Apply(laidOut), Rect{q.uv.x, 1 - q.uv.y - q.uv.height, q.uv.width, q.uv.height}});
  }
  for (auto& [page, draw] : byPage) {
    draw.atlas = PageTexture(page);
    list.AddUiText(draw);
  }
}

}  // namespace engine
