#pragma once
// Registers the level flow's views ("GameView", "ResultView") for scene
// files. Call once at start-up, after the play framework's types.
void RegisterLevelFlowTypes();
