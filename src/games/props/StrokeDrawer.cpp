/*
 * Pointer events pass through PrimaryPointer and then drive the LineStroke, which decides whether
 * a point counts. Starting needs a running game, but dragging, pausing and ending do not check it
 * again, since canDraw already gates them. A finished stroke is turned into a level object in
 * EndLine.
 */
#include "games/props/StrokeDrawer.h"

#include "games/props/DrawnLine.h"
#include "input/PrimaryPointer.h"

void StrokeDrawer::Start() {
  stroke.lineRenderer = lineRenderer;
  stroke.pen = pen;
  stroke.SetColor(brushColor);
}

void StrokeDrawer::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (pointer && Playing()) stroke.Press(pointer->pointerPressRaycast.worldPosition);
}

void StrokeDrawer::OnPointerEnter(engine::BaseEventData* data) {
  if (PrimaryPointer(data) && Playing()) stroke.Start();
}

void StrokeDrawer::OnPointerExit(engine::BaseEventData* data) {
  // This only pauses: the points stay, so coming back into the area continues the same list.
  if (PrimaryPointer(data)) stroke.Pause();
}

void StrokeDrawer::OnPointerDrag(engine::BaseEventData* data) {
  if (engine::PointerEventData* pointer = PrimaryPointer(data))
    stroke.Add(pointer->pointerCurrentRaycast.worldPosition);
}

void StrokeDrawer::OnPointerUp(engine::BaseEventData* data) {
  if (PrimaryPointer(data)) EndLine();
}

void StrokeDrawer::OnBrushHitColliderObject() { EndLine(); }

// Both the pen's hit and the finger's release lead here; whichever comes second finds drawing off,
// so one stroke is not made into two lines.
void StrokeDrawer::EndLine() {
  const bool made = stroke.End([this](const std::vector<engine::Vec3>& points) {
    if (!predefinedMeshObj || !lineRenderer) return;
    if (solid) DrawnLine::CreateSolid(*predefinedMeshObj, transform(), *lineRenderer, points, solidRadius, solidMass);
    else DrawnLine::CreateGround(*predefinedMeshObj, transform(), *lineRenderer, points, material);
  });
  if (made) onLineFinished.Invoke();
}
