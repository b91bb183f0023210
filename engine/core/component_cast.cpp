#include "engine/core/component_cast.h"

#include <atomic>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

size_t NextCastTargetId() {
  static std::atomic<size_t> next{0};
  return next++;
}

ComponentCastTable& ComponentCastTableFor(const std::type_info& type) {
  // Tables live as long as the program: components of any engine may point at them.
  static std::unordered_map<std::type_index, std::unique_ptr<ComponentCastTable>> tables;
  std::unique_ptr<ComponentCastTable>& table = tables[type];
  if (!table) table = std::make_unique<ComponentCastTable>();
  return *table;
}

}  // namespace engine
