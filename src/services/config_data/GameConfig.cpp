/*
 * Converts a GameConfig to and from its binary record through the engine's serializer, driven by
 * the RecordSchema field list.
 */
#include "services/config_data/GameConfig.h"

namespace Lumetta::SDK {

std::vector<uint8_t> EncodeGameConfig(const GameConfig& config) { return engine::nrbf::Serialize(config); }

GameConfig DecodeGameConfig(std::span<const uint8_t> bytes) { return engine::nrbf::Deserialize<GameConfig>(bytes); }

}  // namespace Lumetta::SDK
