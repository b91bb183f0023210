/*
 * Decides which level is played next and remembers the finished ones. Loaded hashes and the
 * configured list are combined by UpdateLevelList into levelIndices, the unfinished levels in list
 * order, and levelIndexPos walks through it. NextLevel records the level just finished, saves,
 * moves on and checks the milestones. LoadData has to run before the list is generated, or
 * finished levels would be queued again. Other subsystems are reached only through the optional
 * hooks in links.
 */
#include "app/GameApplication.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "app/ProgressFile.h"
#include "appcore/OfflineData.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/bounded_file.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/disk_writer.h"
#include "engine/scene/scene_index.h"
#include "services/util/Logger.h"

namespace Lumetta {

namespace {

constexpr const char* kExceptionTag = "[Exception Catched]";

std::filesystem::path ProgressPath() { return engine::PersistentDataPath() / GameApplication::SAVED_FILE_NAME; }

}  // namespace

void GameApplication::Awake() {
  SingletonPersistentAutoCreate::Awake();
  // An instance already marked for destruction stops here and leaves its fields untouched.
  if (IsDestroyRequested()) return;
  hasShowRatingGame = OfflineData::GetBool(HAS_SHOW_RATE, false);
  md5Hasher = std::make_unique<LevelHasher>();
  savedLevelHashes.clear();
  levelIndices.clear();
  currentGame.Reset();
  isDebugMode = false;
  // Scene 0 of the package is the start-up scene, not a level.
  const std::vector<std::string>& scenes = engine::SceneIndex::Packaged().Names();
  // The size test keeps begin() + 1 from passing the end of an empty index; with no scene or one
  // the list is empty.
  scenesInBuild.assign(scenes.size() > 1 ? scenes.begin() + 1 : scenes.end(), scenes.end());
}

// --- progress file ---

void GameApplication::LoadData() {
  // Cleared first, so a missing or unreadable file leaves no progress from before the call.
  savedLevelHashes.clear();
  const std::filesystem::path path = ProgressPath();
  engine::DiskWriter::Shared().WaitUntilIdle();  // a queued save lands first
  // Nothing is being replaced now: any temporary file is left from a kill.
  if (const size_t stale = engine::RemoveStaleTemporaryFiles(path.parent_path()))
    Utilities::Logger::Important(std::to_string(stale) + " temporary files of an interrupted save removed");
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string error;
  const std::optional<std::vector<uint8_t>> bytes = engine::ReadRegularFile(path, MAX_PROGRESS_FILE_BYTES, error);
  if (!bytes) {
    Utilities::Logger::Error(error, kExceptionTag);
    return;
  }
  ProgressReadResult progress = ReadProgress(*bytes);
  savedLevelHashes.insert(progress.hashes.begin(), progress.hashes.end());
  if (!progress.error.empty()) Utilities::Logger::Error(path.string() + ": " + progress.error, kExceptionTag);
}

void GameApplication::SaveData() {
  // A new file replaces the old one only once it is whole on disk, so a
  // process killed mid-save never leaves an unreadable progress file; the
  // flush to storage runs on the disk writer, not in the frame.
  std::string error;
  try {
    if (!engine::DiskWriter::Shared().ReplaceFile(ProgressPath(), WriteProgress(savedLevelHashes, DATA_VERSION), error))
      Utilities::Logger::Error(error, kExceptionTag);
  } catch (const std::length_error& e) {
    Utilities::Logger::Error(ProgressPath().string() + ": " + e.what() + "; the file on disk is kept", kExceptionTag);
  }
}

// --- play order ---

void GameApplication::GenerateLevelList(const std::vector<std::string>& levels) {
  levelList = std::make_unique<std::vector<std::string>>(levels);
  UpdateLevelList();
}

// Splits the list into finished and unfinished levels. With five levels A to E and A and C
// finished, numPlayedLevels is 2, levelIndices is {1, 3, 4} and startLevelNumber is 5 - 3 + 1 = 3.
// Saved hashes that are not in the list are kept but not counted. Since levelIndexPos is kept, a
// caller that shortens the play order must put the position right itself.
void GameApplication::UpdateLevelList() {
  if (!levelList) {
    levelHashList.reset();
    return;
  }
  levelIndices.clear();
  numPlayedLevels = 0;
  levelHashList = std::make_unique<std::vector<LevelHash>>(levelList->size());
  for (size_t i = 0; i < levelList->size(); ++i) {
    const LevelHash hash = md5Hasher->Hash((*levelList)[i]);
    (*levelHashList)[i] = hash;
    if (savedLevelHashes.contains(hash)) ++numPlayedLevels;
    else levelIndices.push_back(static_cast<int>(i));
  }
  startLevelNumber = ListLength() - PlayOrderCount() + 1;
}

bool GameApplication::NextLevel() {
  if (isDebugMode) {
    // A test level lasts for one step: the first call after "goto" enters it, the next one clears
    // it.
    if (isAtTestLevel) {
      ClearTestLevel();
    } else if (!testLevelName.empty()) {
      isAtTestLevel = true;
    }
    // With three unfinished levels this applies from position 2. It returns before the save and
    // the milestone checks below.
    if (levelIndexPos >= PlayOrderCount() - 1) {
      // Developer mode starts the whole list over after its last level.
      levelIndexPos = 0;
      ClearProgress();
      return true;
    }
  }
  if (levelIndexPos >= PlayOrderCount()) return false;
  if (levelIndexPos < 0) {
    ++levelIndexPos;  // after "reset": land on position 0 without recording
  } else {
    // The position indexes levelIndices, which in turn indexes the hash list: with {1, 3, 4},
    // leaving position 0 saves the hash of entry 1. levelIndices is not shortened here, so later
    // positions stay valid until the next rebuild.
    const int finished = levelIndexPos++;
    savedLevelHashes.insert((*levelHashList)[levelIndices[finished]]);
    SaveData();
  }
  CheckShowRating();
  RegisterPN();
  return levelIndexPos < PlayOrderCount();
}

void GameApplication::ClearProgress() {
  // The set must be empty before the rebuild, which then puts the whole list into levelIndices, so
  // position and list index become equal.
  savedLevelHashes.clear();
  SaveData();
  UpdateLevelList();
}

// --- queries ---

std::string GameApplication::GetLevelName() const {
  // The test level wins over the play order. After that come an empty name when there is no
  // current level, and the list's last name once the order is used up.
  if (IsTestLevel()) return testLevelName;
  if (levelIndexPos < 0 || !levelList || !levelHashList || levelList->empty()) return "";
  if (levelIndexPos >= PlayOrderCount()) return levelList->back();
  return (*levelList)[levelIndices[levelIndexPos]];
}

int GameApplication::GetLevelNumber() const {
  if (IsTestLevel()) {
    if (testLevelNumber != -1) return testLevelNumber;
    return engine::GlobalRandom().Range(1, ListLength());  // 1 .. L-1
  }
  // With five levels and two finished, positions 0 to 2 show 3, 4 and 5; past the end the number
  // stays at 5.
  return levelIndexPos < PlayOrderCount() ? startLevelNumber + levelIndexPos : ListLength();
}

int GameApplication::GetLevelIndex() const {
  if (IsTestLevel() || levelIndexPos < 0) return -1;
  if (levelIndexPos >= PlayOrderCount()) return ListLength();
  // Unlike the shown number, this is the place in the full list: with levelIndices {1, 3, 4},
  // position 1 gives 4.
  return levelIndices[levelIndexPos] + 1;
}

bool GameApplication::IsAtEndLevel() const { return levelIndexPos >= PlayOrderCount() - 1; }

bool GameApplication::HasScene(const std::string& name) const {
  return std::find(scenesInBuild.begin(), scenesInBuild.end(), name) != scenesInBuild.end();
}

void GameApplication::SetCurrentGame(engine::Component* game) {
  if (currentGame.Get() != game) currentGame = engine::Ref<engine::Component>(game);
}

// --- milestones ---

void GameApplication::CheckShowRating() {
  // numPlayedLevels changes only on a rebuild, so adding the position counts no level twice: 3
  // finished at the rebuild plus position 2 reaches a minimum of 5.
  if (hasShowRatingGame || levelIndexPos + numPlayedLevels < RatingMinLevel) return;
  // Asked once per run; stored only once the prompt is really on screen,
  // so an install whose prompt never showed gets it in a later run.
  hasShowRatingGame = true;
  if (links.pushView) links.pushView(RATE_VIEW, OVERLAY_LAYER, [] { OfflineData::SetBool(HAS_SHOW_RATE, true); });
}

void GameApplication::RegisterPN() {
  if (hasRegisteredPN || levelIndexPos + numPlayedLevels < PushNotificationMinLevel) return;
  // Set before the event is raised, so a listener that leads back here cannot raise it again.
  hasRegisteredPN = true;
  InitFireBaseEvent.Invoke();
}

// --- developer mode and services ---

void GameApplication::EnableDebugMode() {
  // A second call must not add another console or register the commands twice.
  if (isDebugMode) return;
  isDebugMode = true;
  if (links.turnOffAds) links.turnOffAds();
  ClearTestLevel();
  engine::GameObject* object = engine::GameObject::Create("Terminal", gameObject().scene());
  object->transform().SetParent(&transform(), false);
  engine::Console* console = object->AddComponent<engine::Console>();
  console->showButtons = true;
  console->rightAlignButtons = true;
  terminal = engine::Ref<engine::Console>(console);
  RegisterCommands(*console);
  if (links.addConsoleCommands) links.addConsoleCommands(*console);
}

void GameApplication::ShowTerminal() {
  if (terminal) terminal->Open(engine::ConsoleState::OpenSmall);
}

void GameApplication::EnableHUD(bool value) {
  if (links.enableHUD) links.enableHUD(value);
}

void GameApplication::ShowBanner() {
  // Nothing is latched while mediation is not initialised, so an early call can be repeated later.
  // Once past this test, further calls do nothing.
  if (isShowBanner || !links.isAdMediationInitialized || !links.isAdMediationInitialized()) return;
  isShowBanner = true;
  if (links.showBanner) links.showBanner();
}

void GameApplication::ClearTestLevel() {
  isAtTestLevel = false;
  testLevelName.clear();
  testLevelNumber = -1;
}

void GameApplication::WinCurrentGame() {
  if (engine::Component* game = currentGame.Get(); game && links.winGame) links.winGame(*game);
}

}  // namespace Lumetta
