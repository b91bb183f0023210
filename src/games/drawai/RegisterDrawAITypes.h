#pragma once
// Registers "DrawAI.Game", "DrawAI.DrawCanvas", "DrawAI.HUD" and the sketch
// classifier's "TensorModel" for scene files. Call after RegisterPlayTypes
// and the view stack's types.
void RegisterDrawAITypes();
