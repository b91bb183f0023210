#pragma once
// A shape for the pen to trace: its control points become a path (points
// with their distance along the shape) and a flat strip mesh of constant
// width, shown in three layers of the same mesh: the faint preview of the
// whole shape, the drawn part (its material's "_Cutoff" is the drawn
// fraction: the shader shows the strip where u is below it), and the guide
// (its material's "_MainTex_ST" places the guide texture on a window that
// scrolls along the path). Subclasses build the path: DrawLine, DrawCircle,
// DrawCurve.
//
// The control points are the children pointStartId … pointEndId of
// pointRoot (world x, y, read once on creation).
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "games/drawaround/GameItem.h"
#include "games/props/GuideWindow.h"
#include "games/props/TracedStrip.h"

namespace DrawAround {

class DrawShape : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Transform> pointRoot;
  int pointStartId = 0, pointEndId = 0;  // inclusive
  bool isLoop = false;
  float width = 0.3f;  // world units
  engine::Color color, previewColor, guideColor;
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::MeshFilter> previewMeshFilter;
  engine::Ref<engine::MeshRenderer> previewMeshRenderer;
  engine::Ref<engine::MeshFilter> guideMeshFilter;
  engine::Ref<engine::MeshRenderer> guideMeshRenderer;

  // --- state ---
  std::vector<engine::Vec2> positions;  // control points, world x, y
  int numPoints = 0;
  int numPieces = 0;
  std::shared_ptr<engine::Mesh> mesh;         // shared by the three layers
  engine::Material* material = nullptr;       // the drawn layer's own material
  engine::Material* guideMaterial = nullptr;  // the guide layer's own material
  TracedStrip strip;                          // vertices, triangles, path, totalDistance
  std::vector<engine::Vec2> uvs;
  float curDistance = 0;  // drawn length, world units
  int curPathIndex = 0;
  GuideWindow guide;  // guideLength, guideStartDistance
  bool isGuideActive = false;

  // --- virtual operations ---
  // Derives the shape's own data from `positions` (base: nothing).
  virtual void InitData() {}
  // Builds `strip` (base: nothing).
  virtual void FillMesh() {}
  // Draws `distance` more of the shape. True once it is complete, with the
  // length drawn past its end in `remainingDistance` (else 0).
  virtual bool Draw(float distance, float& remainingDistance);
  // The point at the drawn length; the last path point once complete.
  virtual engine::Vec2 GetCurrentPosition();

  engine::Vec2 GetFirstPosition() const;
  engine::Vec2 GetLastPosition() const;
  float totalDistance() const { return strip.totalDistance; }
  bool IsComplete() const { return curDistance >= strip.totalDistance; }
  // Shows or hides the guide; showing restarts it at the start of the path.
  void SetGuideActive(bool value);

  void Awake() override;
  void UpdateGame(float dt) override;

 private:
  void ReadPositions();
  void BuildMesh();
  void ColourLayers();
};

}  // namespace DrawAround
