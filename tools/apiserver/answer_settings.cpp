/*
 * Keeps the answers tests can change behind one mutex, so requests on different threads read and
 * update them as a whole. Readers get a copy, updates are checked before they are applied, and a
 * reset returns to the file chosen at start-up.
 */
#include "answer_settings.h"

namespace apiserver {

Answers AnswerSettings::Get() const {
  std::lock_guard lock(mutex_);
  return answers_;
}

void AnswerSettings::SetConfigFile(std::string name) {
  std::lock_guard lock(mutex_);
  answers_.configFile = name;
  // The move comes last because the line above still needs the name.
  defaultConfigFile_ = std::move(name);
}

std::string AnswerSettings::Update(const nlohmann::json& update) {
  if (!update.is_object()) return "settings: expected a JSON object";
  // Checks every member before changing one: {"configFile": "v2.json", "x": "1"} is refused and
  // configFile stays as it was.
  for (const auto& [key, value] : update.items()) {
    bool known = key == "configFile" || key == "configMessage" || key == "latestBuild";
    if (!known) return "settings: unknown member \"" + key + "\"";
    bool nullAllowed = key == "configMessage";
    if (!value.is_string() && !(nullAllowed && value.is_null()))
      return "settings: member \"" + key + "\" must be a string" + (nullAllowed ? " or null" : "");
  }
  std::lock_guard lock(mutex_);
  if (update.contains("configFile")) answers_.configFile = update["configFile"];
  if (update.contains("latestBuild")) answers_.latestBuild = update["latestBuild"];
  if (update.contains("configMessage")) {
    const auto& message = update["configMessage"];
    // Null clears the message, while "" is kept as a message that is set.
    answers_.configMessage = message.is_null() ? std::nullopt : std::optional<std::string>(message.get<std::string>());
  }
  return {};
}

void AnswerSettings::Reset() {
  std::lock_guard lock(mutex_);
  answers_ = Answers{};
  answers_.configFile = defaultConfigFile_;
}

nlohmann::json AnswerSettings::ToJson() const {
  // Get takes the lock itself; holding it here too would deadlock, as the mutex isn't recursive.
  Answers answers = Get();
  return {{"configFile", answers.configFile},
          {"configMessage", answers.configMessage ? nlohmann::json(*answers.configMessage) : nullptr},
          {"latestBuild", answers.latestBuild}};
}

}  // namespace apiserver
