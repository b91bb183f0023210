#pragma once
// Registers "DrawEscapseGame.Game", "DrawEscapseGame.Character" and
// "DrawEscapseGame.Saw" for scene files. Call after RegisterPlayTypes.
void RegisterDrawEscapeTypes();
