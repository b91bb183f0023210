/*
 * Builds animator controllers from JSON and registers the loader that reads them from files under
 * the package root. FromJson reads the states first, because the default state and the transitions
 * name states and are stored as indices into that list. Animator uses those indices directly, so
 * the states must not be reordered afterwards. Errors go back as text, which the loader logs with
 * the file name before it returns null.
 */
#include "engine/anim/animator_controller.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/scene_index.h"

namespace engine {

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool AnimatorController::FromJson(const nlohmann::json& j, AnimatorController& out, std::string& error) {
  try {
    out = {};
    for (const nlohmann::json& p : j.value("parameters", nlohmann::json::array())) {
      AnimatorParameter param;
      if (p.is_string()) {
        param.name = p.get<std::string>();
      } else {
        param.name = p.at("name").get<std::string>();
        if (p.value("type", "trigger") == "bool") param.type = ParameterType::Bool;
      }
      out.parameters.push_back(param);
    }
    const nlohmann::json& states = j.at("states");
    for (size_t i = 0; i < states.size(); ++i) {
      AnimatorState s;
      s.name = states[i].at("name").get<std::string>();
      s.speed = states[i].value("speed", 1.0f);
      // A state with no clip, or a null one, keeps an empty clip of length 0. Animator finds it
      // finished on its first step, so an atEnd transition can leave it at once.
      if (states[i].contains("clip") && !states[i]["clip"].is_null() &&
          !AnimationClip::FromJson(states[i]["clip"], s.clip, error))
        return error = "state \"" + s.name + "\": " + error, false;
      s.clip.name = s.name;
      out.states.push_back(std::move(s));
    }
    if (out.states.empty()) return error = "a controller needs at least one state", false;
    out.defaultState = j.contains("defaultState") ? out.FindState(j["defaultState"].get<std::string>()) : 0;
    if (out.defaultState < 0) return error = "defaultState names no state", false;
    for (const nlohmann::json& t : j.value("transitions", nlohmann::json::array())) {
      AnimatorTransition tr;
      const std::string from = t.at("from").get<std::string>();
      tr.from = from == "Any" ? -1 : out.FindState(from);
      tr.to = out.FindState(t.at("to").get<std::string>());
      // -1 means both "from any state" and "not found", so the text of from has to tell them apart
      // here.
      if ((from != "Any" && tr.from < 0) || tr.to < 0)
        return error = "transition " + from + " -> " + t.at("to").get<std::string>() + " names no state", false;
      tr.trigger = t.value("trigger", "");
      tr.atEnd = t.value("atEnd", false);
      tr.duration = t.value("duration", 0.0f);
      if (tr.trigger.empty() && !tr.atEnd) return error = "a transition needs a \"trigger\" or \"atEnd\"", false;
      // File order is priority: Animator takes the first transition that matches.
      out.transitions.push_back(tr);
    }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

void RegisterAnimationAssetLoaders() {
  RegisterAssetLoader<AnimatorController>([](const std::string& path) -> std::shared_ptr<AnimatorController> {
    if (path.find("..") != std::string::npos) return nullptr;
    const std::string file = SceneIndex::PackageRoot() + "/" + path;
    std::ifstream in(file);
    if (!in) {
      LogError(file + ": animator controller not found");
      return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    std::string error;
    // The file is parsed before FromJson is entered, so its own catch does not cover malformed
    // JSON; this one does.
    try {
      if (AnimatorController::FromJson(nlohmann::json::parse(in), *controller, error)) return controller;
    } catch (const std::exception& e) {
      error = e.what();
    }
    LogError(file + ": " + error);
    return nullptr;
  });
}

}  // namespace engine
