#pragma once
// Render assets in the package, as scene files reference them with
// {"$asset": "path"} (paths relative to the package data folder):
//   Texture        a PNG ("textures/hub.png")
//   RenderTexture  JSON: {"width": 768, "height": 768,
//                  "format": "RGBA8" | "RGB8" | "R8", "renderPath": "Cpu" | "Gpu"}
//   Mesh           "builtin/Quad" (unit quad), or JSON: {"vertices": [[x, y, z] …],
//                  "uvs": [[u, v] …], "colors": [[r, g, b, a] …], "triangles": [i …]},
//                  or glTF 2.0 ("Models/hand.glb", or one node's mesh with
//                  "Models/hand.glb#Nail1"; see gltf_loader.h)
//   Material       JSON: {"shader": "Unlit/Texture", "renderQueue": 3000,
//                  "keywords": ["HAS_MASK"], "properties": {"_Alpha": 0.5,
//                  "_Color": [1, 0, 0, 1] or "#FF0000", "_MainTex_ST": [1, 1, 0, 0],
//                  "_MainTex": "textures/a.png" (a path ending ".rendertexture"
//                  names a RenderTexture asset, shared with cameras)}}
// Bad files are reported with the file and the field, and give the safe
// default (no asset, or the field skipped).
namespace engine {

// Registers the loaders above with the asset cache (call once at start-up).
void RegisterRenderAssetLoaders();

}  // namespace engine
