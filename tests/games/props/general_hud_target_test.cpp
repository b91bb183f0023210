// The target counter inside the general HUD: hidden on load, shown by the
// games that count targets, and never by a game that only resets it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "play/GeneralHUD.h"
#include "play/TargetUpdater.h"

using namespace engine;

namespace {

struct CounterCase {
  const char* name;
  std::function<void(GeneralHUD&)> play;  // what the game does with its HUD after the load
  bool shown;
  const char* text;
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class GeneralHudTargetTest : public ::testing::TestWithParam<CounterCase> {
 protected:
  // The HUD as its template builds it: the counter is an active child with its label.
  GeneralHUD& LoadedHud() {
    GameObject* root = GameObject::Create("GeneralHUD");
    GameObject* counter = GameObject::Create("Target");
    counter->transform().SetParent(&root->transform());
    auto* label = counter->AddComponent<Text>();
    label->text = "0/4";
    auto* updater = counter->AddComponent<TargetUpdater>();
    updater->content = Ref<Text>(label);
    auto* hud = root->AddComponent<GeneralHUD>();
    hud->target = Ref<TargetUpdater>(updater);
    hud->OnLoaded();  // as the view stack does once the view is made
    return *hud;
  }

  Engine engine_;
};

TEST_P(GeneralHudTargetTest, TheCounterShowsOnlyOnceAGameCountsTargets) {
  const CounterCase& c = GetParam();
  GeneralHUD& hud = LoadedHud();
  c.play(hud);
  engine_.Frame();
  EXPECT_EQ(hud.target->gameObject().activeInHierarchy(), c.shown);
  EXPECT_EQ(hud.target->content->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Games, GeneralHudTargetTest,
                         ::testing::Values(CounterCase{"NoTargets", [](GeneralHUD&) {}, false, "0/4"},
                                           CounterCase{"OnlyReset", [](GeneralHUD& h) { h.Reset(); }, false, "0/4"},
                                           CounterCase{"SetTarget", [](GeneralHUD& h) { h.SetTarget(3); }, true, "0/3"},
                                           CounterCase{"NextTarget", [](GeneralHUD& h) { h.NextTarget(); }, true,
                                                       "1/4"},
                                           CounterCase{"SetThenNext",
                                                       [](GeneralHUD& h) {
                                                         h.SetTarget(2);
                                                         h.NextTarget();
                                                         h.NextTarget();
                                                       },
                                                       true, "2/2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shown, the counter runs its show task: it hides itself 2 s after the last change.
TEST_F(GeneralHudTargetTest, AShownCounterRunsItsShowTask) {
  GeneralHUD& hud = LoadedHud();
  hud.SetTarget(5);
  EXPECT_TRUE(hud.target->IsShowing());
  engine_.RunSeconds(2.5);
  EXPECT_FALSE(hud.target->IsShowing());
}

}  // namespace
