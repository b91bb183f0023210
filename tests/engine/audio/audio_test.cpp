/*
 * Tests clip loading, playback and mixer levels with small WAV files written to the temporary
 * folder. In the silent playback test, time passes only through engine frames, so 30 frames are
 * exactly half a second of sound. The mixer test works on a mixer alone, without an engine, and
 * the last test switches the audio system to a real device back end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/setup/engine_systems.h"

using namespace engine;

namespace {

// Writes a silent 16-bit mono WAV of `seconds` at 8 kHz.
std::string WriteWav(const std::string& name, double seconds) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  // Two bytes a sample: 0.5 s gives 4000 samples and 8000 bytes of data.
  const uint32_t rate = 8000, samples = static_cast<uint32_t>(seconds * rate), bytes = samples * 2;
  std::vector<uint8_t> out;
  // WAV numbers are little-endian; writing them byte by byte gives the same file on any host.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the data, so
  // 8036 for half a second.
  u32(36 + bytes);
  tag("WAVE");
  tag("fmt ");
  // The format block is 16 bytes long: PCM, one channel, the sample rate, bytes per second, bytes
  // per sample frame, bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(bytes);
  out.resize(out.size() + bytes, 0);
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
  return path;
}

TEST(Audio, SilentPlayerKeepsTheClipLength) {
  EngineWithSystems engine;
  auto clip = LoadAudioClip(WriteWav("half_second.wav", 0.5));
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length, 0.5, 1e-6);
  AudioSource* once = GameObject::Create("once")->AddComponent<AudioSource>();
  AudioSource* looping = GameObject::Create("loop")->AddComponent<AudioSource>();
  once->clip = looping->clip = clip;
  looping->loop = true;
  once->Play();
  looping->Play();
  // At 29 frames, about 0.483 s, the clip is still short of its end; the next frame reaches it.
  engine.RunFrames(29);
  EXPECT_TRUE(once->isPlaying());
  engine.RunFrames(1);  // 30 frames = 0.5 s
  EXPECT_FALSE(once->isPlaying());
  // By now the looping source has run 130 frames, more than four times the clip's length.
  engine.RunFrames(100);
  EXPECT_TRUE(looping->isPlaying());

  looping->Pause();
  EXPECT_FALSE(looping->isPlaying());
  const double at = looping->time();
  engine.RunFrames(10);
  EXPECT_DOUBLE_EQ(looping->time(), at) << "a paused clip does not advance";
  looping->UnPause();
  EXPECT_TRUE(looping->isPlaying());
  looping->gameObject().SetActive(false);
  EXPECT_FALSE(looping->isPlaying()) << "disabling a player stops it";
}

// Gain is 10^(dB / 20), multiplied down the tree. The mixer is shared by all rows, so their order
// matters: in the third row Music is still at -20 from the second, and with Master at -20 the gain
// is 0.1 * 0.1 = 0.01. The last row sets Master back to 0 before it reads Ambience.
TEST(Audio, MixerLevelsCombineDownTheGroupTree) {
  AudioMixer mixer = AudioMixer::Default();
  struct Case {
    const char* parameter;
    float decibels;
    const char* group;
    float expectedGain;
  } cases[] = {
      {"MusicVolume", 0, "Music", 1}, {"MusicVolume", -20, "Music", 0.1f}, {"MasterVolume", -20, "Music", 0.01f},
      {"SFXVolume", -80, "SFX", 0},   {"MasterVolume", 0, "Ambience", 1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(mixer.SetFloat(c.parameter, c.decibels));
    EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup(c.group)), c.expectedGain, 1e-5) << c.parameter << " " << c.decibels;
  }
  float db = 0;
  EXPECT_FALSE(mixer.SetFloat("Nope", 1));
  EXPECT_FALSE(mixer.GetFloat("Nope", db));
  // Still holds the level that the SFX row set.
  EXPECT_TRUE(mixer.GetFloat("SFXVolume", db));
  EXPECT_EQ(db, -80);
}

TEST(Audio, UnreadableFilesGiveNoClip) {
  const std::string bad = (std::filesystem::temp_directory_path() / "not_audio.ogg").string();
  FILE* f = std::fopen(bad.c_str(), "wb");
  std::fputs("not an ogg file", f);
  std::fclose(f);
  EXPECT_EQ(LoadAudioClip(bad), nullptr);
  EXPECT_EQ(LoadAudioClip("/nonexistent/x.wav"), nullptr);
  // The bytes are a valid WAV, but under an .mp3 name the file is refused too.
  EXPECT_EQ(LoadAudioClip(WriteWav("wrong_ext.mp3", 0.1)), nullptr);
}

}  // namespace

// The SDL2_mixer back end is opened at run time: with the dummy driver the
// device opens and a clip plays on it until stopped.
TEST(Audio, DeviceBackEndLoadsAndPlays) {
  // Set before the device opens. The final 0 keeps a driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  EngineWithSystems engine;
  std::string error;
  ASSERT_TRUE(AudioSystem::Get().UseDevice(&error)) << error;
  AudioSource* player = GameObject::Create("player")->AddComponent<AudioSource>();
  player->clip = LoadAudioClip(WriteWav("device_second.wav", 1.0));
  // Looping means the clip cannot run out by itself, so only Stop can end playback.
  player->loop = true;
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
}
