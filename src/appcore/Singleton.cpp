#include "appcore/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace Lumetta::Utilities {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Info lines are not written (the game's logger drops Info); errors go to
// the error log.
void LogSingletonInfo(const std::string& message) { engine::LogInfo("[Lumetta]" + message); }
void LogSingletonError(const std::string& message) { engine::LogError("[Lumetta]" + message); }

}  // namespace Lumetta::Utilities
