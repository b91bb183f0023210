#pragma once

namespace Lumetta::SDK {

// Registers the cross-promotion component types ("Lumetta.SDK.CrossPromo",
// "Lumetta.SDK.CrossPromoButton" with its fields and its "OnClick"
// method). Call once at start-up.
void RegisterCrossPromoTypes();

}  // namespace Lumetta::SDK
