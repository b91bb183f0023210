#pragma once
// Registers "SoundSystem" and "SoundTrigger" (with its method "TriggerSFX")
// for scene files. Call once at start-up, after engine::RegisterAudioTypes
// and engine::Resources::RegisterAssetLoaders (clips and templates).
void RegisterSoundTypes();
