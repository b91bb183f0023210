#pragma once
// Registers the play views and widgets ("GameView", "ResultView",
// "GeneralHUD", "ResultIcon", "ProgressBar", "ProgressBarHorizontal",
// "HandTutorialPath") and the framework bases for scene files.
// Call once at start-up, after the view stack's types.
void RegisterPlayTypes();
