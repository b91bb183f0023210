/*
 * Registers the tracking manager with the engine's type registry under its full dotted name.
 */
#include "services/tracking/TrackingTypes.h"

#include "engine/core/type_registry.h"
#include "services/tracking/TrackingManager.h"

namespace Lumetta::SDK {

void RegisterTrackingTypes() { engine::RegisterComponent<TrackingManager>("Lumetta.SDK.TrackingManager"); }

}  // namespace Lumetta::SDK
