#pragma once

namespace Lumetta::SDK {

// Registers the tracking module's component types (TrackingManager as
// "Lumetta.SDK.TrackingManager"). Call once at start-up.
void RegisterTrackingTypes();

}  // namespace Lumetta::SDK
