/*
 * Prepares a shape once in Awake, then reveals it as Game feeds it distance. Control points become
 * a strip through the subclass's InitData and FillMesh, and one mesh made from that strip serves
 * all three layers. Drawing only moves curDistance and the material's cutoff; the mesh is not
 * rebuilt.
 */
#include "games/drawaround/DrawShape.h"

#include "engine/render/material.h"

namespace DrawAround {

void DrawShape::Awake() {
  GameItem::Awake();
  numPoints = pointEndId - pointStartId + 1;
  // Ids 2 to 5 give 4 points and 3 pieces, or 4 pieces when a loop closes.
  numPieces = numPoints - 1 + (isLoop ? 1 : 0);
  ReadPositions();
  InitData();
  ColourLayers();
  strip = TracedStrip{};
  FillMesh();
  BuildMesh();
  isGuideActive = false;
  if (guideMeshRenderer) guideMeshRenderer->SetEnabled(false);
  // Needs the finished strip, since the window is made from its total length.
  guide = GuideWindow(strip.totalDistance);
  curDistance = 0;
  curPathIndex = 0;
}

void DrawShape::ReadPositions() {
  positions.clear();
  if (!pointRoot) return;
  const auto& children = pointRoot->children();
  for (int i = pointStartId; i <= pointEndId; ++i)
    if (i >= 0 && i < static_cast<int>(children.size())) positions.emplace_back(children[i]->position());
  // Ids outside the child list were skipped, so the points are counted again.
  numPoints = static_cast<int>(positions.size());
}

void DrawShape::ColourLayers() {
  if (meshRenderer && (material = meshRenderer->material())) {
    material->SetColor("_Color", color);
    // Nothing is drawn yet, so the drawn layer starts hidden.
    material->SetFloat("_Cutoff", 0);
  }
  if (previewMeshRenderer)
    if (engine::Material* preview = previewMeshRenderer->material()) preview->SetColor("_Color", previewColor);
  if (guideMeshRenderer && (guideMaterial = guideMeshRenderer->material()))
    guideMaterial->SetColor("_Color", guideColor);
}

void DrawShape::BuildMesh() {
  mesh = std::make_shared<engine::Mesh>();
  uvs = strip.Uvs();
  mesh->SetVertices(strip.vertices);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(strip.triangles);
  mesh->RecalculateBounds();
  for (const auto& filter : {meshFilter, previewMeshFilter, guideMeshFilter})
    if (filter) filter->sharedMesh = mesh;
}

// With a total of 5 and 4.8 drawn, a distance of 0.5 returns true and leaves 0.3. A shape of zero
// length completes at once and hands back the whole distance.
bool DrawShape::Draw(float distance, float& remainingDistance) {
  curDistance += distance;
  const float total = strip.totalDistance;
  if (material) material->SetFloat("_Cutoff", total > 0 ? curDistance / total : 1);
  if (curDistance >= total) {
    remainingDistance = curDistance - total;
    return true;
  }
  remainingDistance = 0;
  return false;
}

engine::Vec2 DrawShape::GetCurrentPosition() { return strip.PointAt(curDistance, curPathIndex); }

engine::Vec2 DrawShape::GetFirstPosition() const {
  return strip.path.empty() ? engine::Vec2(0) : strip.path.front().point;
}

engine::Vec2 DrawShape::GetLastPosition() const {
  return strip.path.empty() ? engine::Vec2(0) : strip.path.back().point;
}

void DrawShape::SetGuideActive(bool value) {
  // Showing a guide that already shows must not restart its scroll.
  if (value == isGuideActive) return;
  isGuideActive = value;
  if (guideMeshRenderer) guideMeshRenderer->SetEnabled(value);
  if (value) guide.guideStartDistance = 0;
}

void DrawShape::UpdateGame(float dt) {
  if (!isGuideActive) return;
  guide.Advance(dt);
  if (guideMaterial) guideMaterial->SetVector("_MainTex_ST", guide.Placement());
}

}  // namespace DrawAround
