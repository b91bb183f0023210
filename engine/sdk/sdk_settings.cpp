/*
 * Loads a JSON object and lets callers overwrite their defaults member by member. Whatever the
 * source, the root ends up as an object, so lookups need no further type test. Each Read overload
 * passes a type test and its wording to ReadAs, which does the lookup, the logging and the
 * conversion. Section gives a reader over a nested object whose label extends the parent's.
 */
#include "engine/sdk/sdk_settings.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/data_paths.h"

namespace engine {

namespace {

nlohmann::json ReadObjectFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return nlohmann::json::object();
  // With exceptions turned off, a syntax error gives a discarded value, which is not an object, so
  // broken text and a valid non-object such as an array take the same path below.
  nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (!root.is_object()) {
    LogError(file.string() + ": not a JSON object; the SDK stand-in uses its defaults");
    return nlohmann::json::object();
  }
  return root;
}

}  // namespace

// root_ is read from label_, which works because the class declares label_ first; members are
// initialised in declaration order.
SdkSettingsFile::SdkSettingsFile(const std::string& name)
    : label_((PackageDataPath() / "Config" / "sdk" / (name + ".json")).string()), root_(ReadObjectFile(label_)) {}

SdkSettingsFile::SdkSettingsFile(const std::string& label, const nlohmann::json& root) : label_(label), root_(root) {
  if (!root_.is_object()) {
    LogError(label_ + ": not a JSON object; the SDK stand-in uses its defaults");
    root_ = nlohmann::json::object();
  }
}

SdkSettingsFile SdkSettingsFile::Section(const std::string& path) const {
  const std::string label = label_ + ":" + path;
  // The path is looked up as one member name and is not split. An absent section is silent, while
  // one of the wrong type is logged by the constructor under the longer label.
  auto it = root_.find(path);
  if (it == root_.end()) return SdkSettingsFile(label, nlohmann::json::object());
  return SdkSettingsFile(label, *it);
}

template <class T, class Check>
void SdkSettingsFile::ReadAs(const std::string& key, T& value, Check isKind, const char* kindName) const {
  auto it = root_.find(key);
  if (it == root_.end()) return;
  // The kind is tested before get, which would throw on a mismatch or quietly convert between
  // number types.
  if (!isKind(*it)) {
    LogError(label_ + ": member \"" + key + "\" must be " + kindName + "; the default is kept");
    return;
  }
  value = it->template get<T>();
}

void SdkSettingsFile::Read(const std::string& key, bool& value) const {
  ReadAs(
      key, value, [](const nlohmann::json& j) { return j.is_boolean(); }, "true or false");
}
void SdkSettingsFile::Read(const std::string& key, int& value) const {
  // A number written as 3.0 is stored as floating point and refused here, whereas the float and
  // double overloads accept both 3 and 3.0.
  ReadAs(
      key, value, [](const nlohmann::json& j) { return j.is_number_integer(); }, "an integer");
}
void SdkSettingsFile::Read(const std::string& key, float& value) const {
  ReadAs(
      key, value, [](const nlohmann::json& j) { return j.is_number(); }, "a number");
}
void SdkSettingsFile::Read(const std::string& key, double& value) const {
  ReadAs(
      key, value, [](const nlohmann::json& j) { return j.is_number(); }, "a number");
}
void SdkSettingsFile::Read(const std::string& key, unsigned long long& value) const {
  ReadAs(
      key, value, [](const nlohmann::json& j) { return j.is_number_unsigned(); }, "a whole number of 0 or more");
}
void SdkSettingsFile::Read(const std::string& key, std::string& value) const {
  ReadAs(
      key, value, [](const nlohmann::json& j) { return j.is_string(); }, "a string");
}
void SdkSettingsFile::Read(const std::string& key, std::vector<int>& value) const {
  ReadAs(
      key, value,
      [](const nlohmann::json& j) {
        // The array is taken whole or not at all: [1, 2.5] keeps the default, while an empty array
        // passes and replaces it with an empty list.
        if (!j.is_array()) return false;
        for (const auto& e : j)
          if (!e.is_number_integer()) return false;
        return true;
      },
      "an array of integers");
}

}  // namespace engine
