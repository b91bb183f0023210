/*
 * Finds which option slot of a level holds the correct gesture and draws that slot's number as a
 * single digit stroke at a fixed time.
 */
#include "MCGestureBot.h"

#include <stdexcept>

#include "DigitStroke.h"
#include "games/mcgesture/OptionSlots.h"

namespace digitbot {

namespace {

// Matches the name exactly against the engine's enum names and throws on an unknown one, so a
// misspelt scene value cannot pass for a gesture.
MCGestureGame::GESTURES ReadGesture(const nlohmann::json& value) {
  const std::string name = value.get<std::string>();
  for (const auto& [text, gesture] : engine::EnumNames<MCGestureGame::GESTURES>::values)
    if (name == text) return gesture;
  throw std::runtime_error("unknown gesture " + name);
}

}  // namespace

int CorrectSlot(const SceneFile& scene) {
  const nlohmann::json& game = scene.Component("MCGestureGame.Game");
  const nlohmann::json& options = game.at("items");
  // The comparison below uses the correct gesture that MakeOptionSlots returns, not the scene's
  // own value.
  const MCGestureGame::OptionSlots slots = MCGestureGame::MakeOptionSlots(
      "level", ReadGesture(game.value("correctGesture", nlohmann::json("ZERO"))), static_cast<int>(options.size()));
  // The first matching slot wins, and an option without a Gesture counts as ZERO.
  for (size_t slot = 0; slot < options.size(); ++slot) {
    const nlohmann::json& object = scene.Referenced(options[slot]);
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "MCGestureGame.OptionItem" &&
          ReadGesture(component.value("Gesture", nlohmann::json("ZERO"))) == slots.correctGesture)
        return static_cast<int>(slot);
  }
  throw std::runtime_error(scene.path + ": no option carries the correct gesture");
}

nlohmann::json MCGestureEvents(const SceneFile& scene) {
  return nlohmann::json::array({DigitStrokeEvent(MC_ANSWER_TIME, CorrectSlot(scene))});
}

}  // namespace digitbot
