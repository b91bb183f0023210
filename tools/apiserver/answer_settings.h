#pragma once
// What the server answers where the answer is the server's choice; changed by tests
// through "POST /admin/settings" and back to the defaults on "POST /admin/reset".

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>

namespace apiserver {

struct Answers {
  // Configuration file (in the data folder's "config") whose URL the configuration request answers.
  std::string configFile = "default.json";
  // When set, the configuration request answers exactly this "message" instead of the file's URL
  // (tests use "" or a text that is not a URL).
  std::optional<std::string> configMessage;
  // "message" of the "rc/build" answer: the newest build number on the store. "0": no newer build.
  std::string latestBuild = "0";
};

class AnswerSettings {
 public:
  Answers Get() const;
  void SetConfigFile(std::string name);

  // Applies the members present in `update` ("configFile", "configMessage" (string or null),
  // "latestBuild"); returns "" or a message naming the bad member, changing nothing then.
  std::string Update(const nlohmann::json& update);
  void Reset();

  nlohmann::json ToJson() const;

 private:
  mutable std::mutex mutex_;
  Answers answers_;
  std::string defaultConfigFile_ = Answers{}.configFile;
};

}  // namespace apiserver
