#pragma once
// Registers the mini-game framework for scene files: the framework bases and
// the widgets every level may hold ("GeneralHUD", "ResultIcon",
// "TargetUpdater", "ProgressBar", "ProgressBarHorizontal", "HandTutorialPath").
// Call once at start-up, after the view stack's types.
void RegisterPlayTypes();
