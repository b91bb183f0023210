#pragma once
// Registers "WallRollerGame.Game", "WallRollerGame.CharacterItem" and
// "WallRollerGame.WallItem" for scene files. Call after RegisterPlayTypes.
void RegisterWallRollerTypes();
