#pragma once
namespace engine {
// Registers the UI component types for scene files ("UI.Canvas",
// "UI.RectTransform", "UI.Image", "UI.RawImage", "UI.Text", "UI.Button",
// "UI.EventTrigger"). Call once at start-up.
void RegisterUITypes();
}  // namespace engine
