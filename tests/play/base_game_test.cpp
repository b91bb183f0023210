/*
 * Exercises the game and item base templates with a small game that counts its cleanups and items
 * that write each hook call to a shared log. Some tests run whole engine frames, others call the
 * game's update methods directly to control a single step. With autoAddItems on, items created
 * before BeginGame take part once it has run; with it off they join through AddObject. The order
 * of log entries and of gameItems is what most checks rest on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "play/BaseGame.h"

namespace {

// Each class passes both names to its base template, so both must be declared before either is
// defined.
class TestGame;
class TestItem;

class TestGame : public BaseGame::Game<TestGame, TestItem> {
 public:
  int cleanups = 0;
  // The count comes on top of the base cleanup, which still has to run.
  void Cleanup() override {
    ++cleanups;
    Game::Cleanup();
  }
};

class TestItem : public BaseGame::GameItem<TestGame, TestItem> {
 public:
  // The hooks use this pointer unchecked, so it must be set before the item joins a running game.
  // MakeItem does that; a Spawner is set up by hand.
  std::vector<std::string>* log = nullptr;
  std::string label;
  void EndGame() override { log->push_back(label + ":end"); }
  void UpdateGame(float) override { log->push_back(label + ":update"); }
  void FixedUpdateGame(float) override { log->push_back(label + ":fixed"); }
  void LateUpdateGame(float) override { log->push_back(label + ":late"); }
};

// Adds another item to its game during its own update.
class Spawner : public TestItem {
 public:
  TestItem* spawn = nullptr;
  void UpdateGame(float dt) override {
    TestItem::UpdateGame(dt);
    // The exchange empties the field before the call, so the item is added in the first update and
    // not again in later ones.
    if (spawn) game->AddObject(std::exchange(spawn, nullptr));
  }
};

class BaseGameTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  std::vector<std::string> log;

  TestGame* MakeGame(bool autoAdd = true) {
    auto* game = engine::GameObject::Create("Game")->AddComponent<TestGame>();
    game->autoAddItems = autoAdd;
    return game;
  }
  TestItem* MakeItem(const std::string& label) {
    auto* item = engine::GameObject::Create(label)->AddComponent<TestItem>();
    item->log = &log;
    item->label = label;
    return item;
  }
  std::vector<std::string> Labels(const TestGame& game) {
    std::vector<std::string> out;
    for (const auto& item : game.gameItems) out.push_back(item->label);
    return out;
  }
};

TEST_F(BaseGameTest, FirstOutcomeWinsAndCleanupRunsOnce) {
  TestGame* game = MakeGame();
  game->SetWin();  // before BeginGame: IDLE, nothing happens
  EXPECT_FALSE(game->HasEnd());
  EXPECT_EQ(game->cleanups, 0);
  game->BeginGame(false);
  game->SetWin();
  game->SetLose();
  EXPECT_TRUE(game->HasWon());
  EXPECT_FALSE(game->HasLost());
  EXPECT_EQ(game->cleanups, 1);
}

TEST_F(BaseGameTest, HooksRunOnlyWhileRunning) {
  TestGame* game = MakeGame();
  MakeItem("a");
  engine.Frame();
  EXPECT_TRUE(log.empty()) << "IDLE: no hook may run";
  game->BeginGame(false);
  engine.Frame();
  EXPECT_NE(std::find(log.begin(), log.end(), "a:update"), log.end());
  game->SetLose();
  log.clear();
  engine.Frame();
  EXPECT_TRUE(log.empty()) << "ended: no hook may run";
}

TEST_F(BaseGameTest, DeletedItemIsToldEndAndDestroyedAtNextUpdateAndSkippedMeanwhile) {
  TestGame* game = MakeGame();
  TestItem* a = MakeItem("a");
  // A Ref can be tested after the object is destroyed, where a raw pointer would dangle; the check
  // after the frame below depends on that.
  engine::Ref<TestItem> b(MakeItem("b"));
  game->BeginGame(false);
  b->Delete();
  // Deleting only marks the item: the fixed and late hooks pass over it, and EndGame waits for the
  // next UpdateGame.
  game->FixedUpdateGame(0.02f);
  game->LateUpdateGame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:fixed", "a:late"}));
  log.clear();
  game->UpdateGame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:update", "b:end"}));
  EXPECT_FALSE(b->game) << "its game is cleared first";
  engine.Frame();  // destruction is deferred to the end of the frame
  EXPECT_FALSE(b);
  EXPECT_EQ(Labels(*game), std::vector<std::string>{"a"});
  (void)a;
}

TEST_F(BaseGameTest, SurvivorsKeepTheirOrder) {
  TestGame* game = MakeGame();
  std::vector<TestItem*> items;
  for (const char* label : {"a", "b", "c", "d", "e"}) items.push_back(MakeItem(label));
  game->BeginGame(false);
  // Two separate gaps expose a removal that fills holes from the back: moving e into the place of
  // b would put it before c.
  items[1]->Delete();
  items[3]->Delete();
  game->UpdateGame(0.016f);
  EXPECT_EQ(Labels(*game), (std::vector<std::string>{"a", "c", "e"}));
}

TEST_F(BaseGameTest, ItemsAddedDuringTheWalkWaitForTheNextFrame) {
  TestGame* game = MakeGame(false);
  TestItem* late = MakeItem("late");
  auto* spawner = engine::GameObject::Create("spawner")->AddComponent<Spawner>();
  spawner->log = &log;
  spawner->label = "spawner";
  spawner->spawn = late;
  game->BeginGame(false);
  // The spawner is the sole listed item when the walk starts, and the list grows while its own
  // hook is still running.
  game->AddObject(spawner);
  game->UpdateGame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"spawner:update"})) << "the new item is not visited this frame";
  EXPECT_EQ(Labels(*game), (std::vector<std::string>{"spawner", "late"}));
  log.clear();
  game->UpdateGame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"spawner:update", "late:update"}));
}

TEST_F(BaseGameTest, AddingTwiceBeginsTwiceButListsOnce) {
  TestGame* game = MakeGame(false);
  TestItem* a = MakeItem("a");
  game->BeginGame(false);
  // The item is marked before it ever joined, so AddObject has to clear the flag on a first add as
  // well as on the repeat below.
  a->Delete();
  game->AddObject(a);
  EXPECT_FALSE(a->IsDeleted()) << "BeginGame clears isDeleted";
  a->Delete();
  game->AddObject(a);
  EXPECT_FALSE(a->IsDeleted());
  EXPECT_EQ(game->gameItems.size(), 1u);
  EXPECT_EQ(a->game.Get(), game);
}

TEST_F(BaseGameTest, WithoutAutoAddTheListStaysEmptyUntilTheGameAddsItems) {
  TestGame* game = MakeGame(false);
  MakeItem("a");
  game->BeginGame(false);
  EXPECT_TRUE(game->gameItems.empty());
}

TEST_F(BaseGameTest, ItemWithoutGameCannotEndAnything) {
  TestGame* game = MakeGame(false);
  TestItem* a = MakeItem("a");
  game->BeginGame(false);
  // The game is running, but the item has no link to it yet. The same kind of call takes effect
  // once AddObject has set that link.
  a->SetWin();
  EXPECT_FALSE(game->HasEnd());
  game->AddObject(a);
  a->SetLose();
  EXPECT_TRUE(game->HasLost());
}

}  // namespace
