#pragma once
// All sounds of the game: one looping music player, a pool of effect players
// and a pool of ambience players, routed to the engine mixer's groups, with
// the player's choices kept in an AudioSetting. A singleton component placed
// in the start-up scene (template "Sound/SoundSystem"); reach it through
// SoundSystem::Instance(), nullptr when none is loaded.
//
// Levels: a volume v in 0..1 is written to the mixer as 80 * v - 80 decibels
// (1 -> 0 dB, 0 -> -80 dB, silence), without clamping.
//
// The setting is read from "AUDIO_SETTING" on first activation and written
// back only when the app is paused.
#include <memory>
#include <string>
#include <vector>

#include "appcore/Singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/resources.h"
#include "sound/AudioSetting.h"
#include "sound/SoundIDs.h"

class SoundSystem : public Lumetta::Utilities::SingletonComponent<SoundSystem> {
 public:
  // Exposed mixer parameters (decibels).
  static constexpr const char* MASTER_VOLUME = "MasterVolume";
  static constexpr const char* MUSIC_VOLUME = "MusicVolume";
  static constexpr const char* SFX_VOLUME = "SFXVolume";
  static constexpr const char* AMB_VOLUME = "AmbienceVolume";
  // Decibels of silence.
  static constexpr float MIN_MIXER_VALUE = -80;

  // --- scene settings ---
  // The single music player (its output group should be "Music").
  engine::Ref<engine::AudioSource> MusicPlayer;
  // Templates holding one player each, cloned to grow the pools (their
  // players' output groups should be "SFX" and "Ambience").
  std::shared_ptr<engine::Template> SFXPlayerPreb;
  std::shared_ptr<engine::Template> AmbPlayerPreb;
  // The clip table: entry i is the clip of sound id i.
  std::vector<std::shared_ptr<engine::AudioClip>> clips;

  // The current choices (read at first activation).
  AudioSetting setting;

  // The engine's mixer, whose parameters this system drives.
  engine::AudioMixer& Mixer() const { return engine::AudioSystem::Get().mixer(); }

  // Plays clip `id` on a player of `type` (MUSIC: the music player; SFX and
  // AMBIENCE: a free player of the pool, which grows when all are busy).
  // Returns that player, or nullptr (nothing plays) when the id is outside
  // the clip table or no player can be had. Keep it as a Ref across frames.
  engine::AudioSource* Play(SoundType type, SoundId id, bool loop);
  // Music loops.
  engine::AudioSource* PlayBGM(SoundId id) { return Play(SoundType::MUSIC, id, true); }
  engine::AudioSource* PlaySFX(SoundId id) { return Play(SoundType::SFX, id, false); }
  // PlaySFX of an id drawn uniformly from `from` ... `to`, both included.
  engine::AudioSource* PlayRandomSFX(SoundId from, SoundId to);
  // Ambience loops unless told otherwise.
  engine::AudioSource* PlayAmbience(SoundId id, bool loop = true) { return Play(SoundType::AMBIENCE, id, loop); }

  // Store the flag and set the group's level to its stored volume, or to
  // silence when disabled.
  void OnEnableMusic(bool enable) { EnableGroup(SoundType::MUSIC, enable); }
  void OnEnableSFX(bool enable) { EnableGroup(SoundType::SFX, enable); }
  void OnEnableAmb(bool enable) { EnableGroup(SoundType::AMBIENCE, enable); }
  bool IsMusicEnable() const { return setting.musicEnabled; }
  bool IsSFXEnable() const { return setting.sfxEnabled; }
  bool IsAmbEnable() const { return setting.ambEnabled; }

  // When `settingChange`, store `value` (0..1) as the group's volume; when
  // the group is enabled, set its level to `value`.
  void OnMusicVolumeChange(float value, bool settingChange) {
    ChangeGroupVolume(SoundType::MUSIC, value, settingChange);
  }
  void OnSFXVolumeChange(float value, bool settingChange) { ChangeGroupVolume(SoundType::SFX, value, settingChange); }
  void OnAmbVolumeChange(float value, bool settingChange) {
    ChangeGroupVolume(SoundType::AMBIENCE, value, settingChange);
  }
  // The group's volume change with value = stored volume * `percent`.
  void OnVolumeChangeByPercent(SoundType type, float percent, bool forceSettingChange);
  // By type: OnEnable...(enable) / On...VolumeChange(volume, stored).
  void OnSoundStatusChanged(SoundType type, bool enable) { EnableGroup(type, enable); }
  void OnVolumeChanged(SoundType type, float volume) { ChangeGroupVolume(type, volume, true); }

  // Music and ambience at 80 % of their stored volumes / back to them;
  // nothing is stored.
  void ReduceLoopTypeVolume();
  void ResumeLoopTypeVolume();
  // Music level at 0.75 / 1.0 (not the stored volume); nothing is stored.
  // A disabled music group stays silent.
  void LowerBGMVolume() { OnMusicVolumeChange(0.75f, false); }
  void ResumeBGMVolume() { OnMusicVolumeChange(1.0f, false); }
  // Master level (0..1).
  void OnMasterVolumeChange(float value) { SetLevel(MASTER_VOLUME, value); }
  // Master level 0 when the native bridge reports another app playing
  // audio, else 1.
  void CheckMasterVolume();
  // Puts a borrowed player back under the sound system.
  void ReturnAudioSource(engine::Transform& audioTransform) { audioTransform.SetParent(&transform()); }

  // True once the sound system has been destroyed, so that late callers can
  // skip sound at shutdown.
  static bool IsDestroy() { return isDestroy; }

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  using Pool = std::vector<engine::Ref<engine::AudioSource>>;

  void EnableGroup(SoundType type, bool enable);
  void ChangeGroupVolume(SoundType type, float value, bool settingChange);
  // Writes 80 * v - 80 dB to an exposed parameter.
  void SetLevel(const char* parameter, float volume);
  // A free player of the pool (put back under the sound system) or a new
  // clone of the template; nullptr when the template holds no player.
  engine::AudioSource* TakePlayer(Pool& pool, const std::shared_ptr<engine::Template>& playerTemplate,
                                  const char* templateName);
  void LoadSetting();

  Pool sfxPool;
  Pool ambPool;
  static inline bool isDestroy = false;
};
