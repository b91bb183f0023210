/*
 * Plays a configured sound id once as an effect, without looping.
 */
#include "sound/SoundTrigger.h"

#include "sound/SoundSystem.h"

void SoundTrigger::TriggerSFX() {
  if (ID == -1) return;
  if (SoundSystem* sound = SoundSystem::Instance()) sound->Play(SoundType::SFX, ID, false);
}
