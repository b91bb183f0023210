/*
 * Exercises the sound system on silent clips of known length, so virtual time alone decides when a
 * player becomes free. Playing tests compare the returned player, its clip index and the number of
 * children under the sound system, which shows whether a player was made or reused. Volume tests
 * read the mixer's decibels, where a volume v maps to 80 * v - 80 and a disabled group sits at
 * -80. The remaining tests follow the settings through pause, resume and first activation, and the
 * life of the single instance. Most start with one frame, so Start has run before the first call.
 */
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "appcore/OfflineData.h"
#include "sound/SoundTrigger.h"
#include "tests/sound/sound_fixture.h"

namespace sound_test {
namespace {

using Lumetta::OfflineData;
using Lumetta::OfflineKeys::AUDIO_SETTING;

// Valid ids are 0 to 21, so the list covers both neighbours of the range, one id further and the
// extremes of int, where careless index arithmetic would overflow.
TEST_F(SoundTest, IdsOutsideTheClipTablePlayNothingOnAnyChannel) {
  SoundSystem* sound = StartSoundSystem();
  // Each new player becomes a child of the sound system, so an unchanged count proves that none
  // was made.
  const int childrenBefore = sound->transform().childCount();
  for (SoundType type : {SoundType::MUSIC, SoundType::SFX, SoundType::AMBIENCE}) {
    for (int id : {-1, CLIP_COUNT, CLIP_COUNT + 1, INT_MIN, INT_MAX}) {
      EXPECT_EQ(sound->Play(type, id, false), nullptr) << "type " << static_cast<int>(type) << " id " << id;
    }
  }
  EXPECT_EQ(sound->PlaySFX(22), nullptr);
  EXPECT_EQ(sound->PlaySFX(ExSoundIDs::EMPTY), nullptr);
  EXPECT_FALSE(sound->MusicPlayer->isPlaying());
  EXPECT_EQ(sound->transform().childCount(), childrenBefore) << "no player was made for an id that plays nothing";
  // The last valid id does play.
  EXPECT_EQ(ClipId(*sound, sound->PlaySFX(ExSoundIDs::SFX_WHOOP_SMALL_4)), 21);
}

// Music and ambience loop unless told otherwise, while effects do not; passing false makes the
// second ambience a one-shot. Music uses the one fixed player, and the other channels get players
// made from their templates.
TEST_F(SoundTest, EachChannelPlaysOnItsOwnPlayerAndGroup) {
  SoundSystem* sound = StartSoundSystem();
  engine::AudioSource* music = sound->PlayBGM(ExSoundIDs::BGM);
  engine::AudioSource* effect = sound->PlaySFX(ExSoundIDs::UI_ACCEPT);
  engine::AudioSource* ambience = sound->PlayAmbience(ExSoundIDs::AMB_DRAWING);
  engine::AudioSource* oneShotAmbience = sound->PlayAmbience(ExSoundIDs::DISCO_MUSIC, false);
  ASSERT_TRUE(music && effect && ambience && oneShotAmbience);
  EXPECT_EQ(music, sound->MusicPlayer.Get());
  struct Case {
    engine::AudioSource* player;
    int clip;
    bool loop;
    const char* group;
  } cases[] = {{music, 1, true, "Music"},
               {effect, 13, false, "SFX"},
               {ambience, 17, true, "Ambience"},
               {oneShotAmbience, 16, false, "Ambience"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ClipId(*sound, c.player), c.clip);
    EXPECT_EQ(c.player->loop, c.loop) << c.clip;
    EXPECT_EQ(c.player->outputGroup, c.group) << c.clip;
    EXPECT_TRUE(c.player->isPlaying()) << c.clip;
    EXPECT_EQ(c.player->transform().parent(), &sound->transform()) << c.clip;
  }
}

TEST_F(SoundTest, EffectsStartedTogetherUseSeparatePlayersAndAFinishedOneIsReused) {
  std::vector<double> lengths(CLIP_COUNT, 1.0);
  // Only clip 2 is short, so after 0.2 seconds exactly one of the three players is free and the
  // next effect has a single candidate.
  lengths[2] = 0.1;
  SoundSystem* sound = StartSoundSystem(lengths);
  engine::AudioSource* first = sound->PlaySFX(2);
  engine::AudioSource* second = sound->PlaySFX(3);
  engine::AudioSource* third = sound->PlaySFX(4);
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ((std::set<engine::AudioSource*>{first, second, third}).size(), 3u);

  engine.RunSeconds(0.2);  // clip 2 has ended, 3 and 4 still sound
  ASSERT_FALSE(first->isPlaying());
  ASSERT_TRUE(second->isPlaying() && third->isPlaying());
  engine::AudioSource* fourth = sound->PlaySFX(5);
  EXPECT_EQ(fourth, first) << "the player whose sound finished is taken again";
  EXPECT_EQ(ClipId(*sound, fourth), 5);
  EXPECT_EQ(sound->transform().childCount(), 1 + 3) << "music player and three effect players";
}

// Five sounds at once need five players. After 0.6 seconds all have ended, so three more sounds
// must find their players among those five.
TEST_F(SoundTest, PoolsGrowOnlyToTheMostSoundsAtOnce) {
  SoundSystem* sound = StartSoundSystem();
  for (SoundType type : {SoundType::SFX, SoundType::AMBIENCE}) {
    std::set<engine::AudioSource*> firstRound, secondRound;
    // The set drops duplicates, so a size of 5 later means five different players.
    for (int i = 0; i < 5; ++i) firstRound.insert(sound->Play(type, 2 + i, false));
    engine.RunSeconds(DEFAULT_CLIP_SECONDS + 0.1);
    for (int i = 0; i < 3; ++i) secondRound.insert(sound->Play(type, 2 + i, false));
    EXPECT_EQ(firstRound.size(), 5u);
    EXPECT_TRUE(std::includes(firstRound.begin(), firstRound.end(), secondRound.begin(), secondRound.end()))
        << "players of the pool are reused once their sounds end";
  }
  // One music player plus five per channel: the effect and ambience pools do not lend players to
  // each other.
  EXPECT_EQ(sound->transform().childCount(), 1 + 5 + 5);
}

TEST_F(SoundTest, ABorrowedPlayerThatWasDestroyedIsSkipped) {
  SoundSystem* sound = StartSoundSystem();
  // A Ref turns empty once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::AudioSource> borrowed = sound->PlaySFX(2);
  engine::GameObject* carrier = engine::GameObject::Create("Carrier");
  // Under the carrier, the player is destroyed along with it, although the sound system's pool has
  // already used it.
  borrowed->transform().SetParent(&carrier->transform());
  engine.RunSeconds(DEFAULT_CLIP_SECONDS + 0.1);
  engine::GameObject::Destroy(carrier);
  // Destruction takes effect at the end of a frame, so the reference is not empty before this.
  engine.Frame();
  ASSERT_FALSE(borrowed);
  engine::AudioSource* next = sound->PlaySFX(3);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->isPlaying());
}

// A caller may move a player under its own object to carry the sound along. Once the sound has
// ended, the next request takes that player back and reparents it.
TEST_F(SoundTest, AFinishedBorrowedPlayerComesBackUnderTheSoundSystem) {
  SoundSystem* sound = StartSoundSystem();
  engine::AudioSource* borrowed = sound->PlayAmbience(2, false);
  engine::GameObject* carrier = engine::GameObject::Create("Carrier");
  borrowed->transform().SetParent(&carrier->transform());
  engine.RunSeconds(DEFAULT_CLIP_SECONDS + 0.1);
  EXPECT_EQ(sound->PlayAmbience(3), borrowed);
  EXPECT_EQ(borrowed->transform().parent(), &sound->transform());
}

TEST_F(SoundTest, ATemplateWithoutAPlayerIsReportedAndPlaysNothing) {
  SoundSystem* sound = StartSoundSystem();
  // One channel gets a template that instantiates without an audio source, the other no template
  // at all; both must return null and log one error each.
  sound->SFXPlayerPreb = std::make_shared<engine::Template>("test/Empty", nlohmann::json{{"name", "Empty"}});
  sound->AmbPlayerPreb = nullptr;
  EXPECT_EQ(sound->PlaySFX(2), nullptr);
  EXPECT_EQ(sound->PlayAmbience(2), nullptr);
  EXPECT_EQ(errors,
            (std::vector<std::string>{"[SoundSystem]SFXPlayerPreb had issue", "[SoundSystem]AmbPlayerPreb had issue"}));
  // The clone of the empty template is gone only after a frame; the one child left is the music
  // player.
  engine.Frame();
  EXPECT_EQ(sound->transform().childCount(), 1) << "the useless clone is not kept";
}

// Both ends of the range are included. With an even draw, the chance of missing one given id in
// 200 tries is 0.75 to the power 200, about 1 in 10^25. A null player would show up as -1 in the
// set.
TEST_F(SoundTest, RandomEffectsCoverTheWholeRangeAndNothingElse) {
  SoundSystem* sound = StartSoundSystem();
  std::set<int> played;
  for (int i = 0; i < 200; ++i) {
    played.insert(ClipId(*sound, sound->PlayRandomSFX(ExSoundIDs::SFX_WHOOP_SMALL_1, ExSoundIDs::SFX_WHOOP_SMALL_4)));
    // Each clip lasts 0.5 seconds, so every effect has ended before the next one is drawn.
    engine.RunSeconds(DEFAULT_CLIP_SECONDS + 0.02);
  }
  EXPECT_EQ(played, (std::set<int>{18, 19, 20, 21}));
}

// The mapping is 80 * volume - 80, so 0.25 gives 20 - 80 = -60. Values outside 0 to 1 stay on the
// same line: 1.25 gives 20 and -0.5 gives -120.
TEST_F(SoundTest, VolumesMapLinearlyToDecibelsWithoutClamping) {
  SoundSystem* sound = StartSoundSystem();
  const struct {
    float volume;
    float decibels;
  } cases[] = {{1, 0}, {0, -80}, {0.5f, -40}, {0.25f, -60}, {1.25f, 20}, {-0.5f, -120}};
  for (const auto& c : cases) {
    sound->OnSFXVolumeChange(c.volume, true);
    EXPECT_FLOAT_EQ(Level(SoundSystem::SFX_VOLUME), c.decibels) << c.volume;
    sound->OnMasterVolumeChange(c.volume);
    EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), c.decibels) << c.volume;
  }
}

