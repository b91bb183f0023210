/*
 * Checks the UI from touch to handler and from layout to draw list. In the pointer tests a touch
 * script plays over a run of frames, the event system turns screen pixels into rays, and hits on a
 * flat area or a real button come back as named method calls on one recording component, whose log
 * is compared with the expected events. The layout and drawing tests build their own canvases and
 * read rectangles or collected quads directly. Event system, input and fonts are reached through
 * shared accessors, so each test creates its engine first.
 */
#include <gtest/gtest.h>

#include "engine/core/bound_event.h"
#include "engine/core/type_registry.h"
#include "engine/input/touch_script.h"
#include "engine/setup/engine_systems.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_types.h"

using namespace engine;

namespace {

// A drawing area: the plane z = 0 over x, y in [-5, 5], seen by an
// orthographic camera where one world unit is 72 pixels, centred on screen.
class PlaneArea : public PointerRaycaster {
 public:
  GameObject* area = nullptr;
  bool RaycastPointer(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t,
                      PointerHit& hit) override {
    // Rays parallel to the plane or heading towards -z are rejected first, which also keeps the
    // division below from dividing by zero.
    if (direction.z <= 0) return false;
    const float t = -origin.z / direction.z;
    const Vec3 p = origin + direction * t;
    if (t > maxDistance || std::abs(p.x) > 5 || std::abs(p.y) > 5) return false;
    hit.gameObject = area;
    hit.point = p;
    hit.distance = t;
    return true;
  }
};

// The ray starts 10 units in front of the plane and has unit length, so a hit lies at distance 10.
// Pixel (432, 712) gives x = (432 - 360) / 72 = 1 and y = (712 - 640) / 72 = 1.
PointerRay ScreenToRay(const Vec2& s) { return {{(s.x - 360) / 72, (s.y - 640) / 72, -10}, {0, 0, 1}}; }

// Records the pointer events it is bound to, with their world points.
class Recorder : public Component {
 public:
  std::vector<std::string> events;
  std::vector<Vec3> points;
  std::vector<int> pointerIds;
  // Appends to all three lists together, so an index means the same event in each; data that is
  // not a pointer event adds nothing. A press is noted where the finger went down, the other
  // events where it is now.
  void Note(const char* what, BaseEventData* data, bool press) {
    auto* e = dynamic_cast<PointerEventData*>(data);
    if (!e) return;
    events.push_back(what);
    points.push_back(press ? e->pointerPressRaycast.worldPosition : e->pointerCurrentRaycast.worldPosition);
    pointerIds.push_back(e->pointerId);
  }
  void OnPointerDown(BaseEventData* d) { Note("down", d, true); }
  void OnDrag(BaseEventData* d) { Note("drag", d, false); }
  void OnPointerUp(BaseEventData* d) { Note("up", d, false); }
  // Adds a name but no point or id, so after a click the lists no longer line up by index.
  void OnClickButton() { events.push_back("click"); }
};

class PointerEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUITypes();
    // The bound calls below find these methods by their registered names, so the strings here and
    // there must match exactly.
    RegisterComponent<Recorder>("Test.Recorder")
        .Method("OnPointerDown", &Recorder::OnPointerDown)
        .Method("OnDrag", &Recorder::OnDrag)
        .Method("OnPointerUp", &Recorder::OnPointerUp)
        .Method("OnClickButton", &Recorder::OnClickButton);
    EventSystem::Get().screenToRay = ScreenToRay;
    // With no threshold, scripted moves count as drags without first having to cover a minimum
    // distance.
    EventSystem::Get().dragThreshold = 0;
    game = GameObject::Create("Game")->AddComponent<Recorder>();
    plane.area = GameObject::Create("Area");
    auto* trigger = plane.area->AddComponent<EventTrigger>();
    // Each trigger type gets its own entry with one call, all aimed at the single recorder, so the
    // log keeps the order of delivery across types.
    for (auto [type, method] :
         {std::pair{EventTriggerType::PointerDown, "OnPointerDown"}, std::pair{EventTriggerType::Drag, "OnDrag"},
          std::pair{EventTriggerType::PointerUp, "OnPointerUp"}}) {
      EventTriggerEntry entry;
      entry.eventID = type;
      entry.callback.calls.push_back(BoundCall{Ref<GameObject>(&game->gameObject()), "", method, {}});
      trigger->triggers.push_back(entry);
    }
    AddPointerRaycaster(&plane);

