#pragma once
// Registers "DrawBounceGame.Game" (with BaseGame's bindable SetWin and
// SetLose) for scene files. Call after RegisterPlayTypes.
void RegisterDrawBounceTypes();