TEST_F(SoundTest, DisablingAGroupSilencesItAndEnablingRestoresItsStoredVolume) {
  SoundSystem* sound = StartSoundSystem();
  // Pointers to members let one loop run the same steps on all three groups, each with its own
  // stored volume and enabled query.
  const struct {
    SoundType type;
    const char* parameter;
    float AudioSetting::*volume;
    bool (SoundSystem::*isEnabled)() const;
  } groups[] = {{SoundType::MUSIC, SoundSystem::MUSIC_VOLUME, &AudioSetting::musicVolume, &SoundSystem::IsMusicEnable},
                {SoundType::SFX, SoundSystem::SFX_VOLUME, &AudioSetting::sfxVolume, &SoundSystem::IsSFXEnable},
                {SoundType::AMBIENCE, SoundSystem::AMB_VOLUME, &AudioSetting::ambVolume, &SoundSystem::IsAmbEnable}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.parameter);
    sound->OnVolumeChanged(g.type, 0.5f);
    EXPECT_FLOAT_EQ(Level(g.parameter), -40);

    sound->OnSoundStatusChanged(g.type, false);
    EXPECT_FALSE((sound->*g.isEnabled)());
    EXPECT_FLOAT_EQ(Level(g.parameter), SoundSystem::MIN_MIXER_VALUE);

    // While disabled a volume change is stored but stays silent.
    sound->OnVolumeChangeByPercent(g.type, 0.5f, true);
    EXPECT_FLOAT_EQ(sound->setting.*g.volume, 0.25f);
    EXPECT_FLOAT_EQ(Level(g.parameter), SoundSystem::MIN_MIXER_VALUE);

    // Enabling uses the volume changed in the meantime, 0.25, so the level becomes -60 and not the
    // earlier -40.
    sound->OnSoundStatusChanged(g.type, true);
    EXPECT_FLOAT_EQ(Level(g.parameter), 80 * 0.25f - 80);
  }
  // The named operations are the same as the typed ones.
  sound->OnEnableMusic(false);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -80);
  sound->OnEnableMusic(true);
  // The loop left the stored music volume at 0.25, so this also expects -60.
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), 80 * sound->setting.musicVolume - 80);
}

