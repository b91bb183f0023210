/*
 * Scales and shifts the fill so its left end stays put: share 0.4 is centred at -0.3, spanning
 * -0.5 to -0.1.
 */
#include "games/stencil/ProgressFill.h"

#include <algorithm>

namespace StencilGame {

void ProgressFill::SetProgress(float share) {
  if (!fill) return;
  share = std::clamp(share, 0.0f, 1.0f);
  const engine::Vec3 scale = fill->localScale();
  fill->SetLocalScale({share, scale.y, scale.z});
  const engine::Vec3 p = fill->localPosition();
  fill->SetLocalPosition({(share - 1) / 2, p.y, p.z});
}

}  // namespace StencilGame
