#pragma once
// Registers "GestureDanceGame.Game" (settings and the pointer handlers
// OnPointerDown, OnDrag, OnPointerUp) and "GestureDanceGame.GestureItem"
// for scene files. Call once at start-up, after the play types.
void RegisterGestureDanceTypes();
