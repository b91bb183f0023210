/*
 * Runs the boot splash as tasks: loading makes the logos transparent, the show task fades them in
 * and starts the brand sound, and the hide task fades them out together with the background. Both
 * share isInMenuTransision, raised before the task starts and lowered as its last step. The hide
 * first waits on the sonicBrand source that the show stored.
 */
#include "screens/SplashScreen.h"

#include <algorithm>

#include "engine/core/time.h"
#include "sound/SoundSystem.h"

static void SetAlpha(const std::vector<engine::Ref<engine::Image>>& images, float alpha) {
  for (const auto& image : images)
    if (image) image->color.a = alpha;
}

void SplashScreen::OnLoaded() {
  UIView::OnLoaded();
  SetAlpha({logo, sublogo}, 0);
}

void SplashScreen::PlayShowAnimation() {
  isInMenuTransision = true;
  StartTask(Show());
}

void SplashScreen::PlayHideAnimation() {
  isInMenuTransision = true;
  StartTask(Hide());
}

engine::Task SplashScreen::Fade(std::vector<engine::Ref<engine::Image>> images, float from, float to) {
  for (float t = 0; t < fadingTime; t += engine::Time::deltaTime()) {
    SetAlpha(images, from + (to - from) * (t / fadingTime));
    co_await engine::NextFrame();
  }
  // The loop stops short of fadingTime, so the exact end value is set here; with a fadingTime of 0
  // this is the only step.
  SetAlpha(images, to);
}

engine::Task SplashScreen::Show() {
  StartTask(Fade({logo, sublogo}, 0, 1));
  co_await engine::WaitForSeconds(BRAND_SOUND_DELAY);
  if (SoundSystem* sound = SoundSystem::Instance())
    sonicBrand = engine::Ref<engine::AudioSource>(sound->PlaySFX(SoundIDs::SFX_SONIC_BRAND));
  // With the default fade of 1 s this waits the remaining 0.9 s; the clamp covers fades shorter
  // than the sound delay.
  co_await engine::WaitForSeconds(std::max(0.0f, fadingTime - BRAND_SOUND_DELAY));
  isInMenuTransision = false;
}

engine::Task SplashScreen::Hide() {
  // The brand sound is never cut off by the game appearing.
  co_await engine::WaitWhile([this] { return sonicBrand && sonicBrand->isPlaying(); });
  StartTask(Fade({background, logo, sublogo}, 1, 0));
  co_await engine::WaitForSeconds(fadingTime);
  isInMenuTransision = false;
}
