// The drawn developer console: the toggle key, typing into its field and
// running the line, and what its panel and labels show.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/console.h"
#include "engine/setup/engine_systems.h"
#include "engine/ui/console_view.h"
#include "engine/ui/graphic.h"

using namespace engine;

namespace {

class ConsoleViewTest : public ::testing::Test {
 protected:
  ConsoleViewTest() {
    GameObject* root = GameObject::Create("Terminal");
    console = root->AddComponent<Console>();
    console->RegisterCommand(
        "say", [this](const ConsoleArgs& a) { said.push_back(a.empty() ? "" : a[0]); }, 0, 1, "Say");
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&root->transform());
    GameObject* log = GameObject::Create("Log");
    log->transform().SetParent(&panel->transform());
    GameObject* input = GameObject::Create("Input");
    input->transform().SetParent(&panel->transform());
    view = root->AddComponent<ConsoleView>();
    view->panel = Ref<GameObject>(panel);
    view->logText = Ref<Text>(log->AddComponent<Text>());
    view->inputText = Ref<Text>(input->AddComponent<Text>());
    view->visibleLines = 2;
    engine.Frame();  // Start binds the console of the object
  }
  // One frame with these key presses and this typed text.
  void Frame(std::initializer_list<const char*> keys, const std::string& text = "") {
    Input& in = Input::Get();
    for (const char* k : keys) in.QueueKey(k, true);
    if (!text.empty()) in.QueueText(text);
    engine.Frame();
    for (const char* k : keys) in.QueueKey(k, false);
  }

  EngineWithSystems engine;
  Console* console = nullptr;
  ConsoleView* view = nullptr;
  std::vector<std::string> said;
};

TEST_F(ConsoleViewTest, TheToggleKeyOpensAndClosesItAndTheClosedConsoleTakesNoText) {
  EXPECT_FALSE(view->panel->activeSelf()) << "closed: nothing drawn";
  Frame({}, "say lost");
  EXPECT_EQ(view->line(), "");
  Frame({"backquote"}, "`");  // the key also types its character
  EXPECT_TRUE(console->IsOpen());
  EXPECT_TRUE(view->panel->activeSelf());
  EXPECT_EQ(view->line(), "") << "the toggle character is not typed";
  EXPECT_EQ(view->inputText->text, "> _");
  Frame({"backquote"}, "`");
  EXPECT_FALSE(console->IsOpen());
  EXPECT_FALSE(view->panel->activeSelf());
  console->Open(ConsoleState::OpenSmall);  // opened by other means (the title tap) shows too
  engine.Frame();
  EXPECT_TRUE(view->panel->activeSelf());
}

TEST_F(ConsoleViewTest, TypedLinesRunOnReturnAndTheLogShowsTheLatestLines) {
  Frame({"backquote"});
  Frame({}, "say h");
  Frame({}, "é");
  Frame({"backspace"});  // a whole character, not one byte of it
  Frame({}, "i");
  EXPECT_EQ(view->inputText->text, "> say hi_");
  Frame({"return"});
  EXPECT_EQ(said, std::vector<std::string>{"hi"});
  EXPECT_EQ(view->line(), "");
  Frame({"return"});  // an empty line runs nothing
  Frame({}, "nope");
  Frame({"return"});
  EXPECT_EQ(said.size(), 1u);
  // Two visible lines: the echo of the unknown command and its complaint.
  ASSERT_GE(console->lines().size(), 3u);
  const auto& lines = console->lines();
  EXPECT_EQ(view->logText->text, lines[lines.size() - 2] + "\n" + lines.back());
  EXPECT_EQ(lines[lines.size() - 2], "> nope");
}

}  // namespace
