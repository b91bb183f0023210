#pragma once
// Registers "LegSpinGame.Game", "LegSpinGame.Character", "LegSpinGame.Legs"
// and "LegSpinGame.CameraFollow" for scene files. Call after RegisterPlayTypes.
void RegisterLegSpinTypes();
