#pragma once
// Registers the MCGesture scene types ("MCGestureGame.Game", ".OptionItem", ".ResultItem").
void RegisterMCGestureTypes();
