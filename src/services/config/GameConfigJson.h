#pragma once
// The game configuration from the JSON text of a configuration file.
#include <string>

#include "services/config_data/GameConfig.h"

namespace Lumetta::SDK {

// The configuration in `json`. Members missing from the text (or null) take
// the record's defaults; members the record does not know are ignored, so a
// server may add members without breaking older builds. Throws
// engine::nrbf::Error naming the member for a value of the wrong type, and
// engine::JsonInputError for text that is not JSON or over the JSON limits.
GameConfig ParseGameConfigJson(const std::string& json);

}  // namespace Lumetta::SDK
