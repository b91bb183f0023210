#pragma once
// Casting components to the types code asks for (GetComponent<T>, event
// handler interfaces) without a dynamic_cast each time. Whether an object
// of a given concrete type is a T, and where its T part sits, is the same
// for every object of that type, so each concrete component type keeps a
// table, filled by one dynamic_cast per target type on first use and read
// by an integer index after that. Results are those of dynamic_cast.
// Main thread only, like the rest of the object model.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// A small number of its own for each type components are cast to.
size_t NextCastTargetId();
template <class T>
size_t CastTargetId() {
  static const size_t id = NextCastTargetId();
  return id;
}

template <class Base>
class CastTable {
 public:
  // `object` (whose concrete type this table is for) as a T, or nullptr.
  template <class T>
  T* Cast(Base* object) {
    const size_t id = CastTargetId<std::remove_cv_t<T>>();
    if (id >= offsets_.size()) offsets_.resize(id + 1, kUnknown);
    std::ptrdiff_t& offset = offsets_[id];
    if (offset == kUnknown) offset = OffsetOf(dynamic_cast<T*>(object), object);
    if (offset == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
  }

 private:
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN + 1;
  static std::ptrdiff_t OffsetOf(const void* part, const void* whole) {
    return part ? static_cast<const char*>(part) - static_cast<const char*>(whole) : kNotA;
  }

  std::vector<std::ptrdiff_t> offsets_;  // by cast target id
};

class Component;
using ComponentCastTable = CastTable<Component>;
// The table of the concrete type `type` (made on first use; kept for the run).
ComponentCastTable& ComponentCastTableFor(const std::type_info& type);

}  // namespace engine
