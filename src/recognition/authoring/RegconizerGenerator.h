#pragma once
// The template authoring tool: a component of a development scene in which
// the author draws strokes, sees what the recognizer makes of them, names
// them and saves them into a template file of the package folder.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"

namespace Lumetta {

class RegconizerGenerator : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;  // shows the stroke being drawn
  engine::Ref<engine::Text> sampleText;            // the last recognition result
  std::string FILE_NAME = "recognizer.dat";

  DollarRecognizer& Recognizer();
  bool IsReady() const { return isReady; }
  bool HasChanged() const { return hasChanged; }
  const RecognizerData& Data() const { return data; }
  const std::vector<engine::Vec3>& Points() const { return points; }

  void Awake() override;
  // Stroke capture (bound to the drawing area's pointer events).
  void OnPointerDown(engine::BaseEventData* eventData);
  void OnDrag(engine::BaseEventData* eventData);
  void OnPointerUp(engine::BaseEventData* eventData);
  // Adds the current stroke as a template named `name`.
  void SavePattern(const std::string& name);
  // Writes the templates to FILE_NAME in the package folder; a failed write
  // deletes that file.
  void SaveData();

 private:
  void OnDataLoaded(const RecognizerData& loaded);
  void UpdateLine();
  std::vector<glm::vec2> Points2D() const;

  std::unique_ptr<DollarRecognizer> _recognizer;
  std::vector<engine::Vec3> points;
  bool isReady = false;
  bool hasChanged = false;
  bool isTouchdown = false;
  RecognizerData data;
};

// Registers "Lumetta.RegconizerGenerator" for scene files.
void RegisterAuthoringTypes();

}  // namespace Lumetta
