#pragma once
// The level catalogue and the player's progress: the level list from the
// configuration, the set of finished levels (kept in "game.bin"), which
// level comes next and the number shown for it, the milestones of the
// rating prompt and the push registration, and the developer mode with its
// console commands. A persistent singleton made on first use. Main thread.
//
// Levels are known by the MD5 of their name, so a new list may reorder,
// insert or append levels: finished ones stay finished wherever they move
// and play goes on with the first unfinished ones in list order.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/LevelHash.h"
#include "appcore/Singleton.h"
#include "engine/core/event.h"
#include "engine/platform/console.h"

namespace Lumetta {

// What the catalogue asks of subsystems that build on it (the view stack,
// the play loop, the ads). The program's set-up (drawgame::ConnectBootServices)
// sets every one once per process; a hook left empty is skipped.
struct GameApplicationLinks {
  // Ends the running mini-game with a win (BaseGame::SetWin).
  std::function<void(engine::Component& game)> winGame;
  // Pushes the view template at `path` on the view stack layer `layer`
  // (UILayer values: BACKGROUND 0, FOREGROUND 1, OVERLAY 2) and calls
  // `shown` once the view is on the stack (never, when it cannot be made).
  std::function<void(const std::string& path, int layer, std::function<void()> shown)> pushView;
  // The game view on the foreground layer: EnableHUD(value).
  std::function<void(bool value)> enableHUD;
  // Ad mediation: TurnOffAds, IsInitialized, ShowBanner, its debugging screen.
  std::function<void()> turnOffAds;
  std::function<bool()> isAdMediationInitialized;
  std::function<void()> showBanner;
  std::function<void()> showMediationDebugger;
  // Called with the console when developer mode creates it, so other
  // modules can add their own commands.
  std::function<void(engine::Console&)> addConsoleCommands;
};

class GameApplication : public Utilities::SingletonPersistentAutoCreate<GameApplication> {
 public:
  static constexpr uint16_t DATA_VERSION = 1;
  static constexpr const char* SAVED_FILE_NAME = "game.bin";
  static constexpr const char* HAS_SHOW_RATE = "hasShowRate";
  static constexpr const char* RATE_VIEW = "UI/Views/RateView";
  static constexpr int OVERLAY_LAYER = 2;
  // Where the community link points until the configuration gives one.
  static constexpr const char* DEFAULT_COMMUNITY_LINK = "https://lumetta.example/community";

  // --- fields, in the catalogue's declaration order ---
  // Raised once per run when the push-notification milestone is reached.
  engine::Event<> InitFireBaseEvent;
  int PushNotificationMinLevel = 15;
  int RatingMinLevel = 5;
  bool hasRegisteredPN = false;
  bool hasShowRatingGame = false;
  std::set<LevelHash> savedLevelHashes;
  std::unique_ptr<LevelHasher> md5Hasher;
  // Null (no list yet) is told apart from an empty list.
  std::unique_ptr<std::vector<std::string>> levelList;
  std::unique_ptr<std::vector<LevelHash>> levelHashList;
  std::vector<int> levelIndices;
  int startLevelNumber = 0;
  int levelIndexPos = 0;
  int numPlayedLevels = 0;
  engine::Ref<engine::Component> currentGame;
  std::string debugCode;
  bool isDebugMode = false;
  float debugScreenRatio = -1;
  int originalScreenWidth = 0;
  int originalScreenHeight = 0;
  float originalScreenRatio = -1;
  engine::Ref<engine::Console> terminal;
  bool isAtTestLevel = false;
  std::string testLevelName;
  int testLevelNumber = -1;
  std::vector<std::string> scenesInBuild;
  std::string discordLink = DEFAULT_COMMUNITY_LINK;
  bool isShowBanner = false;

  // Process-wide: the catalogue is made on first use, after the set-up ran.
  static inline GameApplicationLinks links;

  // Creation: reads "hasShowRate", makes the hasher, lists the packed
  // level scenes (every scene of the package index but the first).
  void Awake() override;

  // Reads "game.bin" into savedLevelHashes (see ProgressFile.h); a damaged
  // file is logged ("[Exception Catched]") and keeps what was read.
  void LoadData();
  // Replaces "game.bin" with savedLevelHashes (ascending), atomically.
  void SaveData();
  // Stores the list and rebuilds the play order.
  void GenerateLevelList(const std::vector<std::string>& levels);
  // Rebuilds hashes, unfinished indices and counters; keeps levelIndexPos.
  void UpdateLevelList();

  void BeginLevel() { levelIndexPos = 0; }
  // Marks the current level finished, advances, fires milestones; true
  // while a level remains.
  bool NextLevel();

  std::string GetLevelName() const;
  int GetLevelNumber() const;
  // 1-based position of the current level in the list, or -1.
  int GetLevelIndex() const;
  bool IsAtEndLevel() const;
  bool HasScene(const std::string& name) const;
  void SetCurrentGame(engine::Component* game);

  void EnableDebugMode();
  // Opens the console in its small form, if it exists.
  void ShowTerminal();
  void EnableHUD(bool value);
  void ShowBanner();
  // Always false on Android.
  bool NeedRequestAuthorizationTracking() const { return false; }
  bool ShouldShowATT() const { return false; }

 private:
  bool IsTestLevel() const { return isDebugMode && !testLevelName.empty(); }
  int PlayOrderCount() const { return static_cast<int>(levelIndices.size()); }
  int ListLength() const { return levelList ? static_cast<int>(levelList->size()) : 0; }
  void CheckShowRating();
  void RegisterPN();
  void ClearTestLevel();
  void WinCurrentGame();
  void ClearProgress();

  // Console commands (GameApplicationCommands.cpp).
  void RegisterCommands(engine::Console& console);
  void GotoLevel(const engine::ConsoleArgs& args);
  void ResetGame();
  void ClearSave();
  void SetResolution(const engine::ConsoleArgs& args);
  void ResetResolution();
  void CaptureScreenSize();
};

}  // namespace Lumetta
