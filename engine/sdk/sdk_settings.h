#pragma once
// Reading the settings files of the SDK stand-ins ("Config/sdk/<name>.json"
// in the package folder). A missing file gives the defaults silently; a file
// that is not a JSON object, or a member of the wrong type, is logged
// naming the file and the member, and the default is kept.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class SdkSettingsFile {
 public:
  // Opens "<package>/Config/sdk/<name>.json".
  explicit SdkSettingsFile(const std::string& name);
  // Reads JSON text directly (tests, console); `label` names it in messages.
  SdkSettingsFile(const std::string& label, const nlohmann::json& root);

  // The object at `path` ("interstitial"), or a reader over nothing when it
  // is absent (reported when it is present but not an object).
  SdkSettingsFile Section(const std::string& path) const;

  // Replaces `value` by the member `key` when present and of the right kind.
  void Read(const std::string& key, bool& value) const;
  void Read(const std::string& key, int& value) const;
  void Read(const std::string& key, float& value) const;
  void Read(const std::string& key, double& value) const;
  void Read(const std::string& key, unsigned long long& value) const;
  void Read(const std::string& key, std::string& value) const;
  void Read(const std::string& key, std::vector<int>& value) const;

 private:
  template <class T, class Check>
  void ReadAs(const std::string& key, T& value, Check isKind, const char* kindName) const;
  std::string label_;
  nlohmann::json root_;
};

}  // namespace engine
