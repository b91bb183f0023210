// Silent back end: no device, no samples; each voice advances by the frame
// time, so clip ends and is-playing are right in headless runs.
#include <cmath>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {
namespace {

// A handle is an index into voices_, which only grows, so it stays valid after its voice has
// ended. Update alone moves positions; the other calls set flags or read state.
class SilentBackend final : public AudioBackend {
 public:
  int Play(const AudioClip& clip, bool loop, float) override {
    voices_.push_back({clip.length, 0, loop, true, false});
    return static_cast<int>(voices_.size()) - 1;
  }
  void Stop(int v) override {
    if (Valid(v)) voices_[v].playing = false;
  }
  void Pause(int v) override {
    if (Valid(v)) voices_[v].paused = true;
  }
  void Resume(int v) override {
    // Clears only the pause flag: a voice that was stopped or has ended stays silent.
    if (Valid(v)) voices_[v].paused = false;
  }
  void SetGain(int, float) override {}
  bool IsPlaying(int v) const override { return Valid(v) && voices_[v].playing && !voices_[v].paused; }
  double Position(int v) const override { return Valid(v) ? voices_[v].position : 0; }
  void Update(double dt) override {
    for (Voice& v : voices_) {
      if (!v.playing || v.paused) continue;
      v.position += dt;
      // With a 2 second clip at 1.9 and a dt of 0.3, the position becomes 2.2: a looping voice
      // wraps to 0.2, keeping the overshoot, and any other ends.
      if (v.position < v.length) continue;
      // The length test avoids fmod by zero, which gives NaN; a looping clip of length 0 ends
      // instead.
      if (v.loop && v.length > 0) v.position = std::fmod(v.position, v.length);
      else v.playing = false;
    }
  }

 private:
  struct Voice {
    double length, position;
    bool loop, playing, paused;
  };
  bool Valid(int v) const { return v >= 0 && v < static_cast<int>(voices_.size()); }
  std::vector<Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudioBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace engine
