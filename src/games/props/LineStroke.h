#pragma once
// The line being drawn in the drawn-line games: whether a stroke is under
// way, its points (world space, on the plane z = 0), the polyline that
// shows them and the pen marker that follows the finger. The game decides when a stroke may start (its own state) and
// what a finished stroke becomes; this class keeps the rules they share:
// points are added only while drawing, and ending a stroke hands its points
// over once, clears them and empties the shown line.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"

class LineStroke {
 public:
  using Finished = std::function<void(const std::vector<engine::Vec3>& points)>;

  engine::Ref<engine::LineRenderer> lineRenderer;  // may be absent: nothing is shown
  engine::Ref<engine::Transform> pen;              // may be absent; keeps its own z
  std::vector<engine::Vec3> positions;
  bool canDraw = false;

  // The shown line's start and end colour.
  void SetColor(const engine::Color& color);
  // Drawing on: the next points are recorded.
  void Start() { canDraw = true; }
  // Drawing on from a press at `at`, where the pen goes; the press itself is not recorded.
  void Press(const engine::Vec3& at);
  // Drawing off, keeping the points (the finger left the drawing area).
  void Pause() { canDraw = false; }
  // Only while drawing: moves the pen to `point`, records it (its z
  // dropped to the line plane) and redraws the line. Returns whether it was recorded.
  bool Add(const engine::Vec3& point);
  // Only while drawing: drawing off; when points were recorded, `finished`
  // gets them while the line still shows them (to bake it); then the points
  // are cleared and the line emptied. Returns whether a stroke was handed over.
  bool End(const Finished& finished);

 private:
  void Redraw();
  void MovePen(const engine::Vec3& to);
};
