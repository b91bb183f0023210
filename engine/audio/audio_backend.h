#pragma once
// Where sounds are played. Two back ends: SDL2_mixer (real output) and a
// silent one that only keeps time, so that "is it still playing" is right
// in headless runs and tests. Voices are small integer handles.
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip; returns a voice handle, or -1 when it cannot play.
  virtual int Play(const AudioClip& clip, bool loop, float gain) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetGain(int voice, float gain) = 0;  // 0..1 (linear)
  virtual bool IsPlaying(int voice) const = 0;      // false once ended or stopped; paused counts as not playing
  // Seconds into the clip.
  virtual double Position(int voice) const = 0;
  // Called once a frame with the unscaled frame time.
  virtual void Update(double dt) = 0;
};

// Keeps time only: a voice plays for its clip's length (forever if looping).
std::unique_ptr<AudioBackend> MakeSilentAudioBackend();
// Plays through SDL2_mixer; nullptr (with the reason) when no device opens.
std::unique_ptr<AudioBackend> MakeSdlMixerBackend(std::string* error);

}  // namespace engine
