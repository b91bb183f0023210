#pragma once
// A run of the game for catalogue tests: a fresh data folder, an engine, a
// package with a scene index, captured error lines, and the catalogue
// with recording links. Restart() ends the run's catalogue and makes a new
// one, as a new start of the app would.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/GameApplication.h"
#include "app/ProgressFile.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/disk_writer.h"
#include "engine/scene/scene_index.h"
#include "services/util/Logger.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace appcore_test {

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    std::filesystem::create_directories(dir.path() / "package" / "Scenes");
    std::ofstream(dir.path() / "package" / "Scenes" / "index.json")
        << R"({"scenes": ["Boot", "LegSpin_1", "CarPath_2"]})";
    engine::SceneIndex::SetPackageRoot((dir.path() / "package").string());
    Lumetta::Utilities::Logger::SetEchoToConsole(false);
    listener = Lumetta::Utilities::Logger::LineWritten().Add(
        [this](Lumetta::Utilities::LogChannel c, const std::string& line, const engine::Object*) {
          if (c == Lumetta::Utilities::LogChannel::Error) errors.push_back(line);
        });
    Restart();
  }
  ~AppTest() override {
    Lumetta::GameApplication::links = {};
    Lumetta::Utilities::Logger::LineWritten().Remove(listener);
    Lumetta::Utilities::Logger::SetEchoToConsole(true);
  }

  void Restart() {
    if (app) engine::GameObject::DestroyImmediate(&app->gameObject());
    app = Lumetta::GameApplication::Instance();
    Lumetta::GameApplication::links = {};  // no hook of an earlier test stays set
    app->links.pushView = [this](const std::string& path, int layer, std::function<void()> shown) {
      views.push_back({path, layer});
      if (showViews) shown();
    };
    app->links.winGame = [this](engine::Component&) { ++wins; };
    app->links.enableHUD = [this](bool v) { huds.push_back(v); };
    app->InitFireBaseEvent.Add([this] { ++pushRegistrations; });
  }

  // A fresh run with the progress file as it is: load, list, begin.
  void StartRun(const std::vector<std::string>& levels) {
    Restart();
    app->LoadData();
    app->GenerateLevelList(levels);
    app->BeginLevel();
  }

  std::filesystem::path ProgressFile() const { return dir.path() / "game.bin"; }
  std::vector<uint8_t> ProgressBytes() const {
    engine::DiskWriter::Shared().WaitUntilIdle();  // saves land in the background
    std::ifstream in(ProgressFile(), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void WriteProgressBytes(const std::vector<uint8_t>& bytes) const {
    std::ofstream(ProgressFile(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Marks levels finished in the file, as an earlier run would have.
  void SaveFinished(const std::vector<std::string>& names) const {
    Lumetta::LevelHasher hasher;
    std::set<Lumetta::LevelHash> set;
    for (const auto& n : names) set.insert(hasher.Hash(n));
    WriteProgressBytes(Lumetta::WriteProgress(set, 1));
  }
  // The engine-independent play order: (name, number) per position.
  std::vector<std::pair<std::string, int>> PlayOrder() {
    std::vector<std::pair<std::string, int>> order;
    const int saved = app->levelIndexPos;
    for (int p = 0; p < static_cast<int>(app->levelIndices.size()); ++p) {
      app->levelIndexPos = p;
      order.emplace_back(app->GetLevelName(), app->GetLevelNumber());
    }
    app->levelIndexPos = saved;
    return order;
  }

  TempDataDir dir;
  engine::Engine engine;
  Lumetta::GameApplication* app = nullptr;
  std::vector<std::pair<std::string, int>> views;
  std::vector<bool> huds;
  std::vector<std::string> errors;
  bool showViews = true;  // pushed views report that they are shown
  int wins = 0;
  int pushRegistrations = 0;
  uint64_t listener = 0;
};

}  // namespace appcore_test
