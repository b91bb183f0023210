#pragma once
// Enums read from scene files by name as well as by value. A header that
// declares such an enum specialises EnumNames next to it, and needs no more
// than this header to do so:
//   template <> struct EnumNames<RunState> {
//     static constexpr std::pair<const char*, RunState> values[] = {{"IDLE", RunState::IDLE}, ...};
//   };
#include <utility>

namespace engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
  EnumNames<E>::values;
};

}  // namespace engine
