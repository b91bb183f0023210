/*
 * Runs a UIManager on view files written to a temporary folder and checks how its layers load,
 * show, hide and unload views. Pushes and pops are queued, so a test issues its requests, calls
 * Settle to run frames until the manager is ready, and then compares the notification log, the
 * callbacks or the views' active state. The test views write to that log through a global pointer,
 * which is set only while a test runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animator.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_index.h"
#include "ui/UIManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Views are created from files and can't be handed the log, so they find it here; null means
// notifications are dropped.
std::vector<std::string>* g_log = nullptr;

// A view that records its notifications.
class TestView : public UIView {
 public:
  std::string label;
  void OnLoaded() override { Note("loaded"); }
  void OnActivated() override { Note("activated"); }
  void OnDeactivated() override { Note("deactivated"); }
  void OnUnloaded() override { Note("unloaded"); }
  void OnEndPlayingAnimShow() override {
    // The base handler has to run as well, since this override replaces the method that the show
    // clip's event calls.
    UIView::OnEndPlayingAnimShow();
    Note("shown");
  }

 private:
  void Note(const char* what) {
    if (g_log) g_log->push_back(label + ":" + what);
  }
};

// Each clip lasts 0.2 s and calls its end method at t = 0.2, which is how a view learns that its
// animation is over. The transitions start from Any, so a trigger works whichever state the
// animator is in.
const char* kController = R"({"parameters": ["Show", "Hide"], "defaultState": "Idle",
  "states": [{"name": "Idle"},
             {"name": "Show", "clip": {"length": 0.2, "events": [{"t": 0.2, "method": "OnEndPlayingAnimShow"}]}},
             {"name": "Hide", "clip": {"length": 0.2, "events": [{"t": 0.2, "method": "OnEndPlayingAnimHide"}]}}],
  "transitions": [{"from": "Any", "to": "Show", "trigger": "Show"}, {"from": "Any", "to": "Hide", "trigger": "Hide"}]})";

class ViewStack : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    RegisterAnimationTypes();
    RegisterViewStackTypes();
    RegisterComponent<TestView>("Test.View").Base<UIView>().Field("label", &TestView::label);
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("viewstack_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "Resources/UI/Views");
    fs::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes/index.json") << R"({"scenes": []})";
    std::ofstream(root / "view.controller.json") << kController;
    // The flag is isFullscreen: Y and P are the two views that leave what is below them visible.
    for (auto [name, full] : {std::pair{"A", true}, std::pair{"B", true}, std::pair{"X", true}, std::pair{"Y", false},
                              std::pair{"Z", true}, std::pair{"W", true}, std::pair{"P", false}}) {
      nlohmann::json view = {
          {"objects",
           {{{"name", name},
             {"components",
              {{{"type", "Test.View"}, {"label", name}, {"isFullscreen", full}},
               {{"type", "engine.Animator"}, {"controller", {{"$asset", "view.controller.json"}}}}}}}}}};
      std::ofstream(root / "Resources/UI/Views" / (std::string(name) + ".json")) << view.dump();
    }
    SceneIndex::SetPackageRoot(root.string());
    GameObject* go = GameObject::Create("UIManager");
    for (int i = 0; i < 3; ++i) {
      GameObject* node = GameObject::Create("Layer" + std::to_string(i));
      node->transform().SetParent(&go->transform());
    }
    manager = go->AddComponent<UIManager>();
    // The layer nodes are added in child order, before the first frame runs and before a view is
    // pushed.
    for (int i = 0; i < 3; ++i) manager->LayerTransforms.emplace_back(go->transform().GetChild(i));
  }
  void TearDown() override {
    // The engine member is declared before the log and so destroyed after it; with the pointer
    // cleared, a view that goes down with the engine can't write to a dead vector.
    g_log = nullptr;
    // Every test uses the same view paths, so cached assets must not outlive the folder they were
    // read from.
    Resources::ClearCache();
    ClearAssetCache();
    fs::remove_all(root);
  }
  // Gives up after 600 frames, so a stuck queue shows as a failed expectation and not as a hang.
  // One further frame runs even if the manager was ready at once.
  void Settle() {
    for (int i = 0; i < 600 && !manager->IsReady(); ++i) engine.Frame();
    engine.Frame();
  }
  TestView* Top(UILayer layer) {
    TestView* top = nullptr;
    // Relies on the callback running before GetTopView returns. An empty layer passes null, which
    // the cast keeps as null.
    manager->GetTopView(layer, [&](UIView* v) { top = dynamic_cast<TestView*>(v); });
    return top;
  }
  Engine engine;
  fs::path root;
  std::vector<std::string> log;
  UIManager* manager = nullptr;
};

using Lines = std::vector<std::string>;
constexpr UILayer FG = UILayer::FOREGROUND;

TEST_F(ViewStack, PushPushPopInOneFrameRunInOrder) {
  std::vector<std::string> callbacks;
  manager->PushView("UI/Views/A", FG, [&](UIView*) { callbacks.push_back("A pushed"); });
  manager->PushView("UI/Views/B", FG, [&](UIView*) { callbacks.push_back("B pushed"); });
  manager->PopView(FG, [&] { callbacks.push_back("popped"); });
  Settle();
  EXPECT_EQ(callbacks, (Lines{"A pushed", "B pushed", "popped"}));
  // B activates before A deactivates on the push, and A activates before B deactivates on the pop.
  EXPECT_EQ(log, (Lines{"A:loaded", "A:shown", "A:activated", "B:loaded", "B:shown", "B:activated", "A:deactivated",
                        "A:activated", "B:deactivated", "B:unloaded"}))
      << "B loads only after A's show ended; the new top hears first";
  ASSERT_NE(Top(FG), nullptr);
  EXPECT_EQ(Top(FG)->label, "A");
  EXPECT_TRUE(Top(FG)->IsActive()) << "popping fullscreen B shows A again";
}

TEST_F(ViewStack, FullscreenPushHidesDownToTheFirstFullscreenView) {
  for (const char* v : {"Z", "X", "Y"}) manager->PushView(std::string("UI/Views/") + v, FG, nullptr);
  Settle();
  std::vector<TestView*> views;
  // The true argument includes inactive objects; without it Z, which is already hidden, would not
  // be found.
  for (TestView* t : engine.FindObjectsOfType<TestView>(true)) views.push_back(t);
  auto find = [&](const std::string& label) {
    for (TestView* t : views)
      if (t->label == label) return t;
    // The cast gives both returns the same type, which the lambda's deduced return type requires.
    return static_cast<TestView*>(nullptr);
  };
  ASSERT_TRUE(find("Z") && find("X") && find("Y"));
  EXPECT_FALSE(find("Z")->IsActive()) << "X hid Z when pushed";
  find("Z")->SetActive(true);  // make Z visible to see that W stops at X
  // From the bottom the stack is Z, X, Y. W hides Y, which isn't fullscreen, then X, which is, and
  // stops there, so Z keeps the state set by hand.
  manager->PushView("UI/Views/W", FG, nullptr);
  Settle();
  EXPECT_FALSE(find("Y")->IsActive());
  EXPECT_FALSE(find("X")->IsActive());
  EXPECT_TRUE(find("Z")->IsActive()) << "the walk stops after the first fullscreen view";
}

TEST_F(ViewStack, NonFullscreenPushHidesNothingButDeactivates) {
  manager->PushView("UI/Views/A", FG, nullptr);
  Settle();
  log.clear();
  manager->PushView("UI/Views/P", FG, nullptr);
  Settle();
  // A hears that it lost the top although it stays visible: deactivation follows the stack, not
  // visibility.
  EXPECT_EQ(log, (Lines{"P:loaded", "P:shown", "P:activated", "A:deactivated"}));
  EXPECT_TRUE(engine.FindObjectsOfType<TestView>()[0]->IsActive());
}

TEST_F(ViewStack, GetTopOfEmptyLayerAndPopOfViewBelowTheTop) {
  bool called = false;
  // A non-null start value, never dereferenced, proves that the callback really passed null.
  UIView* top = reinterpret_cast<UIView*>(1);
  manager->GetTopView(UILayer::OVERLAY, [&](UIView* v) {
    called = true;
    top = v;
  });
  EXPECT_TRUE(called);
  EXPECT_EQ(top, nullptr);

  bool popCalled = false;
  manager->PopView(UILayer::OVERLAY, [&] { popCalled = true; });
  EXPECT_TRUE(manager->IsReady()) << "popping an empty layer does nothing";
  Settle();
  EXPECT_FALSE(popCalled);

  UIView* a = nullptr;
  manager->PushView("UI/Views/A", FG, [&](UIView* v) { a = v; });
  manager->PushView("UI/Views/B", FG, nullptr);
  Settle();
  manager->PopView(a, nullptr);
  Settle();
  EXPECT_EQ(Top(FG)->label, "A") << "PopView(view) pops the layer's top, here B";
}

TEST_F(ViewStack, WaitForReadyEndsAfterQueuedPushes) {
  struct Waiter : Component {};
  Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
  manager->PushView("UI/Views/A", FG, nullptr);
  manager->PushView("UI/Views/B", FG, nullptr);
  bool done = false;
  // The manager and the flag are parameters because a coroutine copies those into its frame;
  // captures would die with the temporary lambda while the task is still waiting.
  w->StartTask([](UIManager* m, bool* flag) -> Task {
    co_await m->WaitForReady();
    *flag = true;
  }(manager, &done));
  int frames = 0;
  while (!done && frames < 600) {
    engine.Frame();
    ++frames;
  }
  EXPECT_TRUE(done);
  EXPECT_EQ(Top(FG)->label, "B") << "both pushes completed before the wait ended";
  // Two animations of 0.2 s make 0.4 s, or 24 frames at 60 per second; fewer would mean that the
  // wait or the second push did not wait for a show to end.
  EXPECT_GE(frames, 24) << "two 0.2 s show animations";
}

}  // namespace
