#pragma once
// Looks up a system that the engine's set-up must have made. Systems are
// made once, at set-up, in the order the frame loop runs them (see
// engine/setup/engine_systems.h); one that is missing is a set-up fault. It
// is reported and thrown, never papered over by making the system late, at
// the end of the loop, where its events would come a frame behind.
#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

class MissingSystemError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Logs an error naming `systemName` and throws MissingSystemError.
[[noreturn]] void FailMissingSystem(const char* systemName);

// The current engine's system T; throws MissingSystemError (naming
// `systemName`) when the set-up did not make one.
template <class T>
T& RequiredSystem(const char* systemName) {
  T* system = Engine::Current().GetSystem<T>();
  if (!system) FailMissingSystem(systemName);
  return *system;
}

}  // namespace engine
