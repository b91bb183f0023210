#pragma once
// How the pointer event system finds what is under a finger outside the UI:
// physics worlds (and anything else with colliders) register a raycaster.
// The event system asks every raycaster with the ray of the main camera
// through the touch point and takes the nearest hit.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct PointerHit {
  Ref<GameObject> object;       // the object of the collider hit
  Vec3 worldPosition{0, 0, 0};  // where the ray met it
  float distance = 0;           // along the ray, world units
};

class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  // The nearest collider hit by `ray` within `maxDistance` whose layer is in
  // `layerMask`; false when there is none.
  virtual bool RaycastPointer(const Ray& ray, float maxDistance, int layerMask, PointerHit& hit) = 0;
};

// Raycasters are registered while they exist (the physics worlds register
// themselves); the list is global because there is one engine at a time.
void AddPointerRaycaster(PointerRaycaster* raycaster);
void RemovePointerRaycaster(PointerRaycaster* raycaster);
const std::vector<PointerRaycaster*>& PointerRaycasters();

}  // namespace engine
