/*
 * Reports a system that set-up did not make.
 */
#include "engine/core/required_system.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

void FailMissingSystem(const char* systemName) {
  const std::string message = std::string("engine system ") + systemName +
                              " was not created: make the engine's systems at set-up (CreateEngineSystems)";
  // Logged before the throw, so the message is on record even if a caller catches the exception.
  LogError(message);
  throw MissingSystemError(message);
}

}  // namespace engine
