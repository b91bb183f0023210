#pragma once
// The engine's audio: one mixer, one back end, and the players placed in
// scenes. Headless runs use the silent back end; a window run opens
// SDL2_mixer (falling back to silence when no device opens).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSource;

class AudioSystem final : public System {
 public:
  // The audio system of the current engine (made at set-up, else throws;
  // silent until UseDevice).
  static AudioSystem& Get();
  // Switches to real output; false (staying silent) when no device opens.
  bool UseDevice(std::string* error = nullptr);

  AudioMixer& mixer() { return mixer_; }
  AudioBackend& backend() { return *backend_; }

  void EndFrame() override;

 private:
  friend class AudioSource;
  AudioMixer mixer_ = AudioMixer::Default();
  std::unique_ptr<AudioBackend> backend_ = MakeSilentAudioBackend();
  std::vector<AudioSource*> sources_;
  unsigned appliedMixerVersion_ = 0;
};

// A player of one clip at a time, routed to a mixer group.
class AudioSource final : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;                 // 0..1
  std::string outputGroup = "SFX";  // "Music", "SFX", "Ambience" or "Master"
  bool playOnAwake = false;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // True while the clip sounds (not when paused, stopped or ended).
  bool isPlaying() const;
  // Seconds into the clip.
  double time() const;
  // Applies volume and group level now (after changing `volume`).
  void RefreshGain();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float Gain() const;
  int voice_ = -1;
  bool paused_ = false;
};

// Loads clips as assets (package-relative paths) and registers
// "engine.AudioSource". Call once at start-up.
void RegisterAudioTypes();

}  // namespace engine
