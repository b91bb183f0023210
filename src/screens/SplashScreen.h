#pragma once
// The splash shown while the game boots (OVERLAY). It plays its own show and
// hide: the logo fades in with the brand sound, and it fades out only after
// the brand sound has finished.
#include "engine/audio/audio_system.h"
#include "engine/ui/graphic.h"
#include "ui/UIView.h"

class SplashScreen : public UIView {
 public:
  engine::Ref<engine::Image> logo;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> sublogo;  // may be absent
  float fadingTime = 1;                // seconds of each fade
  engine::Ref<engine::AudioSource> sonicBrand;

  // Seconds after the show starts at which the brand sound plays.
  static constexpr float BRAND_SOUND_DELAY = 0.1f;

  void OnLoaded() override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

 private:
  engine::Task Show();
  engine::Task Hide();
  // Fades the alpha of `images` from `from` to `to` over fadingTime.
  engine::Task Fade(std::vector<engine::Ref<engine::Image>> images, float from, float to);
};
