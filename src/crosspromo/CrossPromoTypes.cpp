/*
 * Ties name strings to C++ types and member pointers in the engine's type registry. The strings
 * are the lookup keys, so a C++ member can be renamed freely while its string must stay in step
 * with whatever uses it.
 */
#include "crosspromo/CrossPromoTypes.h"

#include "crosspromo/CrossPromo.h"
#include "crosspromo/CrossPromoButton.h"
#include "engine/anim/animator.h"
#include "engine/core/type_registry.h"
#include "engine/ui/graphic.h"

namespace Lumetta::SDK {

void RegisterCrossPromoTypes() {
  engine::RegisterComponent<CrossPromo>("Lumetta.SDK.CrossPromo");
  engine::RegisterComponent<CrossPromoButton>("Lumetta.SDK.CrossPromoButton")
      .Field("GameName", &CrossPromoButton::GameName)
      .Field("image", &CrossPromoButton::image)
      .Field("animator", &CrossPromoButton::animator)
      .Field("normalPanel", &CrossPromoButton::normalPanel)
      .Field("nativeAdPanel", &CrossPromoButton::nativeAdPanel)
      .Field("replacementObject", &CrossPromoButton::replacementObject)
      .Method("OnClick", &CrossPromoButton::OnClick);
}

}  // namespace Lumetta::SDK
