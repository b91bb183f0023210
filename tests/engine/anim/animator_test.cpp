/*
 * Checks the Animator on a small four-state controller, frame by frame, and then the easing curves
 * and the controller loader on their own. The fixture parses kController and builds a Panel with
 * an Image, a Listener and an Animator, plus a Badge child that one track addresses by path. Tests
 * set triggers between frames, run an exact number of frames, and compare the state name, the
 * animated values and the calls the Listener recorded.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/graphic.h"

using namespace engine;

namespace {

// Records the frame on which its animation events arrive.
class Listener : public Component {
 public:
  std::vector<std::pair<std::string, int64_t>> calls;
  void OnShown() { calls.emplace_back("OnShown", Time::frameCount()); }
  void OnHidden() { calls.emplace_back("OnHidden", Time::frameCount()); }
  // The argument becomes part of the recorded name, so an event with arg 7 is stored as OnStep7
  // and a lost or wrong argument shows up in the comparison.
  void OnStep(int n) { calls.emplace_back("OnStep" + std::to_string(n), Time::frameCount()); }
};

// Hidden holds alpha at 0 with a single key. Show fades and scales for 0.5 s, then blends into
// Shown, which has no clip and so leaves the values where Show put them. Hide has events but no
// tracks, and can be entered from any state.
const char* kController = R"({
  "parameters": ["Show", "Hide"],
  "defaultState": "Hidden",
  "states": [
    {"name": "Hidden", "clip": {"tracks": [{"property": "alpha", "keys": [{"t": 0, "v": 0}]}]}},
    {"name": "Show", "clip": {"length": 0.5,
      "tracks": [{"property": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 1}]},
                 {"path": "Badge", "property": "localScale", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.5, "v": [2, 2, 2], "ease": "quadOut"}]}],
      "events": [{"t": 0.25, "method": "OnStep", "arg": 7}, {"t": 0.5, "method": "OnShown"}]}},
    {"name": "Shown", "clip": null},
    {"name": "Hide", "clip": {"length": 0.25, "events": [{"t": 0.25, "method": "OnHidden"}]}}
  ],
  "transitions": [
    {"from": "Hidden", "to": "Show", "trigger": "Show"},
    {"from": "Show", "to": "Shown", "atEnd": true, "duration": 0.1},
    {"from": "Any", "to": "Hide", "trigger": "Hide"},
    {"from": "Hide", "to": "Hidden", "atEnd": true}
  ]})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names given here are the strings that the events in kController use to reach the
    // methods.
    RegisterComponent<Listener>("Test.Listener")
        .Method("OnShown", &Listener::OnShown)
        .Method("OnHidden", &Listener::OnHidden)
        .Method("OnStep", &Listener::OnStep);
    auto controller = std::make_shared<AnimatorController>();
    std::string error;
    ASSERT_TRUE(AnimatorController::FromJson(nlohmann::json::parse(kController), *controller, error)) << error;
    GameObject* go = GameObject::Create("Panel");
    badge = GameObject::Create("Badge");
    badge->transform().SetParent(&go->transform());
    image = go->AddComponent<Image>();
    listener = go->AddComponent<Listener>();
    animator = go->AddComponent<Animator>();
    animator->controller = controller;
    // Called by hand once the controller is assigned, since there was none yet when the component
    // was added.
    animator->OnEnable();
  }
  // Constructed before SetUp runs, so the objects are made inside a live engine. The pointers
  // below only refer to them; the fixture deletes none.
  Engine engine;
  Animator* animator = nullptr;
  Listener* listener = nullptr;
  Image* image = nullptr;
  GameObject* badge = nullptr;
};

// Frame 3 + n shows the clip at n/60 s, because the frame that takes the trigger already advances
// it. The event at 0.25 s therefore falls on frame 18 and the one at 0.5 s on frame 33.
TEST_F(AnimatorTest, TriggerPlaysClipAndEndEventArrivesOnTheEndFrame) {
  engine.RunFrames(3);
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  animator->SetTrigger("Show");  // between frames 3 and 4
  engine.Frame();                // frame 4: the clip starts, 1/60 s in
  EXPECT_EQ(animator->currentStateName(), "Show");
  engine.RunFrames(14);  // frame 18: 15/60 = 0.25 s
  ASSERT_EQ(listener->calls.size(), 1u);
  EXPECT_EQ(listener->calls[0], std::make_pair(std::string("OnStep7"), int64_t{18}));
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
  // Halfway through, quadOut gives 2 * (1 - 0.5 * 0.5) = 1.5, while the linear alpha is at 0.5.
  // The ease written on the later key shapes the span leading up to it.
  EXPECT_NEAR(badge->transform().localScale().x, EaseQuadOut(0, 2, 0.5f), 1e-4);
  engine.RunFrames(15);  // frame 33: 30/60 = 0.5 s, the clip's end
  ASSERT_EQ(listener->calls.size(), 2u);
  EXPECT_EQ(listener->calls[1], std::make_pair(std::string("OnShown"), int64_t{33}));
  EXPECT_EQ(animator->currentStateName(), "Shown") << "transition at the clip's end";
  EXPECT_TRUE(animator->IsInTransition());
  // Ten frames are about 0.167 s, longer than the 0.1 s blend into Shown.
  engine.RunFrames(10);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_FLOAT_EQ(image->color.a, 1);
}

TEST_F(AnimatorTest, AnyStateTriggerAndResetTrigger) {
  animator->SetTrigger("Show");
  animator->ResetTrigger("Show");
  engine.RunFrames(5);
  EXPECT_EQ(animator->currentStateName(), "Hidden") << "a reset trigger fires nothing";
  animator->SetTrigger("Show");
  engine.RunFrames(5);
  // Show is only 5/60 s in, before its first event. Hide lasts 0.25 s, or 15 frames, so 16 frames
  // carry it past its end event and back to Hidden.
  animator->SetTrigger("Hide");  // from any state, mid-clip
  engine.RunFrames(16);
  EXPECT_EQ(animator->currentStateName(), "Hidden");
  ASSERT_FALSE(listener->calls.empty());
  EXPECT_EQ(listener->calls.back().first, "OnHidden");
  for (const auto& c : listener->calls) EXPECT_NE(c.first, "OnShown") << "the interrupted clip never reached its end";
}

TEST_F(AnimatorTest, ShownAgainItGoesOnFromWhereItWasHidden) {
  animator->SetTrigger("Show");
  // The clip takes 30 frames and the blend 6, so 45 leave the animator settled in Shown before it
  // is switched off.
  engine.RunFrames(45);
  ASSERT_EQ(animator->currentStateName(), "Shown");
  ASSERT_FLOAT_EQ(image->color.a, 1);
  animator->gameObject().SetActive(false);
  engine.RunFrames(3);
  animator->gameObject().SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(animator->currentStateName(), "Shown") << "not back in the default (hidden) state";
  EXPECT_FLOAT_EQ(image->color.a, 1);
  EXPECT_TRUE(animator->Play("Hidden")) << "starting over is an explicit call";
  engine.Frame();
  EXPECT_EQ(animator->currentStateName(), "Hidden");
}

// Each case eases from 0 to 10. QuadInOut at 0.25 is 10 * 2 * 0.0625 = 1.25, and BackIn at 0.5 is
// negative because that curve first pulls back below its start.
TEST(Easing, PennerCurvesAtKnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 2.5f},      {Ease::QuadOut, 0.5f, 7.5f},    {Ease::QuadInOut, 0.25f, 1.25f},
      {Ease::QuadInOut, 0.75f, 8.75f},  {Ease::QuintIn, 0.5f, 0.3125f}, {Ease::SineInOut, 0.5f, 5.0f},
      {Ease::BackIn, 0.5f, -0.876975f}, {Ease::BackIn, 1.0f, 10.0f},    {Ease::QuadOut, 0.0f, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, 0, 10, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
}

// Every text is well-formed JSON, so parsing succeeds and the refusal comes from FromJson itself.
// Messages are matched by a fragment, which leaves the rest of the wording free to change. The
// last case shows that a transition with neither a trigger nor atEnd is refused.
TEST(AnimatorControllerTest, BadFilesNameTheProblem) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"states": []})", "at least one state"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "x"}]})", "names no state"},
      {R"({"states": [{"name": "A", "clip": {"tracks": [{"property": "size", "keys": [{"t": 0, "v": 1}]}]}}]})",
       "state \"A\": tracks[0]: unknown"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "needs a \"trigger\""},
  };
  for (const Case& c : cases) {
    AnimatorController controller;
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(c.json), controller, error)) << c.json;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace
