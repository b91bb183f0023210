#pragma once
// Sound ids: indexes into the sound system's clip table (content: entry i
// holds the clip of id i). Runs of numbered variants (impacts 2-4, collects
// 5-8, whoops 18-21) are meant for PlayRandomSFX.
#include <cstdint>

// The channel group a sound plays on.
enum class SoundType : int32_t { MUSIC = 0, SFX = 1, AMBIENCE = 2 };

enum class SoundIDs : int32_t { EMPTY = -1, SFX_SONIC_BRAND = 0 };

enum class ExSoundIDs : int32_t {
  EMPTY = -1,
  BGM = 1,
  SFX_IMPACT_HARD_1 = 2,
  SFX_IMPACT_HARD_2 = 3,
  SFX_IMPACT_HARD_3 = 4,
  SFX_COLLECT_ITEM_1 = 5,
  SFX_COLLECT_ITEM_2 = 6,
  SFX_COLLECT_ITEM_3 = 7,
  SFX_COLLECT_ITEM_4 = 8,
  SFX_LEVEL_COMPLETED = 9,
  SFX_CHEER = 10,
  SFX_THUMPS = 11,
  SFX_LEVEL_FAILED = 12,
  UI_ACCEPT = 13,
  UI_BACK = 14,
  UI_RESET = 15,
  DISCO_MUSIC = 16,
  AMB_DRAWING = 17,
  SFX_WHOOP_SMALL_1 = 18,
  SFX_WHOOP_SMALL_2 = 19,
  SFX_WHOOP_SMALL_3 = 20,
  SFX_WHOOP_SMALL_4 = 21,
};

// A sound id given as a number or as either enumeration, so that every
// operation takes all three: PlaySFX(13), PlaySFX(ExSoundIDs::UI_ACCEPT).
struct SoundId {
  int32_t value;
  constexpr SoundId(int32_t id) : value(id) {}
  constexpr SoundId(SoundIDs id) : value(static_cast<int32_t>(id)) {}
  constexpr SoundId(ExSoundIDs id) : value(static_cast<int32_t>(id)) {}
};
