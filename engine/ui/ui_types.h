#pragma once
namespace engine {
// Registers the UI component types for scene files ("engine.Canvas",
// "engine.RectTransform", "engine.Image", "engine.RawImage", "engine.Text", "engine.Button",
// "engine.EventTrigger"). Call once at start-up.
void RegisterUITypes();
}  // namespace engine
