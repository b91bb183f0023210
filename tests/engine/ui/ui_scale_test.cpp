// Scale on UI elements: what is drawn and what takes touches is the laid-out
// rectangle scaled about each pivot, the element's own scale and its parents'.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "engine/input/input.h"
#include "engine/input/touch_script.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/setup/engine_systems.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fonts.h"

using namespace engine;

namespace {

GameObject* AddCanvas(Vec2 referenceResolution) {
  GameObject* go = GameObject::Create("Canvas");
  go->AddComponent<Canvas>()->referenceResolution = referenceResolution;
  go->AddComponent<RectTransform>();
  return go;
}

RectTransform* AddRect(const char* name, GameObject* parent, Vec2 size, Vec2 pivot = {0.5f, 0.5f},
                       Vec2 position = {0, 0}) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->sizeDelta = size;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  return rt;
}

void SetScale(RectTransform* rt, Vec2 s) { rt->transform().SetLocalScale({s.x, s.y, 1}); }

void ExpectRectNear(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

// The screen is 360 x 640 for a 720 x 1280 canvas (0.5 pixels per canvas
// unit), so a mistake in combining the canvas factor with a pivot shows.
// A 400 x 400 panel sits at the canvas centre (360, 640); the element is an
// image inside it, anchored to the panel's centre.
struct ScaleCase {
  const char* name;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};  // anchoredPosition, canvas units
  Vec2 size{200, 100};  // canvas units
  Vec2 scale{1, 1};
  Vec2 panelScale{1, 1};
  float fill = 1;             // horizontal fill from the left
  std::optional<Rect> drawn;  // screen pixels; none: nothing drawn
  std::optional<Rect> hit;    // screen pixels; none: touches pass through
};

const ScaleCase kScaleCases[] = {
    {.name = "scale 1", .drawn = Rect{130, 295, 100, 50}, .hit = Rect{130, 295, 100, 50}},
    {.name = "half about a centred pivot",
     .scale = {0.5f, 0.5f},
     .drawn = Rect{155, 307.5f, 50, 25},
     .hit = Rect{155, 307.5f, 50, 25}},
    {.name = "half about the bottom-left pivot",
     .pivot = {0, 0},
     .scale = {0.5f, 0.5f},
     .drawn = Rect{180, 320, 50, 25},
     .hit = Rect{180, 320, 50, 25}},
    {.name = "zero on x", .scale = {0, 1}, .drawn = {}, .hit = {}},
    {.name = "zero on y", .pivot = {0, 1}, .scale = {1, 0}, .drawn = {}, .hit = {}},
    {.name = "offset child of a doubled parent",
     .position = {50, 0},
     .size = {100, 100},
     .panelScale = {2, 2},
     .drawn = Rect{180, 270, 100, 100},
     .hit = Rect{180, 270, 100, 100}},
    // The child's own scale about its pivot comes first, then the parent's.
    {.name = "doubled top-right child of a halved parent",
     .pivot = {1, 1},
     .position = {100, 100},
     .size = {100, 100},
     .scale = {2, 2},
     .panelScale = {0.5f, 0.5f},
     .drawn = Rect{155, 295, 50, 50},
     .hit = Rect{155, 295, 50, 50}},
    {.name = "a child of a parent at zero", .panelScale = {0, 0}, .drawn = {}, .hit = {}},
    // A fill cuts the laid-out rectangle; the whole rectangle takes touches.
    {.name = "half filled at half scale",
     .scale = {0.5f, 0.5f},
     .fill = 0.5f,
     .drawn = Rect{155, 307.5f, 25, 25},
     .hit = Rect{155, 307.5f, 50, 25}},
};

