#pragma once
// Registers "RopeSlide.Game", "RopeSlide.Box", "RopeSlide.Monkey" and
// "RopeSlide.Saw" for scene files. Call after RegisterPlayTypes.
void RegisterRopeSlideTypes();
