#pragma once
// The values tests/engine/serial/dotnet/NrbfCheck.cs writes into the fixtures, as
// the game reads them, and their text as NrbfCheck.cs prints a record.
#include <string>
#include <vector>

#include "engine/serial/value.h"
#include "services/config_data/GameConfig.h"
#include "services/tracking/TrackingEvent.h"

namespace serialtest {

// gameconfig.bin: every member set to a non-default value.
Lumetta::SDK::GameConfig DotnetSampleConfig();
// gameconfig_nulls.bin: a fresh .NET record (null list and pacing) with a
// null cfgId, as the game reads it (nulls keep the defaults).
Lumetta::SDK::GameConfig DotnetNullsConfig();
// tracking.bin: three events sharing session strings, with absent values.
std::vector<Lumetta::SDK::TrackingEvent> DotnetSampleEvents();

// Checks every member of the Shapes record of shapes.bin.
void ExpectDotnetShapes(const engine::nrbf::Value& root);

// The text NrbfCheck.cs prints for a record it read.
std::string ConfigText(const Lumetta::SDK::GameConfig& config);
std::string EventsText(const std::vector<Lumetta::SDK::TrackingEvent>& events);

}  // namespace serialtest
