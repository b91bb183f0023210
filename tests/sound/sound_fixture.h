#pragma once
// A sound system in a fresh engine and data folder, built in code: a music
// player child, effect and ambience player templates, and a clip table of
// 22 silent clips (ids 0-21) whose lengths the test chooses.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/scene/resources.h"
#include "engine/setup/engine_systems.h"
#include "services/util/Logger.h"
#include "sound/RegisterSoundTypes.h"
#include "sound/SoundSystem.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace sound_test {

inline void RegisterTypesOnce() {
  static const bool registered = [] {
    engine::RegisterAudioTypes();
    engine::Resources::RegisterAssetLoaders();
    RegisterSoundTypes();
    return true;
  }();
  (void)registered;
}

// A template of one object holding a player routed to `group`.
inline std::shared_ptr<engine::Template> PlayerTemplate(const std::string& group) {
  return std::make_shared<engine::Template>(
      "test/" + group + "Player",
      nlohmann::json{
          {"name", group + "Player"},
          {"components", nlohmann::json::array({{{"type", "engine.AudioSource"}, {"outputGroup", group}}})}});
}

class SoundTest : public ::testing::Test {
 protected:
  static constexpr int CLIP_COUNT = 22;
  static constexpr double DEFAULT_CLIP_SECONDS = 0.5;

  SoundTest() {
    RegisterTypesOnce();
    Lumetta::Utilities::Logger::SetEchoToConsole(false);
    logListener_ = Lumetta::Utilities::Logger::LineWritten().Add(
        [this](Lumetta::Utilities::LogChannel channel, const std::string& line, const engine::Object*) {
          if (channel == Lumetta::Utilities::LogChannel::Error) errors.push_back(line);
        });
  }
  ~SoundTest() override {
    Lumetta::Utilities::Logger::LineWritten().Remove(logListener_);
    Lumetta::Utilities::Logger::SetEchoToConsole(true);
  }

  // Makes the sound system (awake, not yet started: Start runs on the next
  // frame) with clip i lasting `lengths[i]` seconds, or the default.
  SoundSystem* MakeSoundSystem(const std::vector<double>& lengths = {}) {
    engine::GameObject* root = engine::GameObject::Create("SoundSystem");
    SoundSystem* made = root->AddComponent<SoundSystem>();
    engine::GameObject* music = engine::GameObject::Create("MusicPlayer");
    music->transform().SetParent(&root->transform());
    engine::AudioSource* musicPlayer = music->AddComponent<engine::AudioSource>();
    musicPlayer->outputGroup = "Music";
    made->MusicPlayer = musicPlayer;
    made->SFXPlayerPreb = PlayerTemplate("SFX");
    made->AmbPlayerPreb = PlayerTemplate("Ambience");
    for (int i = 0; i < CLIP_COUNT; ++i) {
      const double length = i < static_cast<int>(lengths.size()) ? lengths[i] : DEFAULT_CLIP_SECONDS;
      made->clips.push_back(
          std::make_shared<engine::AudioClip>(engine::AudioClip{"clip" + std::to_string(i), "", length}));
    }
    return made;
  }

  // Makes the sound system and runs its first frame (Start).
  SoundSystem* StartSoundSystem(const std::vector<double>& lengths = {}) {
    SoundSystem* made = MakeSoundSystem(lengths);
    engine.Frame();
    return made;
  }

  // The decibels of an exposed mixer parameter.
  static float Level(const char* parameter) {
    float decibels = 0;
    EXPECT_TRUE(engine::AudioSystem::Get().mixer().GetFloat(parameter, decibels)) << parameter;
    return decibels;
  }

  // The clip table index of the clip a player holds, -1 for none.
  static int ClipId(const SoundSystem& sound, const engine::AudioSource* player) {
    for (size_t i = 0; i < sound.clips.size(); ++i)
      if (player && player->clip == sound.clips[i]) return static_cast<int>(i);
    return -1;
  }

  appcore_test::TempDataDir dir;
  engine::EngineWithSystems engine;
  std::vector<std::string> errors;

 private:
  engine::Event<Lumetta::Utilities::LogChannel, const std::string&, const engine::Object*>::Id logListener_ = 0;
};

}  // namespace sound_test
