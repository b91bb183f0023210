#include "engine/core/pointer_raycast.h"

#include <algorithm>

namespace engine {

static std::vector<PointerRaycaster*>& List() {
  static std::vector<PointerRaycaster*> list;
  return list;
}

void AddPointerRaycaster(PointerRaycaster* raycaster) {
  if (std::find(List().begin(), List().end(), raycaster) == List().end()) List().push_back(raycaster);
}
void RemovePointerRaycaster(PointerRaycaster* raycaster) { std::erase(List(), raycaster); }
const std::vector<PointerRaycaster*>& PointerRaycasters() { return List(); }

}  // namespace engine
