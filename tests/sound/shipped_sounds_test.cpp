// The package's sound system template and its clips, as the start-up scene
// gets them.
#include "engine/scene/scene_index.h"
#include "tests/sound/sound_fixture.h"

namespace sound_test {
namespace {

// The file of each id is named after the id.
const char* const CLIP_NAMES[] = {"SFX_SONIC_BRAND",
                                  "BGM",
                                  "SFX_IMPACT_HARD_1",
                                  "SFX_IMPACT_HARD_2",
                                  "SFX_IMPACT_HARD_3",
                                  "SFX_COLLECT_ITEM_1",
                                  "SFX_COLLECT_ITEM_2",
                                  "SFX_COLLECT_ITEM_3",
                                  "SFX_COLLECT_ITEM_4",
                                  "SFX_LEVEL_COMPLETED",
                                  "SFX_CHEER",
                                  "SFX_THUMPS",
                                  "SFX_LEVEL_FAILED",
                                  "UI_ACCEPT",
                                  "UI_BACK",
                                  "UI_RESET",
                                  "DISCO_MUSIC",
                                  "AMB_DRAWING",
                                  "SFX_WHOOP_SMALL_1",
                                  "SFX_WHOOP_SMALL_2",
                                  "SFX_WHOOP_SMALL_3",
                                  "SFX_WHOOP_SMALL_4"};

// Takes the engine, the registered types and the error list from the base fixture, but loads the
// sound system from the built package instead of assembling it in code.
class ShippedSoundsTest : public SoundTest {
 protected:
  // The root has to be set before a test loads anything, since the template is looked up by a
  // relative name.
  ShippedSoundsTest() { engine::SceneIndex::SetPackageRoot(std::string(DG_BINARY_DIR) + "/content"); }

  // Gives null when the template is missing, cannot be instantiated or has no SoundSystem on its
  // root, so callers assert on the result first.
  SoundSystem* InstantiateShipped() {
    const auto tmpl = engine::Resources::Load("Sound/SoundSystem");
    engine::GameObject* root = tmpl ? tmpl->Instantiate() : nullptr;
    return root ? root->GetComponent<SoundSystem>() : nullptr;
  }
};

// An id is an index into the clip table, so a swapped pair would play the wrong sound without any
// error. The size is asserted first because the loop indexes CLIP_NAMES with the same id.
TEST_F(ShippedSoundsTest, TheTemplateHoldsTheTwentyTwoClipsInIdOrder) {
  SoundSystem* sound = InstantiateShipped();
  ASSERT_NE(sound, nullptr);
  ASSERT_EQ(sound->clips.size(), std::size(CLIP_NAMES));
  for (size_t id = 0; id < sound->clips.size(); ++id) {
    const auto& clip = sound->clips[id];
    ASSERT_TRUE(clip) << id;
    EXPECT_EQ(clip->name, std::string("Sounds/") + CLIP_NAMES[id] + ".ogg");
    // Ids 1, 16 and 17 are BGM, DISCO_MUSIC and AMB_DRAWING.
    const bool isLoop = id == 1 || id == 16 || id == 17;
    // Effects are short; the brand sound holds the splash, so it stays under
    // two seconds; the loops last several seconds.
    const double longest = isLoop ? 30 : id == 0 ? 2 : 2.5;
    const double shortest = isLoop ? 2 : 0.1;
    EXPECT_GE(clip->length, shortest) << CLIP_NAMES[id];
    EXPECT_LE(clip->length, longest) << CLIP_NAMES[id];
  }
  // With four beats to the bar, eight bars are 32 beats of 0.5 seconds, which is 16 seconds; four
  // bars give 8.
  EXPECT_NEAR(sound->clips[1]->length, 16, 0.01) << "the music loop is eight bars at 120 beats a minute";
  EXPECT_NEAR(sound->clips[16]->length, 8, 0.01) << "the disco loop is four bars at 120 beats a minute";
}

TEST_F(ShippedSoundsTest, ThePlayersRouteToTheirGroups) {
  SoundSystem* sound = InstantiateShipped();
  ASSERT_NE(sound, nullptr);
  // The sound system's Start runs in this frame, before anything is played.
  engine.Frame();
  engine::AudioSource* music = sound->PlayBGM(ExSoundIDs::BGM);
  engine::AudioSource* effect = sound->PlaySFX(SoundIDs::SFX_SONIC_BRAND);
  engine::AudioSource* ambience = sound->PlayAmbience(ExSoundIDs::AMB_DRAWING);
  ASSERT_TRUE(music && effect && ambience);
  EXPECT_EQ(music->outputGroup, "Music");
  EXPECT_EQ(music->gameObject().name, "MusicPlayer");
  EXPECT_EQ(effect->outputGroup, "SFX");
  EXPECT_EQ(ambience->outputGroup, "Ambience");
  // The message is evaluated only when the check fails, and then the list has a first element.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace sound_test