TEST_F(SoundTest, TemporaryLevelsLeaveTheStoredVolumesAlone) {
  SoundSystem* sound = StartSoundSystem();
  sound->OnMusicVolumeChange(0.5f, true);
  sound->OnAmbVolumeChange(1.0f, true);
  const AudioSetting before = sound->setting;

  // Reducing scales the stored volumes by 0.8: music goes from 0.5 to 0.4, which is -48 decibels,
  // and ambience from 1.0 to 0.8, which is -16.
  sound->ReduceLoopTypeVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), 80 * 0.4f - 80);
  EXPECT_FLOAT_EQ(Level(SoundSystem::AMB_VOLUME), 80 * 0.8f - 80);
  sound->ResumeLoopTypeVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -40);
  EXPECT_FLOAT_EQ(Level(SoundSystem::AMB_VOLUME), 0);

  sound->LowerBGMVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -20) << "0.75 absolute, not 0.75 of the stored 0.5";
  // Resuming after LowerBGMVolume goes to full volume, 0 decibels, not back to the stored 0.5,
  // which would be -40. ResumeLoopTypeVolume above does return to the stored values.
  sound->ResumeBGMVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), 0);
  EXPECT_EQ(sound->setting, before);

  sound->OnEnableMusic(false);
  sound->LowerBGMVolume();
  sound->ResumeBGMVolume();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -80) << "disabled music stays silent";
}

