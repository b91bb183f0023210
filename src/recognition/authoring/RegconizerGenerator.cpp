/*
 * Records strokes drawn with the pointer, tries to recognise each one on release and collects
 * named strokes as templates for a data file. The pointer handlers gather world positions in
 * points, which outlive the release so that SavePattern can name the last stroke. SavePattern
 * works in memory only; SaveData writes the collected data out.
 */
#include "recognition/authoring/RegconizerGenerator.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/platform/data_paths.h"
#include "engine/ui/event_data.h"
#include "recognition/gesture/RecognizerDataLoader.h"

namespace Lumetta {

// Built on first use, so loading, recognising and saving can each come first.
DollarRecognizer& RegconizerGenerator::Recognizer() {
  if (!_recognizer) _recognizer = std::make_unique<DollarRecognizer>();
  return *_recognizer;
}

void RegconizerGenerator::Awake() {
  if (sampleText) sampleText->text.clear();
  if (!std::filesystem::exists(engine::PackageDataPath() / FILE_NAME)) {
    isReady = true;  // a new file: start from empty templates
    return;
  }
  // Loading runs as a task and may finish after this component is gone, hence the Ref tested in
  // the callback.
  StartTask(
      LoadRecognizerData(FILE_NAME, [self = engine::Ref<RegconizerGenerator>(this)](const RecognizerData& loaded) {
        if (self) self->OnDataLoaded(loaded);
      }));
}

void RegconizerGenerator::OnDataLoaded(const RecognizerData& loaded) {
  // Replaces data as a whole, so patterns should be added only once isReady is set.
  data = loaded;
  isReady = true;
  Recognizer().InitData(data.Content);
}

// Gives null for an event of another type, which the handlers then ignore.
static const engine::PointerEventData* AsPointer(engine::BaseEventData* eventData) {
  return dynamic_cast<const engine::PointerEventData*>(eventData);
}

void RegconizerGenerator::OnPointerDown(engine::BaseEventData* eventData) {
  const engine::PointerEventData* e = AsPointer(eventData);
  if (!e) return;
  isTouchdown = true;
  points.clear();
  points.push_back(e->pointerPressRaycast.worldPosition);
  UpdateLine();
}

void RegconizerGenerator::OnDrag(engine::BaseEventData* eventData) {
  const engine::PointerEventData* e = AsPointer(eventData);
  // A drag counts only after a press seen by this component; otherwise it would extend the
  // previous stroke.
  if (!e || !isTouchdown) return;
  points.push_back(e->pointerCurrentRaycast.worldPosition);
  UpdateLine();
}

void RegconizerGenerator::OnPointerUp(engine::BaseEventData* eventData) {
  if (!AsPointer(eventData) || !isTouchdown) return;
  isTouchdown = false;
  if (points.empty()) return;
  const std::vector<glm::vec2> stroke = Points2D();
  const DollarRecognizer::Result result = Recognizer().Recognize(stroke);
  if (sampleText) sampleText->text = result.Match ? result.Match->Name + " -- " : "Unrecognize!";
}

void RegconizerGenerator::SavePattern(const std::string& name) {
  const std::vector<glm::vec2> stroke = Points2D();
  // The stroke goes to both places: the recogniser can match it at once, while data is what
  // SaveData writes.
  Recognizer().SavePattern(name, stroke);
  data.Add(name, stroke);
  hasChanged = true;
}

void RegconizerGenerator::SaveData() {
  const std::filesystem::path file = engine::PackageDataPath() / FILE_NAME;
  try {
    SaveRecognizerFile(file, data);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[Lumetta]") + e.what());
    std::error_code ignored;
    // A failed write may leave a partial file, and Awake tests only that the file exists before
    // loading it. The error_code overload keeps a failing removal from throwing.
    std::filesystem::remove(file, ignored);
  }
  hasChanged = false;
}

void RegconizerGenerator::UpdateLine() {
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(static_cast<int>(points.size()));
  lineRenderer->positions = points;
}

// Drops z, since the recogniser works on flat strokes.
std::vector<glm::vec2> RegconizerGenerator::Points2D() const {
  std::vector<glm::vec2> out;
  out.reserve(points.size());
  for (const engine::Vec3& p : points) out.emplace_back(p.x, p.y);
  return out;
}

// The pointer handlers are bound by name so that scene events can reach them, and FILE_NAME is a
// field so that a scene can choose its template file.
void RegisterAuthoringTypes() {
  engine::RegisterComponent<RegconizerGenerator>("Lumetta.RegconizerGenerator")
      .Field("lineRenderer", &RegconizerGenerator::lineRenderer)
      .Field("sampleText", &RegconizerGenerator::sampleText)
      .Field("FILE_NAME", &RegconizerGenerator::FILE_NAME)
      .Method("OnPointerDown", &RegconizerGenerator::OnPointerDown)
      .Method("OnDrag", &RegconizerGenerator::OnDrag)
      .Method("OnPointerUp", &RegconizerGenerator::OnPointerUp)
      .Method("SavePattern", &RegconizerGenerator::SavePattern)
      .Method("SaveData", &RegconizerGenerator::SaveData);
}

}  // namespace Lumetta
