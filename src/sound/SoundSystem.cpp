/*
 * Plays clips by id on one music player or on pooled effect and ambience players, and drives the
 * mixer's group levels from the player's sound settings. Start loads the settings and applies
 * them; later changes go through EnableGroup and ChangeGroupVolume, and pausing the app stores the
 * result. Play gets effect and ambience players from TakePlayer, which reuses an idle one or
 * clones a template.
 */
#include "sound/SoundSystem.h"

#include "appcore/OfflineData.h"
#include "engine/core/engine.h"
#include "services/native/LumettaSDK.h"
#include "services/util/Logger.h"

namespace {

constexpr const char* TAG = "[SoundSystem]";

// Where each group keeps its volume and flag, and the parameter it drives.
struct GroupSetting {
  const char* parameter;
  // A pointer to member, so the same code can read and write any group's value as setting.*volume.
  float AudioSetting::*volume;
  bool AudioSetting::*enabled;
};

GroupSetting GroupOf(SoundType type) {
  switch (type) {
    case SoundType::MUSIC: return {SoundSystem::MUSIC_VOLUME, &AudioSetting::musicVolume, &AudioSetting::musicEnabled};
    case SoundType::SFX: return {SoundSystem::SFX_VOLUME, &AudioSetting::sfxVolume, &AudioSetting::sfxEnabled};
    case SoundType::AMBIENCE: break;
  }
  // AMBIENCE breaks out to here, which gives the function a return on every path.
  return {SoundSystem::AMB_VOLUME, &AudioSetting::ambVolume, &AudioSetting::ambEnabled};
}

}  // namespace

engine::AudioSource* SoundSystem::Play(SoundType type, SoundId id, bool loop) {
  // Also turns away EMPTY (-1). With 22 clips, id 21 plays and id 22 gives nullptr.
  if (id.value < 0 || id.value >= static_cast<int>(clips.size())) return nullptr;
  engine::AudioSource* player = nullptr;
  switch (type) {
    case SoundType::MUSIC: player = MusicPlayer.Get(); break;
    case SoundType::SFX: player = TakePlayer(sfxPool, SFXPlayerPreb, "SFXPlayerPreb"); break;
    case SoundType::AMBIENCE: player = TakePlayer(ambPool, AmbPlayerPreb, "AmbPlayerPreb"); break;
  }
  if (!player) return nullptr;
  // Set on every play, since a pooled player still carries the loop flag and clip of its last
  // sound.
  player->loop = loop;
  player->clip = clips[id.value];
  player->Play();
  return player;
}

engine::AudioSource* SoundSystem::PlayRandomSFX(SoundId from, SoundId to) {
  return PlaySFX(engine::GlobalRandom().RangeInclusive(from.value, to.value));
}

engine::AudioSource* SoundSystem::TakePlayer(Pool& pool, const std::shared_ptr<engine::Template>& playerTemplate,
                                             const char* templateName) {
  // Players a game borrowed may have been destroyed with the object it
  // moved them to: those are skipped (and stay in the list).
  for (const engine::Ref<engine::AudioSource>& player : pool) {
    if (player && !player->isPlaying()) {
      ReturnAudioSource(player->transform());
      return player.Get();
    }
  }
  // Reached only when no pooled player is idle; each success adds one player to the pool, and
  // nothing here shrinks it.
  engine::GameObject* clone = playerTemplate ? playerTemplate->Instantiate(&transform()) : nullptr;
  engine::AudioSource* player = clone ? clone->GetComponent<engine::AudioSource>() : nullptr;
  if (!player) {
    Lumetta::Utilities::Logger::Error(std::string(templateName) + " had issue", TAG);
    // Without this, a clone lacking an AudioSource would stay behind as a child of this object.
    if (clone) engine::GameObject::Destroy(clone);
    return nullptr;
  }
  pool.push_back(player);
  return player;
}

