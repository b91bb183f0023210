#pragma once
// Registers "StringWrapGame.Game" and "StringWrapGame.ItemPoints" for scene
// files. Call after RegisterPlayTypes.
void RegisterStringWrapTypes();
