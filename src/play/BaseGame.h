#pragma once
// The mini-game framework. Every level scene holds exactly one BaseGame;
// the game view begins it, polls HasEnd() each frame and ends it before the
// scene goes. Each mini-game declares its own pair on the CRTP templates:
//
//   namespace LegSpinGame {
//   class Game;
//   class GameItem;
//   class Game : public BaseGame::Game<Game, GameItem> { ... };
//   class GameItem : public BaseGame::GameItem<Game, GameItem> { ... };
//   }
//
// The three frame hooks (UpdateGame, FixedUpdateGame, LateUpdateGame) run
// only while the game is RUNNING: from the frame after BeginGame until the
// frame it ends. The first SetWin/SetLose decides the outcome. Main thread.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/enum_names.h"

namespace BaseGame {

class BaseGame : public engine::Component {
 public:
  enum class RunState : int32_t { IDLE = -2, RUNNING = -1, WIN = 0, LOSE = 1 };

  // Frame time (seconds) captured at the start of the last frame hook.
  float deltaTime = 0;
  RunState runState = RunState::IDLE;
  // Shows a hint text in the game view's bubble; installed by the game view, may be empty.
  std::function<void(const std::string&)> dialogTriggerAction;

  // --- virtual operations, in slot order ---
  // Base: only refreshes deltaTime. Game<P, C> overrides it without calling it.
  virtual void BeginGame(bool isRefresh);
  virtual void EndGame(bool isRefresh) {}
  virtual void UpdateGame(float dt) {}
  virtual void FixedUpdateGame(float dt) {}
  virtual void LateUpdateGame(float dt) {}
  // Called once, by the SetWin/SetLose that ends the game.
  virtual void Cleanup() {}

  float GetDeltaTime() const { return deltaTime; }
  void SetDialogAction(std::function<void(const std::string&)> action) { dialogTriggerAction = std::move(action); }
  bool HasEnd() const { return runState == RunState::WIN || runState == RunState::LOSE; }
  bool HasWon() const { return runState == RunState::WIN; }
  bool HasLost() const { return runState == RunState::LOSE; }
  bool IsRunning() const { return runState == RunState::RUNNING; }
  // Only while RUNNING: the end state, then Cleanup(); otherwise nothing.
  void SetWin() { End(RunState::WIN); }
  void SetLose() { End(RunState::LOSE); }

  // --- engine hooks ---
  void Awake() override { runState = RunState::IDLE; }
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void End(RunState outcome);
};

// The empty base of every mini-game item (lets scene queries find items of any game).
class BaseGameItem : public engine::Component {};

template <class P, class C>
class GameItem;

template <class P, class C>
class Game : public BaseGame {
 public:
  // The items, in the order they were added. The items' objects belong to
  // the level scene; a Ref reads empty once its item is gone.
  std::vector<engine::Ref<C>> gameItems;
  // When set, BeginGame adds every active C of the loaded scenes itself.
  bool autoAddItems = true;

  void BeginGame(bool isRefresh) override {
    runState = RunState::RUNNING;
    if (!autoAddItems) return;
    for (C* item : engine::Engine::Current().FindObjectsOfType<C>()) AddObject(item);
  }
  void EndGame(bool isRefresh) override {}

  // Removes the items deleted since the last call (each told EndGame and
  // destroyed) and updates the others; items added meanwhile wait for the
  // next frame. Survivors keep their order.
  void UpdateGame(float dt) override {
    const size_t count = gameItems.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      engine::Ref<C> item = gameItems[i];
      if (item && item->IsDeleted()) {
        item->SetGame(nullptr);
        item->EndGame();
        item->Destroy();
        continue;
      }
      if (item) item->UpdateGame(dt);
      if (item) gameItems[kept++] = item;  // an item whose object died with the scene is dropped
    }
    gameItems.erase(gameItems.begin() + kept, gameItems.begin() + count);
  }
  void FixedUpdateGame(float dt) override {
    ForLiveItems([dt](C& item) { item.FixedUpdateGame(dt); });
  }
  void LateUpdateGame(float dt) override {
    ForLiveItems([dt](C& item) { item.LateUpdateGame(dt); });
  }
  // Destroys the deleted items' objects; the list itself is left as it is.
  void Cleanup() override {
    for (const engine::Ref<C>& item : gameItems)
      if (item && item->IsDeleted()) item->Destroy();
  }

  // Makes this game the item's owner and begins it; lists it once.
  void AddObject(C* item) {
    item->SetGame(static_cast<P*>(this));
    item->BeginGame();
    if (std::find(gameItems.begin(), gameItems.end(), engine::Ref<C>(item)) == gameItems.end())
      gameItems.emplace_back(item);
  }

  // On creation and on destruction; derived games call these first.
  void Awake() override {
    BaseGame::Awake();
    gameItems.clear();
  }
  void OnDestroy() override { gameItems.clear(); }

 private:
  template <class Fn>
  void ForLiveItems(Fn fn) {
    for (size_t i = 0; i < gameItems.size(); ++i)
      if (C* item = gameItems[i].Get(); item && !item->IsDeleted()) fn(*item);
  }
};

template <class P, class C>
class GameItem : public BaseGameItem {
 public:
  engine::Ref<P> game;
  bool isDeleted = false;

  // --- virtual operations, in slot order ---
  void Awake() override {}
  void OnDestroy() override {}
  // Clears isDeleted.
  virtual void BeginGame() { isDeleted = false; }
  virtual void EndGame() {}
  virtual void UpdateGame(float dt) {}
  virtual void FixedUpdateGame(float dt) {}
  virtual void LateUpdateGame(float dt) {}

  void SetGame(P* owner) { game = engine::Ref<P>(owner); }
  // Forward to the owning game; nothing without one.
  void SetWin() {
    if (game) game->SetWin();
  }
  void SetLose() {
    if (game) game->SetLose();
  }
  void Delete() { isDeleted = true; }
  bool IsDeleted() const { return isDeleted; }
  // Destroys the item's object, only once it is marked deleted.
  void Destroy() {
    if (isDeleted) engine::GameObject::Destroy(&gameObject());
  }
};

// Registers "BaseGame.BaseGame" and "BaseGame.BaseGameItem" for scene queries and bases.
void RegisterBaseGameTypes();

}  // namespace BaseGame

template <>
struct engine::EnumNames<BaseGame::BaseGame::RunState> {
  using R = BaseGame::BaseGame::RunState;
  static constexpr std::pair<const char*, R> values[] = {
      {"IDLE", R::IDLE}, {"RUNNING", R::RUNNING}, {"WIN", R::WIN}, {"LOSE", R::LOSE}};
};
