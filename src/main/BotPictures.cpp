/*
 * Takes a level's pictures as the bot's frame loop calls in. BeginLevel sets the file prefix and
 * resets the state, DuringLevel takes the play picture, and ResultScreenDone moves through its
 * steps over many frames, at most one step a call and just while the UI manager is ready.
 */
#include "main/BotPictures.h"

#include <cstdio>
#include <filesystem>

#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "levelflow/ResultView.h"
#include "screens/SettingView.h"
#include "ui/UIManager.h"

namespace drawgame {

BotPictures::BotPictures(std::string folder) : folder_(std::move(folder)) {
  std::error_code ec;
  // The error_code form keeps a failure from throwing.
  std::filesystem::create_directories(folder_, ec);
}

void BotPictures::BeginLevel(int place, const std::string& name) {
  char number[8];
  // Place 3 and name "A" give the prefix "03_A_".
  std::snprintf(number, sizeof number, "%02d", place);
  prefix_ = std::string(number) + "_" + name + "_";
  playShot_ = false;
  step_ = Step::SHOOT_RESULT;
}

void BotPictures::DuringLevel(double secondsIn) {
  if (playShot_ || secondsIn < PLAY_SHOT_SECONDS) return;
  playShot_ = true;
  Shoot("play");
}

bool BotPictures::ResultScreenDone() {
  UIManager* views = UIManager::Instance();
  if (!views || !views->IsReady()) return false;  // a view is still being shown or hidden
  switch (step_) {
    case Step::SHOOT_RESULT:
      Shoot("result");
      step_ = Step::OPEN_SETTINGS;
      return false;
    case Step::OPEN_SETTINGS:
      if (ResultView* result = views->GetActiveView<ResultView>(UILayer::FOREGROUND)) result->OnSettingPressed();
      step_ = Step::CLOSE_SETTINGS;
      return false;
    case Step::CLOSE_SETTINGS:
      // The settings screen may not be up yet; the step stays the same and the next call looks
      // again.
      if (!views->GetActiveView<SettingView>(UILayer::FOREGROUND)) return false;
      views->PopView(UILayer::FOREGROUND, nullptr);
      // The picture waits for a later call, which the IsReady check holds back until the settings
      // screen has finished closing.
      step_ = Step::SHOOT_AGAIN;
      return false;
    case Step::SHOOT_AGAIN:
      Shoot("result_again");
      step_ = Step::DONE;
      return true;
    // Further calls take no more pictures until BeginLevel resets the step.
    case Step::DONE: return true;
  }
  return true;
}

void BotPictures::Shoot(const char* what) const {
  const std::string path = (std::filesystem::path(folder_) / (prefix_ + what + ".png")).string();
  engine::RenderSystem& render = engine::RenderSystem::Get();
  // When frames are not rendered continuously, one is drawn now so that the picture shows the
  // current state.
  if (!render.renderEveryFrame) render.RenderNow();
  if (SaveScreenshot(render.backend(), path)) std::printf("drawgame: picture %s\n", path.c_str());
  else std::fprintf(stderr, "drawgame: no picture %s (is the run rendered?)\n", path.c_str());
}

}  // namespace drawgame
