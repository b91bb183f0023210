/*
 * Ties the names used in scene files to members of the two sound components, so changing a string
 * here breaks scenes that use the old one.
 */
#include "sound/RegisterSoundTypes.h"

#include "engine/core/type_registry.h"
#include "sound/SoundSystem.h"
#include "sound/SoundTrigger.h"

void RegisterSoundTypes() {
  engine::RegisterComponent<SoundSystem>("SoundSystem")
      .Field("MusicPlayer", &SoundSystem::MusicPlayer)
      .Field("SFXPlayerPreb", &SoundSystem::SFXPlayerPreb)
      .Field("AmbPlayerPreb", &SoundSystem::AmbPlayerPreb)
      .Field("clips", &SoundSystem::clips);
  engine::RegisterComponent<SoundTrigger>("SoundTrigger")
      .Field("ID", &SoundTrigger::ID)
      .Method("TriggerSFX", &SoundTrigger::TriggerSFX);
}
