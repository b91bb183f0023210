/*
 * A stroke collects points between a press and its end, and the whole list is redrawn after each
 * change. canDraw gates both Add and End, so a second End in a row hands nothing over.
 */
#include "games/props/LineStroke.h"

void LineStroke::SetColor(const engine::Color& color) {
  if (!lineRenderer) return;
  lineRenderer->startColor = color;
  lineRenderer->endColor = color;
}

void LineStroke::Press(const engine::Vec3& at) {
  canDraw = true;
  MovePen(at);
}

bool LineStroke::Add(const engine::Vec3& point) {
  if (!canDraw) return false;
  MovePen(point);
  positions.push_back({point.x, point.y, 0});
  Redraw();
  return true;
}

bool LineStroke::End(const Finished& finished) {
  if (!canDraw) return false;
  canDraw = false;
  const bool handedOver = !positions.empty();
  // This must come before the clear: the callback gets a reference to positions itself and has to
  // copy what it keeps.
  if (handedOver && finished) finished(positions);
  positions.clear();
  Redraw();
  return handedOver;
}

void LineStroke::Redraw() {
  if (!lineRenderer) return;
  lineRenderer->SetPositions(positions);
}

void LineStroke::MovePen(const engine::Vec3& to) {
  if (pen) pen->SetPosition({to.x, to.y, pen->position().z});
}