TEST(UiScale, DrawnRectangleAndHitAreaFollowTheScaleOfTheElementAndItsParents) {
  for (const ScaleCase& c : kScaleCases) {
    SCOPED_TRACE(c.name);
    EngineWithSystems engine;
    Input::Get().SetScreenSize(360, 640);
    GameObject* canvas = AddCanvas({720, 1280});
    RectTransform* panel = AddRect("Panel", canvas, {400, 400});
    SetScale(panel, c.panelScale);
    RectTransform* element = AddRect("Element", &panel->gameObject(), c.size, c.pivot, c.position);
    SetScale(element, c.scale);
    Image* image = element->gameObject().AddComponent<Image>();
    if (c.fill < 1) {
      image->type = ImageType::Filled;
      image->fillAmount = c.fill;
    }

    FrameDrawList list;
    CanvasRenderer::Get().Collect(list);
    EXPECT_EQ(list.ui.size(), c.drawn ? 1u : 0u);
    if (c.drawn && !list.ui.empty()) ExpectRectNear(list.ui[0].rect, *c.drawn, "drawn quad");

    const Rect unscaled = element->layoutScreenRect();
    const Vec2 centre{unscaled.x + unscaled.width / 2, unscaled.y + unscaled.height / 2};
    auto hits = [&](Vec2 p) { return EventSystem::Get().Raycast(p).gameObject.Get() == &element->gameObject(); };
    if (!c.hit) {
      EXPECT_FALSE(hits(centre)) << "an element scaled to nothing takes no touch";
      continue;
    }
    const Rect& h = *c.hit;
    for (Vec2 inside : {Vec2{h.x + 0.5f, h.y + 0.5f}, Vec2{h.x + h.width - 0.5f, h.y + h.height - 0.5f}})
      EXPECT_TRUE(hits(inside)) << "inside at " << inside.x << ", " << inside.y;
    for (Vec2 outside : {Vec2{h.x - 0.5f, h.y + h.height / 2}, Vec2{h.x + h.width + 0.5f, h.y + h.height / 2},
                         Vec2{h.x + h.width / 2, h.y - 0.5f}, Vec2{h.x + h.width / 2, h.y + h.height + 0.5f}})
      EXPECT_FALSE(hits(outside)) << "outside at " << outside.x << ", " << outside.y;
  }
}

// A tap goes to the button only where the button is drawn.
TEST(UiScale, ButtonsArePressedWhereTheyAreDrawn) {
  struct Case {
    const char* name;
    Vec2 scale;
    Vec2 tap;
    bool clicked;
  } cases[] = {
      {"scaled to zero, tapped at its centre", {0, 0}, {360, 640}, false},
      {"doubled, tapped beyond its laid-out edge", {2, 2}, {360 + 150, 640}, true},
      {"halved, tapped inside its laid-out edge", {0.5f, 0.5f}, {360 + 75, 640}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineWithSystems engine;
    EventSystem::Get();
    GameObject* canvas = AddCanvas({720, 1280});
    RectTransform* rt = AddRect("Button", canvas, {200, 100});
    SetScale(rt, c.scale);
    rt->gameObject().AddComponent<Image>();
    int clicks = 0;
    Button* button = rt->gameObject().AddComponent<Button>();
    button->onClick.runtime.Add([&](BaseEventData*) { ++clicks; });
    std::vector<ScriptedEvent> events;
    std::string error;
    const std::string script =
        "[{\"t\": 0.1, \"tap\": [" + std::to_string(c.tap.x) + ", " + std::to_string(c.tap.y) + "]}]";
    ASSERT_TRUE(ParseTouchScript(script, events, error)) << error;
    TouchScript::Get().Append(events);
    engine.RunFrames(30);
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
  }
}

// Text lays out in the unscaled rectangle and its glyph quads scale about
// the pivot with the element; at scale 0 it draws nothing.
TEST(UiScale, TextGlyphsScaleWithTheirLabel) {
  EngineWithSystems engine;
  UiFonts::Get().Clear();
  auto font = Font::LoadFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0, "en");
  ASSERT_TRUE(font);
  UiFonts::Get().Register("NotoSans", font);
  GameObject* canvas = AddCanvas({720, 1280});
  RectTransform* rt = AddRect("Label", canvas, {600, 100}, {0, 0.5f});
  Text* label = rt->gameObject().AddComponent<Text>();
  label->text = "Target 3/4";
  label->fontSize = 40;
  auto glyphsAt = [&](Vec2 scale) {
    SetScale(rt, scale);
    FrameDrawList list;
    CanvasRenderer::Get().Collect(list);
    std::vector<Rect> rects;
    for (const UiQuad& q : list.ui) rects.push_back(q.rect);
    return rects;
  };
  const std::vector<Rect> full = glyphsAt({1, 1});
  ASSERT_GE(full.size(), 8u);
  const std::vector<Rect> scaled = glyphsAt({0.5f, 0.25f});
  ASSERT_EQ(scaled.size(), full.size()) << "the same lines, laid out in the unscaled rectangle";
  const Vec2 pivot{360, 640};  // the label's left middle, at the canvas centre
  for (size_t i = 0; i < full.size(); ++i) {
    const Rect& g = full[i];
    ExpectRectNear(
        scaled[i],
        Rect{pivot.x + (g.x - pivot.x) * 0.5f, pivot.y + (g.y - pivot.y) * 0.25f, g.width * 0.5f, g.height * 0.25f},
        "glyph");
  }
  EXPECT_TRUE(glyphsAt({1, 0}).empty());
  UiFonts::Get().Clear();
}