    // A canvas with one button at the bottom centre: 200 x 100 canvas units.
    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<RectTransform>();
    GameObject* buttonGo = GameObject::Create("Button");
    buttonGo->transform().SetParent(&canvasGo->transform());
    auto* rt = buttonGo->AddComponent<RectTransform>();
    // Anchor and pivot are both the bottom centre, so the position is the gap between the canvas's
    // bottom edge and the button's, and the width spreads evenly to both sides.
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {0, 20};
    rt->sizeDelta = {200, 100};
    buttonGo->AddComponent<Image>();
    button = buttonGo->AddComponent<Button>();
    button->onClick.calls.push_back(BoundCall{Ref<GameObject>(&game->gameObject()), "", "OnClickButton", {}});
  }
  // The raycaster was registered by address and is a member of the fixture, so it has to be taken
  // out before the fixture is destroyed.
  void TearDown() override { RemovePointerRaycaster(&plane); }
  // The frames must run past the script's last time, or its final touches are not played. A parse
  // error fails the test but returns only from this helper, so the caller's checks still run.
  void Play(const char* script, int frames = 120) {
    std::vector<ScriptedEvent> events;
    std::string error;
    ASSERT_TRUE(ParseTouchScript(script, events, error)) << error;
    TouchScript::Get().Append(events);
    engine.RunFrames(frames);
  }
  // Declared first, so it is built before the other members and destroyed after them; the two
  // pointers below do not own what they point to.
  EngineWithSystems engine;
  PlaneArea plane;
  Recorder* game = nullptr;
  Button* button = nullptr;
};

TEST_F(PointerEvents, DragAcrossTheAreaDeliversWorldPositions) {
  Play(R"([{"t": 0.1, "down": [360, 640]}, {"t": 0.2, "move": [432, 640]}, {"t": 0.3, "move": [432, 712]},
           {"t": 0.4, "up": [504, 712]}, {"t": 0.5, "finger": 1, "down": [288, 568]}, {"t": 0.6, "finger": 1, "up": [288, 568]}])");
  // The first finger's release is 72 pixels from its last move, yet that adds no drag: the jump
  // shows only in the point of the "up". The second finger does not move, so it gives no drag
  // either.
  const std::vector<std::string> expected = {"down", "drag", "drag", "up", "down", "up"};
  EXPECT_EQ(game->events, expected);
  const std::vector<Vec3> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {-1, -1, 0}, {-1, -1, 0}};
  ASSERT_EQ(game->points.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(game->points[i].x, points[i].x, 1e-4) << i;
    EXPECT_NEAR(game->points[i].y, points[i].y, 1e-4) << i;
  }
  EXPECT_EQ(game->pointerIds, (std::vector<int>{0, 0, 0, 0, 1, 1}));
}

TEST_F(PointerEvents, TouchStartingOnAButtonGoesToTheButton) {
  // The button spans x 260..460, y 20..120 on a 720 x 1280 screen.
  Play(R"([{"t": 0.1, "down": [360, 60]}, {"t": 0.2, "move": [360, 400]}, {"t": 0.3, "up": [360, 400]},
           {"t": 0.5, "tap": [360, 70]}])");
  // The move ends at world y = (400 - 640) / 72 = -3.33, which is over the area, yet no drag or up
  // is logged there: a touch stays with what it was pressed on. The single click comes from the
  // later tap.
  EXPECT_EQ(game->events, (std::vector<std::string>{"click"}))
      << "the area never saw the first touch; a release off the button is no click";
  EXPECT_TRUE(EventSystem::Get().Raycast({360, 60}).isUI);
  EXPECT_FALSE(EventSystem::Get().Raycast({360, 640}).isUI);
}

TEST_F(PointerEvents, DisabledButtonIgnoresClicksAndPointerOverReportsFinger) {
  button->SetInteractable(false);
  Play(R"([{"t": 0.1, "tap": [360, 60]}])");
  EXPECT_TRUE(game->events.empty());
  // A press without a release keeps finger 0 down on the button while the queries run. The
  // disabled button still counts as being under the finger; finger 1 has no touch.
  Input::Get().QueueTouch({RawTouchEvent::Kind::Down, 0, {360, 60}});
  engine.Frame();
  EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject(0));
  EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject(1));
}

