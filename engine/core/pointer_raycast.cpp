/*
 * Keeps the list of registered raycasters and answers a pointer ray with the closest of their
 * hits.
 */
#include "engine/core/pointer_raycast.h"

#include <algorithm>
#include <vector>

namespace engine {

static std::vector<PointerRaycaster*>& Raycasters() {
  // Built on first use, so registering works even during static initialisation.
  static std::vector<PointerRaycaster*> raycasters;
  return raycasters;
}

void AddPointerRaycaster(PointerRaycaster* raycaster) {
  if (std::find(Raycasters().begin(), Raycasters().end(), raycaster) == Raycasters().end())
    Raycasters().push_back(raycaster);
}

void RemovePointerRaycaster(PointerRaycaster* raycaster) { std::erase(Raycasters(), raycaster); }

bool RaycastPointer(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, PointerHit& hit) {
  bool found = false;
  for (PointerRaycaster* raycaster : Raycasters()) {
    PointerHit candidate;
    if (!raycaster->RaycastPointer(origin, direction, maxDistance, layerMask, candidate)) continue;
    // `hit` is written only when a raycaster reports something, so on a miss the caller's value
    // stays as it was.
    if (!found || candidate.distance < hit.distance) hit = candidate;
    found = true;
  }
  return found;
}

}  // namespace engine