// On the GL back end: a red image scaled to 0 leaves the background, a
// green 80 x 40 image at half scale about its bottom-left corner covers
// exactly 40 x 20 pixels there.
TEST(UiScale, OffscreenPixelsShowOnlyTheScaledImage) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  EngineWithSystems engine;
  if (!RenderSystem::Get().OpenWindow(
          {.title = "uiscale", .logicalWidth = 180, .logicalHeight = 320, .width = 180, .height = 320}))
    GTEST_SKIP() << "no GL 3.3 window";
  Input::Get().SetScreenSize(180, 320);
  Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->backgroundColor = {0, 0, 1, 1};
  GameObject* canvas = AddCanvas({180, 320});
  RectTransform* hidden = AddRect("Hidden", canvas, {100, 100});
  SetScale(hidden, {0, 0});
  hidden->gameObject().AddComponent<Image>()->color = {1, 0, 0, 1};
  RectTransform* half = AddRect("Half", canvas, {80, 40}, {0, 0}, {20, 30});
  half->anchorMin = half->anchorMax = {0, 0};
  SetScale(half, {0.5f, 0.5f});
  half->gameObject().AddComponent<Image>()->color = {0, 1, 0, 1};
  CanvasRenderer::Get();
  engine.Frame();

  Texture shot;
  ASSERT_TRUE(RenderSystem::Get().backend().ReadScreen(shot));
  ASSERT_EQ(shot.Width(), 180);
  ASSERT_EQ(shot.Height(), 320);
  int green = 0, background = 0, other = 0;
  bool greenOutside = false;
  for (int y = 0; y < shot.Height(); ++y)
    for (int x = 0; x < shot.Width(); ++x) {
      const Color32 p = shot.GetPixel(x, y);
      if (p.r == 0 && p.g == 255 && p.b == 0) {
        ++green;
        greenOutside |= x < 20 || x >= 60 || y < 30 || y >= 50;
      } else if (p.r == 0 && p.g == 0 && p.b == 255) {
        ++background;
      } else {
        ++other;
      }
    }
  EXPECT_EQ(green, 40 * 20);
  EXPECT_FALSE(greenOutside) << "green only over x 20..60, y 30..50 (rows from the bottom)";
  EXPECT_EQ(other, 0) << "no red from the image scaled to 0";
  EXPECT_EQ(background, 180 * 320 - green);
}

}  // namespace
