#pragma once

namespace Lumetta::SDK {

// Registers the configuration module's component types (NewVersionChecker
// as "Lumetta.SDK.NewVersionChecker") and the loader of GameInfo settings
// files for {"$asset": "Config/GameInfo.json"} scene fields. Call once at
// start-up.
void RegisterConfigTypes();

}  // namespace Lumetta::SDK
