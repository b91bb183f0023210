/*
 * Connects the audio sources in scenes to the mixer and the current back end. A source enters the
 * system's list in Awake or on its first Play, holds one voice handle at a time, and leaves the
 * list when destroyed. EndFrame advances the back end and, after a mixer change, pushes new gains
 * to the listed sources.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/required_system.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_index.h"

namespace engine {

AudioSystem& AudioSystem::Get() { return RequiredSystem<AudioSystem>("AudioSystem"); }

bool AudioSystem::UseDevice(std::string* error) {
  auto device = MakeSdlMixerBackend(error);
  if (!device) return false;
  // Voice handles belong to the back end that issued them, so sources drop theirs while the old
  // one is still in place. Sounds that were playing are not restarted on the device.
  for (AudioSource* s : sources_) s->Stop();
  backend_ = std::move(device);
  return true;
}

void AudioSystem::EndFrame() {
  backend_->Update(Engine::Current().time().unscaledDeltaTime);
  // Gains are re-sent only when some SetFloat ran since the last pass; a voice started in between
  // already got its gain in Play.
  if (mixer_.version() == appliedMixerVersion_) return;
  appliedMixerVersion_ = mixer_.version();
  for (AudioSource* s : sources_) s->RefreshGain();
}

float AudioSource::Gain() const {
  AudioMixer& mixer = AudioSystem::Get().mixer();
  return volume * mixer.GroupGain(mixer.FindGroup(outputGroup));
}

void AudioSource::Awake() {
  auto& sources = AudioSystem::Get().sources_;
  // Play may have listed this source before Awake ran, and a second entry would refresh it twice.
  if (std::find(sources.begin(), sources.end(), this) == sources.end()) sources.push_back(this);
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  AudioSystem& audio = AudioSystem::Get();
  auto& sources = audio.sources_;
  if (std::find(sources.begin(), sources.end(), this) == sources.end()) sources.push_back(this);
  // The old voice is stopped first, since its handle is overwritten next and could not be reached
  // again. Without a clip the source just ends up with no voice.
  if (voice_ >= 0) audio.backend().Stop(voice_);
  voice_ = clip ? audio.backend().Play(*clip, loop, Gain()) : -1;
  paused_ = false;
}

void AudioSource::Pause() {
  // Also returns when already paused or ended, so paused_ is set only for a voice that was
  // sounding.
  if (voice_ < 0 || !isPlaying()) return;
  AudioSystem::Get().backend().Pause(voice_);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (voice_ < 0 || !paused_) return;
  AudioSystem::Get().backend().Resume(voice_);
  paused_ = false;
}

void AudioSource::Stop() {
  if (voice_ >= 0) AudioSystem::Get().backend().Stop(voice_);
  // Forgetting the handle makes a second Stop harmless and makes time() return 0.
  voice_ = -1;
  paused_ = false;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioSystem::Get().backend().IsPlaying(voice_); }

double AudioSource::time() const { return voice_ >= 0 ? AudioSystem::Get().backend().Position(voice_) : 0; }

void AudioSource::RefreshGain() {
  if (voice_ >= 0) AudioSystem::Get().backend().SetGain(voice_, Gain());
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  Stop();
  // The list holds raw pointers, so a destroyed source must not stay in it for EndFrame or
  // UseDevice to find.
  if (Engine::HasCurrent()) std::erase(AudioSystem::Get().sources_, this);
}

void RegisterAudioTypes() {
  RegisterAssetLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
    if (path.find("..") != std::string::npos) return nullptr;
    auto clip = LoadAudioClip(SceneIndex::PackageRoot() + "/" + path);
    // Replaces the bare file stem set by LoadAudioClip with the package path.
    if (clip) clip->name = path;
    return clip;
  });
  RegisterComponent<AudioSource>("engine.AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("outputGroup", &AudioSource::outputGroup)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
