// The button as a view template declares it: fields and the tap bound by name.
#include <gtest/gtest.h>

#include "crosspromo/CrossPromoTypes.h"
#include "engine/anim/animator.h"
#include "engine/platform/url_opener.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_types.h"
#include "tests/crosspromo/crosspromo_fixture.h"

namespace {

using services_test::CrossPromoTest;

// Builds a promotion button from scene text instead of from code, then shows the shipped campaign
// on it and taps it. The names in the text have to match the registered types, fields and methods,
// so a renamed field or method breaks this test. Registration comes before building, and the
// default data is loaded before the button is updated.
TEST_F(CrossPromoTest, TemplateBuildsTheButtonAndBindsItsTap) {
  engine::RegisterUITypes();
  engine::RegisterAnimationTypes();
  Lumetta::SDK::RegisterCrossPromoTypes();
  const engine::ParsedFile file = engine::ParseSceneText(R"({"objects": [
    {"name": "Promo", "components": [
      {"type": "Lumetta.SDK.CrossPromoButton", "GameName": {"$ref": "Promo/Name"}, "image": {"$ref": "Promo/Picture"},
       "animator": {"$ref": "Promo"}, "normalPanel": {"$ref": "Promo/Normal"}, "nativeAdPanel": {"$ref": "Promo/NativeAd"},
       "replacementObject": {"$ref": "Replacement"}},
      {"type": "engine.Animator"},
      {"type": "engine.Button", "onClick": [{"target": {"$ref": "Promo"}, "component": "Lumetta.SDK.CrossPromoButton",
                                              "method": "OnClick"}]}],
     "children": [{"name": "Picture", "components": [{"type": "engine.RawImage"}]},
                  {"name": "Name", "components": [{"type": "engine.Text"}]},
                  {"name": "Normal"}, {"name": "NativeAd"}]},
    {"name": "Replacement", "active": false}]})",
                                                         "CrossPromoButton.json");
  ASSERT_TRUE(file.error.empty()) << file.error;
  engine::Engine& engine = engine::Engine::Current();
  // The references name objects by path, and some point to objects that stand later in the text,
  // such as Replacement, so they can only be resolved once those objects exist.
  const engine::BuildResult built =
      engine::BuildObjects(file.root["objects"], file.path, engine.activeScene(), nullptr);
  ASSERT_TRUE(built.ok()) << built.errors.front();

  auto* button = built.roots[0]->GetComponent<Lumetta::SDK::CrossPromoButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->image && button->GameName && button->animator && button->normalPanel && button->nativeAdPanel);
  ASSERT_TRUE(RunTask(Promo().LoadDefaultData()));
  Promo().SetIsEnableCP(true);
  Promo().UpdateButton(*button, true);
  EXPECT_EQ(button->GameName->text, "Doodle Garden");
  // A campaign uses the normal panel, so the native ad panel has to be switched off.
  EXPECT_FALSE(button->nativeAdPanel->activeSelf());
  EXPECT_TRUE(button->normalPanel->activeSelf());

  // Invoking the engine button's event, rather than calling OnClick directly, proves that the
  // target, component and method named in the text were bound.
  built.roots[0]->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(
      engine::OpenedURLs(),
      std::vector<std::string>{"market://details?id=com.lumetta.doodlegarden&referrer=campaign_id%253Dcp_default"});
}

}  // namespace
