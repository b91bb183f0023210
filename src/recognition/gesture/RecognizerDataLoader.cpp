/*
 * Fetches a packaged file's bytes, decodes them and hands the record to a callback, logging any
 * standard exception on the way.
 */
#include "recognition/gesture/RecognizerDataLoader.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "services/util/Logger.h"
#include "services/util/PackagedData.h"

namespace Lumetta {

engine::Task LoadRecognizerData(std::string fileName, std::function<void(const RecognizerData&)> onLoaded) {
  std::vector<uint8_t> bytes;
  co_await Utils::GetPackagedData(fileName, [&bytes](const std::vector<uint8_t>& received) { bytes = received; });
  try {
    // The buffer stays empty if the fetch callback never runs, so both cases end here.
    if (bytes.empty()) throw RecognizerDataError("missing or empty file");
    const RecognizerData data = DeserializeRecognizerData(bytes);
    if (onLoaded) onLoaded(data);
  } catch (const std::exception& e) {
    Utilities::Logger::Error(fileName + ": " + e.what());
  }
}

}  // namespace Lumetta
