/*
 * Puts key checks in front of the shared preference store. With an empty key, the typed getters
 * return the caller's default and the setters log an error and store nothing, whereas ContainsKey
 * and ClearKey pass the key on as given.
 */
#include "appcore/OfflineData.h"

#include "engine/platform/preference_store.h"
#include "services/util/Logger.h"

namespace Lumetta {

using engine::PreferenceStore;

bool OfflineData::ContainsKey(const std::string& key) { return PreferenceStore::Shared().HasKey(key); }
void OfflineData::ClearKey(const std::string& key) { PreferenceStore::Shared().DeleteKey(key); }

float OfflineData::GetFloat(const std::string& key, float defaultValue) {
  return key.empty() ? defaultValue : PreferenceStore::Shared().GetFloat(key, defaultValue);
}

int OfflineData::GetInt(const std::string& key, int defaultValue) {
  return key.empty() ? defaultValue : PreferenceStore::Shared().GetInt(key, defaultValue);
}

std::string OfflineData::GetString(const std::string& key, const std::string& defaultValue) {
  return key.empty() ? defaultValue : PreferenceStore::Shared().GetString(key, defaultValue);
}

bool OfflineData::GetBool(const std::string& key, bool defaultValue) {
  // A missing key has to be caught here, because the read below would turn it into false even when
  // the default is true.
  if (key.empty() || !PreferenceStore::Shared().HasKey(key)) return defaultValue;
  // Only 1 counts as true; a stored 2 reads as false.
  return PreferenceStore::Shared().GetInt(key, 0) == 1;
}

// Returning false makes the setter skip its write; the operation name tells the log which setter
// was called.
bool OfflineData::CheckWriteKey(const std::string& key, const char* operation) {
  if (!key.empty()) return true;
  Utilities::Logger::Error(std::string("LumettaOfflineData - ") + operation + ": Key can't null");
  return false;
}

void OfflineData::SetFloat(const std::string& key, float value) {
  if (CheckWriteKey(key, "SetFloat")) PreferenceStore::Shared().SetFloat(key, value);
}

void OfflineData::SetInt(const std::string& key, int value) {
  if (CheckWriteKey(key, "SetInt")) PreferenceStore::Shared().SetInt(key, value);
}

void OfflineData::SetString(const std::string& key, const std::string& value) {
  if (CheckWriteKey(key, "SetString")) PreferenceStore::Shared().SetString(key, value);
}

void OfflineData::SetBool(const std::string& key, bool value) {
  // Stored as an integer, the form GetBool reads back.
  if (CheckWriteKey(key, "SetBool")) PreferenceStore::Shared().SetInt(key, value ? 1 : 0);
}

}  // namespace Lumetta