// Changes stay in memory until the application is paused, so a change made after the last pause is
// not in the stored record yet.
TEST_F(SoundTest, SettingsAreStoredOnPauseOnly) {
  SoundSystem* sound = StartSoundSystem();
  sound->OnEnableMusic(false);
  sound->OnSFXVolumeChange(0.5f, true);
  EXPECT_FALSE(OfflineData::ContainsKey(AUDIO_SETTING)) << "a change alone stores nothing";

  engine.SendApplicationPause(true);
  // The whole text is compared, so untouched members must be written too, in their fixed order.
  const std::string stored =
      R"({"sfxVolume":0.5,"musicVolume":1.0,"ambVolume":1.0,"musicEnabled":false,"sfxEnabled":true,"ambEnabled":true})";
  EXPECT_EQ(OfflineData::GetString(AUDIO_SETTING, ""), stored);

  sound->OnEnableSFX(false);
  EXPECT_EQ(OfflineData::GetString(AUDIO_SETTING, ""), stored) << "still the record of the last pause";
}

// The record has to be stored before the sound system exists, because it is read during the first
// activation.
TEST_F(SoundTest, FirstActivationAppliesTheStoredRecordButNotTheAmbienceGroup) {
  OfflineData::SetString(
      AUDIO_SETTING,
      R"({"sfxVolume":0.5,"musicVolume":0.25,"ambVolume":0.0,"musicEnabled":true,"sfxEnabled":false,"ambEnabled":false})");
  // -7 and -30 are levels that this record would not produce, so a level that was left alone can
  // be told from one that was applied.
  engine::AudioSystem::Get().mixer().SetFloat(SoundSystem::AMB_VOLUME, -7);
  engine::AudioSystem::Get().mixer().SetFloat(SoundSystem::MASTER_VOLUME, -30);
  SoundSystem* sound = MakeSoundSystem();
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), -30) << "nothing is applied before the first activation";
  engine.Frame();
  EXPECT_FLOAT_EQ(sound->setting.musicVolume, 0.25f);
  EXPECT_FALSE(sound->IsAmbEnable());
  // The stored 0.25 gives -60. Effects have a stored 0.5, which would be -40, but they are
  // disabled and therefore sit at -80.
  EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), -60);
  EXPECT_FLOAT_EQ(Level(SoundSystem::SFX_VOLUME), -80);
  EXPECT_FLOAT_EQ(Level(SoundSystem::AMB_VOLUME), -7) << "the ambience group keeps the mixer's own level";
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), 0) << "no other app plays audio: full master level";
}