void SoundSystem::EnableGroup(SoundType type, bool enable) {
  const GroupSetting group = GroupOf(type);
  setting.*group.enabled = enable;
  // Turning a group off leaves its stored volume alone, so turning it on again brings the old
  // level back.
  if (enable) SetLevel(group.parameter, setting.*group.volume);
  else Mixer().SetFloat(group.parameter, MIN_MIXER_VALUE);
}

void SoundSystem::ChangeGroupVolume(SoundType type, float value, bool settingChange) {
  const GroupSetting group = GroupOf(type);
  if (settingChange) setting.*group.volume = value;
  // A disabled group's mixer level stays untouched; a volume stored meanwhile takes effect at the
  // next EnableGroup.
  if (setting.*group.enabled) SetLevel(group.parameter, value);
}

void SoundSystem::OnVolumeChangeByPercent(SoundType type, float percent, bool forceSettingChange) {
  // percent is a factor on the stored volume, not on the current level: 0.5 stored and 0.8 give
  // 0.4, and a second call gives 0.4 again. With forceSettingChange the result is stored, so
  // repeated calls compound: 0.4, then 0.32.
  ChangeGroupVolume(type, setting.*GroupOf(type).volume * percent, forceSettingChange);
}

// Passing false leaves the stored volumes as they are, which lets ResumeLoopTypeVolume undo this
// with a factor of 1.
void SoundSystem::ReduceLoopTypeVolume() {
  OnVolumeChangeByPercent(SoundType::AMBIENCE, 0.8f, false);
  OnVolumeChangeByPercent(SoundType::MUSIC, 0.8f, false);
}

void SoundSystem::ResumeLoopTypeVolume() {
  OnVolumeChangeByPercent(SoundType::AMBIENCE, 1, false);
  OnVolumeChangeByPercent(SoundType::MUSIC, 1, false);
}

void SoundSystem::SetLevel(const char* parameter, float volume) {
  // Linear and not clamped here: volume 0 gives MIN_MIXER_VALUE, the level of a disabled group,
  // 0.5 lands 40 above it and 1 lands 80 above.
  Mixer().SetFloat(parameter, 80 * volume + MIN_MIXER_VALUE);
}

// Run at start and on each return from a pause, since other audio may have started or stopped in
// between.
void SoundSystem::CheckMasterVolume() {
  OnMasterVolumeChange(Lumetta::SDK::LumettaSDK::IsOtherAudioSourcesPlaying() ? 0 : 1);
}

void SoundSystem::LoadSetting() {
  const char* key = Lumetta::OfflineKeys::AUDIO_SETTING;
  // Reset first, so a missing or unusable record leaves the defaults and not earlier values.
  setting = AudioSetting{};
  if (!Lumetta::OfflineData::ContainsKey(key)) return;
  const std::string stored = Lumetta::OfflineData::GetString(key, "");
  if (auto record = AudioSettingFromJson(stored)) {
    setting = *record;
  } else {
    Lumetta::Utilities::Logger::Error(
        std::string("the stored ") + key + " is not a sound setting record (" + stored + "); using the defaults", TAG);
  }
}

void SoundSystem::Awake() {
  Lumetta::Utilities::SingletonComponent<SoundSystem>::Awake();
  if (Instance() == this) isDestroy = false;
}

void SoundSystem::Start() {
  // Must come before the enable calls, which read their flags and volumes from setting.
  LoadSetting();
  CheckMasterVolume();
  OnEnableMusic(setting.musicEnabled);
  OnEnableSFX(setting.sfxEnabled);
  // The ambience group keeps the mixer's own level until OnEnableAmb or an
  // ambience volume change.
}

void SoundSystem::OnApplicationPause(bool paused) {
  // Volume and flag changes alter only setting in memory; this is where they are handed to
  // OfflineData.
  if (paused) Lumetta::OfflineData::SetString(Lumetta::OfflineKeys::AUDIO_SETTING, ToJson(setting));
  else CheckMasterVolume();
}

void SoundSystem::OnDestroy() {
  // A second copy destroyed on creation is not the sound system going away.
  if (Instance() == this) isDestroy = true;
}
