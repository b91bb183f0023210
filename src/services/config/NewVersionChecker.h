#pragma once
// Asks the maker's API server ("rc/build") for the newest build on the store
// and remembers whether it is newer than this one. A scene-bound singleton
// component; the game view reads HasNewVersionOnStore after each new level
// and shows the update prompt. Main thread only.
#include <optional>
#include <string>

#include "appcore/Singleton.h"
#include "engine/core/task.h"
#include "services/build_settings/GameInfo.h"

namespace Lumetta::SDK {

class NewVersionChecker : public Utilities::SingletonComponent<NewVersionChecker> {
 public:
  static constexpr const char* UPDATER_API = "rc/build";
  static constexpr const char* TAG = "[NewVersionChecker]";
  // The platform word of the request body.
  static constexpr const char* PLATFORM = "android";

  // Starts a check, unless one runs or one succeeded in this run. A failed
  // check is tried again at the next call.
  void StartCheckingNewVersion(const GameInfo& gameInfo);
  bool IsChecking() const { return checkingTask.IsRunning(); }
  bool HasNewVersionOnStore() const { return hasNewBuildVersion; }
  // Forgets the newer build (the prompt has been shown).
  void ResetChecker() { hasNewBuildVersion = false; }

  // Whether `storeBuild` (the answer's message) names a newer build than
  // `thisBuild`; nothing when either is not a 32-bit decimal number.
  static std::optional<bool> IsNewerBuild(const std::string& storeBuild, const std::string& thisBuild);

 private:
  engine::Task CheckingNewVersion(GameInfo gameInfo);

  bool isNewVersionChecked = false;
  engine::TaskHandle checkingTask;
  bool hasNewBuildVersion = false;
};

}  // namespace Lumetta::SDK
