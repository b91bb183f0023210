#pragma once
// Scene-file names of the render components, and their fields:
//   "Camera"          orthographic, orthographicSize, fieldOfView, nearClipPlane,
//                     farClipPlane, rect, clearFlags ("SolidColor" | "Depth" |
//                     "Nothing"), backgroundColor, cullingMask, depth, targetTexture
//   "MeshFilter"      sharedMesh (or "mesh")
//   "MeshRenderer"    material, sortingLayer, sortingOrder (every Renderer)
//   "SpriteRenderer"  sprite, spriteRect, pixelsPerUnit, pivot, color, flipX, flipY
//   "LineRenderer"    positions, startWidth, endWidth, startColor, endColor, loop,
//                     useWorldSpace
namespace engine {

// Registers the components above and the render asset loaders (once, at start-up).
void RegisterRenderTypes();

}  // namespace engine
