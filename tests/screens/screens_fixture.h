/*
 * Gives a test a running engine with a view stack, sound and localisation that it can drive frame
 * by frame. The constructor registers the types, points the package paths at the built content,
 * assembles the scene objects and ends by loading English. The helpers turn callback-based work
 * into plain calls: they start it, then run frames up to a limit until it reports completion.
 * Package path and console echo are shared by the whole process, so the destructor puts them back.
 */
#pragma once
// The built package with the game's UI around it (screens and play views),
// made in code: a canvas with the three layer nodes and the view stack, the
// event listener, the localisation on the shipped language data (English
// loaded) and the shipped sound system; a fresh data folder and virtual time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "crosspromo/CrossPromoTypes.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/device.h"
#include "engine/render/render_assets.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_index.h"
#include "engine/setup/engine_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"
#include "levelflow/RegisterLevelFlowTypes.h"
#include "localisation/Localization.h"
#include "localisation/RegisterLocalisationTypes.h"
#include "play/RegisterPlayTypes.h"
#include "screens/RegisterScreenTypes.h"
#include "services/config/ConfigTypes.h"
#include "services/util/Logger.h"
#include "sound/RegisterSoundTypes.h"
#include "sound/SoundSystem.h"
#include "tests/appcore_support/temp_data_dir.h"
#include "ui/EventListener.h"
#include "ui/UIManager.h"

namespace screens_test {

namespace fs = std::filesystem;

// The static local is initialised on the first call, so the registrations run once per process
// however many fixtures are built.
inline void RegisterTypesOnce() {
  static const bool registered = [] {
    engine::Resources::RegisterAssetLoaders();
    engine::RegisterRenderAssetLoaders();
    engine::RegisterUITypes();
    engine::RegisterAnimationTypes();
    engine::RegisterAudioTypes();
    RegisterViewStackTypes();
    RegisterSoundTypes();
    RegisterLocalisationTypes();
    Lumetta::SDK::RegisterConfigTypes();
    Lumetta::SDK::RegisterCrossPromoTypes();
    RegisterScreenTypes();
    RegisterPlayTypes();
    RegisterLevelFlowTypes();
    return true;
  }();
  (void)registered;
}

// Members are built in declaration order before the constructor body runs and destroyed in reverse
// after the destructor body. The engine therefore exists before any scene object is created, and
// it is gone before the data folder object is destroyed.
class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() : previousPackage_(engine::PackageDataPath()) {
    RegisterTypesOnce();
    engine::SetPackageDataPath(fs::path(DG_BINARY_DIR) / "content");
    engine::SceneIndex::SetPackageRoot(std::string(DG_BINARY_DIR) + "/content");
    engine::Device().locale = "en-US";
    Lumetta::Utilities::Logger::SetEchoToConsole(false);
    // The cache is emptied after the paths have changed, so assets cached by an earlier test are
    // not handed out in this one.
    engine::Resources::ClearCache();

    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>()->matchWidthOrHeight = 0;
    canvasObject->AddComponent<engine::RectTransform>();
    views = canvasObject->AddComponent<UIManager>();
    // The order of the names decides each layer's index in LayerTransforms, so it must not be
    // changed on its own.
    for (const char* name : {"Background", "Foreground", "Overlay"}) {
      engine::GameObject* layer = engine::GameObject::Create(name);
      layer->transform().SetParent(&canvasObject->transform());
      auto* rect = layer->AddComponent<engine::RectTransform>();
      // Anchors at opposite corners with a zero size delta stretch the layer over its whole
      // parent, whatever the canvas size.
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
      rect->sizeDelta = {0, 0};
      views->LayerTransforms.emplace_back(&layer->transform());
    }
    hub = engine::GameObject::Create("EventListener")->AddComponent<EventListener>();
    // The prefab has to be instantiated before Instance() is read on the next line, as the test
    // creates no sound system in another way.
    engine::Resources::Load("Sound/SoundSystem")->Instantiate();
    sound = SoundSystem::Instance();
    localization = engine::GameObject::Create("Localization")->AddComponent<Localization>();
    // The language data must be in place before LoadLanguage() below asks for a language from it.
    localization->languageData =
        LoadLanguageData((fs::path(DG_BINARY_DIR) / "content/Localizations/LanguageData.json").string());
    // The ASSERT sits in a void helper because a constructor cannot hold one. If it fails, the
    // constructor still finishes, but GoogleTest skips the test body.
    LoadLanguage("EN");
  }
  ~ScreensTest() override {
    Lumetta::Utilities::Logger::SetEchoToConsole(true);
    engine::SetPackageDataPath(previousPackage_);
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame();
  }
  // Loads a language (forced) and runs frames until it is in place.
  void LoadLanguage(const std::string& code) {
    // If the callback fires during the call itself, the loop runs no frame at all; otherwise the
    // load gets at most ten frames.
    bool done = false;
    localization->LoadLanguage(code, true, [&done] { done = true; });
    for (int frame = 0; frame < 10 && !done; ++frame) engine.Frame();
    ASSERT_TRUE(done) << code << " did not load";
  }
  // Pushes a view and runs frames until the stack is ready again.
  template <class T>
  T* Push(const std::string& path, UILayer layer = UILayer::FOREGROUND) {
    // Stays null if the callback delivers no view. The cast below also gives null when the view is
    // not a T, so callers check the result before using it.
    UIView* pushed = nullptr;
    views->PushView(path, layer, [&pushed](UIView* v) { pushed = v; });
    RunUntilReady();
    return dynamic_cast<T*>(pushed);
  }
  // A stack that is already ready returns at once without a frame. Work that starts in a later
  // frame therefore needs RunFrames() first. The limit of 300 frames turns a stuck transition into
  // a failure instead of a hang.
  void RunUntilReady() {
    for (int frame = 0; frame < 300 && !views->IsReady(); ++frame) engine.Frame();
    ASSERT_TRUE(views->IsReady()) << "the view stack never became ready";
  }

  appcore_test::TempDataDir dir;
  engine::EngineWithSystems engine;
  UIManager* views = nullptr;
  EventListener* hub = nullptr;
  SoundSystem* sound = nullptr;
  Localization* localization = nullptr;

 private:
  fs::path previousPackage_;
};

}  // namespace screens_test