// Invalid JSON, valid JSON that is no object and a member of the wrong type end the same way:
// default settings and one logged error that names the key.
TEST_F(SoundTest, AStoredTextThatIsNoRecordGivesTheDefaults) {
  for (const char* text : {"", "not json", "null", "[]", R"({"musicEnabled":"no"})"}) {
    SCOPED_TRACE(text);
    OfflineData::SetString(AUDIO_SETTING, text);
    // The error list spans the whole test, so it is emptied to count this round's errors alone.
    errors.clear();
    SoundSystem* sound = StartSoundSystem();
    EXPECT_EQ(sound->setting, AudioSetting{});
    EXPECT_FLOAT_EQ(Level(SoundSystem::MUSIC_VOLUME), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("AUDIO_SETTING"), std::string::npos) << errors[0];
    // The old instance must be gone before the next round, or the new sound system would count as
    // a second copy and be destroyed.
    engine::GameObject::Destroy(&sound->gameObject());
    engine.Frame();
  }
}

// Pausing leaves the master level as it was; resuming sets it afresh, so the muted -80 becomes 0.
TEST_F(SoundTest, ResumingChecksTheMasterLevelAgain) {
  SoundSystem* sound = StartSoundSystem();
  sound->OnMasterVolumeChange(0);
  engine.SendApplicationPause(true);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), -80);
  engine.SendApplicationPause(false);
  EXPECT_FLOAT_EQ(Level(SoundSystem::MASTER_VOLUME), 0);
}

TEST_F(SoundTest, TriggersPlayTheirEffectUnlessTheyHoldNone) {
  SoundSystem* sound = StartSoundSystem();
  SoundTrigger* trigger = engine::GameObject::Create("Button")->AddComponent<SoundTrigger>();
  trigger->TriggerSFX();
  EXPECT_EQ(sound->transform().childCount(), 1) << "ID -1 plays nothing";
  // A trigger holds its id as a plain int, hence the cast; UI_BACK is index 14 of the clip table.
  trigger->ID = static_cast<int>(ExSoundIDs::UI_BACK);
  trigger->TriggerSFX();
  ASSERT_EQ(sound->transform().childCount(), 2);
  // Child 0 is the music player made by the fixture, so child 1 is the effect player that the
  // trigger caused.
  engine::AudioSource* player = sound->transform().GetChild(1)->gameObject().GetComponent<engine::AudioSource>();
  EXPECT_EQ(ClipId(*sound, player), 14);
  EXPECT_TRUE(player->isPlaying());
}

// The flag follows the registered instance, so other code can ask whether the sound system is gone
// without touching a dead object. A copy's end must not set it, and a new instance clears it.
TEST_F(SoundTest, DestroyIsFlaggedForTheInstanceOnly) {
  SoundSystem* sound = StartSoundSystem();
  SoundSystem* second = MakeSoundSystem();
  EXPECT_NE(SoundSystem::Instance(), second);
  engine.Frame();  // the second copy is destroyed at the end of this frame
  EXPECT_FALSE(SoundSystem::IsDestroy()) << "a second copy going away is not the sound system";
  // The first instance outlived the copy; destroying it is what raises the flag, once the frame
  // has ended.
  engine::GameObject::Destroy(&sound->gameObject());
  engine.Frame();
  EXPECT_TRUE(SoundSystem::IsDestroy());
  StartSoundSystem();
  EXPECT_FALSE(SoundSystem::IsDestroy()) << "a new sound system is live again";
}

}  // namespace
}  // namespace sound_test
