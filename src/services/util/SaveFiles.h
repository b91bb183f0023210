#pragma once
// Files of serialised records in the persistent data folder.
#include <string>

namespace Lumetta::Utils {

// Whether `fileName` exists in the persistent data folder.
bool IsSaveFileExist(const std::string& fileName);
// False when the file does not exist (nothing logged); otherwise deletes it
// and returns true; a failure is logged as an Error ("[Lumetta]") and gives false.
bool DeleteSaveFile(const std::string& fileName);

}  // namespace Lumetta::Utils
