// Renders the screens offscreen in English, Arabic and Japanese on a 9:16
// and a 9:21 phone and compares them on RGB with the committed pictures in
// docs/screenshots/screens. DG_UPDATE_SCREENSHOTS=1 rewrites the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_io.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fonts.h"
#include "levelflow/ResultView.h"
#include "screens_fixture.h"
#include "tests/program/image_compare.h"

namespace {

struct Shot {
  const char* view;
  const char* path;
  UILayer layer;
  const char* language = "EN";
  int width = 720, height = 1280;

  std::string FileName() const {
    return std::string(view) + "_" + language + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
  }
};

std::vector<Shot> AllShots() {
  const Shot views[] = {{"splash", "UI/Views/Splash", UILayer::OVERLAY},
                        {"settings", "UI/Views/SettingView", UILayer::FOREGROUND},
                        {"languages", "UI/Views/LanguagesView", UILayer::FOREGROUND},
                        {"rate", "UI/Views/RateView", UILayer::OVERLAY},
                        {"update", "UI/Views/UpdateView", UILayer::FOREGROUND},
                        {"result", "UI/Views/ResultView", UILayer::FOREGROUND}};
  std::vector<Shot> shots;
  for (int height : {1280, 1680})
    for (const char* language : {"EN", "AR", "JA"})
      for (Shot shot : views) {
        shot.language = language;
        shot.height = height;
        shots.push_back(shot);
      }
  return shots;
}

// One engine per picture: views are only shown, never popped, while the
// screen renders.
class ScreenshotRun : public screens_test::ScreensTest {
 public:
  void TestBody() override {}

  bool Open(const Shot& shot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // One rasteriser thread keeps offscreen frames repeatable.
    setenv("LP_NUM_THREADS", "0", 0);
    engine::SetScreenResolution(shot.width, shot.height, false);
    // The canvas lays out for the input's screen size.
    engine::Input::Get().SetScreenSize(shot.width, shot.height);
    engine::WindowDef def;
    def.logicalWidth = shot.width;
    def.logicalHeight = shot.height;
    if (!engine::RenderSystem::Get().OpenWindow(def)) return false;
    engine::CanvasRenderer::Get();
    engine::UiFonts::Get().LoadPackages(std::string(DG_BINARY_DIR) + "/content/Fonts");
    return true;
  }

  // The view in the shot's language (the language list over the settings,
  // as in the game; the result screen after the first LegSpin level, as it
  // first shows while the next level loads), once its animations have ended.
  void Show(const Shot& shot) {
    LoadLanguage(shot.language);
    const std::string view = shot.view;
    if (view == "languages") Push<UIView>("UI/Views/SettingView");
    // The congratulation phrase is drawn at random: the same draw every run.
    engine::GlobalRandom().Seed(7);
    UIView* shown = Push<UIView>(shot.path, shot.layer);
    if (auto* result = dynamic_cast<ResultView*>(shown)) result->ShowEndText("END_LEGSPIN_1");
    // The splash fades in over a second; only the captured frame is drawn.
    engine::RenderSystem::Get().renderEveryFrame = false;
    RunFrames(90);
    engine::RenderSystem::Get().RenderNow();
  }
};

class Screenshots : public ::testing::TestWithParam<Shot> {};

// One case per picture, so that ctest renders them side by side.
TEST_P(Screenshots, ScreenMatchesTheCommittedPicture) {
  const bool update = std::getenv("DG_UPDATE_SCREENSHOTS") != nullptr;
  const std::string folder = std::string(DG_SOURCE_DIR) + "/docs/screenshots/screens/";
  const Shot& shot = GetParam();
  const std::string name = shot.FileName();
  ScreenshotRun run;
  ASSERT_TRUE(run.Open(shot)) << "no GL 3.3 context offscreen";
  run.Show(shot);
  const std::string written = update ? folder + name : std::string(DG_BINARY_DIR) + "/" + name;
  ASSERT_TRUE(engine::SaveScreenshot(engine::RenderSystem::Get().backend(), written)) << name;
  if (update) return;
  auto actual = engine::LoadTexture(written);
  auto golden = engine::LoadTexture(folder + name);
  ASSERT_TRUE(actual.has_value()) << name;
  ASSERT_TRUE(golden.has_value()) << "commit " << folder + name;
  EXPECT_LT(ShareOfDifferentPixels(*actual, *golden, 40), 0.005) << name;
}

INSTANTIATE_TEST_SUITE_P(Screens, Screenshots, ::testing::ValuesIn(AllShots()), [](const auto& info) {
  std::string name = info.param.FileName();
  name = name.substr(0, name.size() - 4);  // without ".png"
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