TEST(RectLayout, AnchorsFitTallAndShortScreens) {
  EngineWithSystems engine;
  struct Case {
    int width, height;
    Rect topBar;  // full-width bar, 100 canvas units, anchored to the top
  } cases[] = {{720, 1280, {0, 1180, 720, 100}}, {720, 1680, {0, 1580, 720, 100}}, {1080, 1920, {0, 1180, 720, 100}}};
  // The canvas stays 720 units wide and its height follows the screen's shape. For 1080 x 1920 the
  // scale is 1.5, so the canvas is 1920 / 1.5 = 1280 high and the bar starts at 1280 - 100 = 1180.
  for (const Case& c : cases) {
    Input::Get().SetScreenSize(c.width, c.height);
    GameObject* canvasGo = GameObject::Create("Canvas");
    Canvas* canvas = canvasGo->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = 0;  // match width: tall phones get more height
    canvasGo->AddComponent<RectTransform>();
    GameObject* bar = GameObject::Create("Bar");
    bar->transform().SetParent(&canvasGo->transform());
    auto* rt = bar->AddComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // The anchors already span the full width and the size is added to that span, so 0 means
    // exactly as wide as the canvas.
    rt->sizeDelta = {0, 100};
    EXPECT_EQ(rt->rect(), c.topBar) << c.width << "x" << c.height;
    const Rect s = rt->screenRect();
    EXPECT_NEAR(s.y + s.height, static_cast<float>(c.height), 1e-3) << "touches the top of the screen";
  }
}

}  // namespace

// --- drawing ---

namespace {

TEST(CanvasDrawing, ImagesFillAndTextBecomeUiQuadsInHierarchyOrder) {
  EngineWithSystems engine;
  UiFonts::Get().Clear();
  auto font = Font::LoadFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0, "en");
  ASSERT_TRUE(font);
  UiFonts::Get().Register("NotoSans", font);

  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<RectTransform>();
  // Children keep their default anchors and end up centred on the 720 x 1280 canvas. The order of
  // these calls is the sibling order, which makes the bar the first quad.
  auto addChild = [&](const char* name, Vec2 size) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&canvasGo->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    return go;
  };
  Image* bar = addChild("Bar", {400, 40})->AddComponent<Image>();
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.25f;
  bar->color = {1, 0, 0, 1};
  Text* label = addChild("Label", {600, 100})->AddComponent<Text>();
  label->text = "Level 12";
  label->fontSize = 40;
  GameObject* hidden = addChild("Hidden", {10, 10});
  hidden->AddComponent<Image>();
  hidden->SetActive(false);

  FrameDrawList list;
  CanvasRenderer::Get().Collect(list);
  // "Level 12" has seven visible glyphs, since the space needs no quad; with the bar that makes
  // eight.
  ASSERT_GE(list.ui.size(), 8u) << "one bar quad and a quad per visible glyph";
  const UiQuad& q = list.ui[0];
  EXPECT_EQ(q.rect, (Rect{160, 620, 100, 40})) << "a quarter of the 400-wide bar, from the left";
  EXPECT_FLOAT_EQ(q.uvRect.width, 0.25f);
  EXPECT_EQ(q.color, (Color{1, 0, 0, 1}));
  for (size_t i = 1; i < list.ui.size(); ++i) {
    // The 600 x 100 label centred at (360, 640) covers x 60 to 660 and y 590 to 690.
    const Rect& g = list.ui[i].rect;
    EXPECT_GE(g.x, 60);
    EXPECT_LE(g.x + g.width, 660);
    EXPECT_GE(g.y, 590);
    EXPECT_LE(g.y + g.height, 690) << "glyphs stay inside the label's rectangle";
    EXPECT_NE(list.ui[i].texture, nullptr) << "glyphs sample the atlas";
  }

  // A label destroyed between frames leaves nothing behind: the next pass
  // draws only the bar and never touches the freed label.
  GameObject::Destroy(&label->gameObject());
  engine.Frame();
  FrameDrawList after;
  CanvasRenderer::Get().Collect(after);
  // Collecting adds to the list instead of replacing it, so two passes give two quads: the bar
  // twice, and nothing from the inactive image.
  CanvasRenderer::Get().Collect(after);
  EXPECT_EQ(after.ui.size(), 2u);
  UiFonts::Get().Clear();
}

}  // namespace
