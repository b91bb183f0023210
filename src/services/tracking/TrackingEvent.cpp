/*
 * Converts the event queue to and from MS-NRBF bytes, both directions driven by the RecordSchema
 * in the header.
 */
#include "services/tracking/TrackingEvent.h"

namespace Lumetta::SDK {

std::vector<uint8_t> EncodeTrackingEvents(const std::vector<TrackingEvent>& events) {
  return engine::nrbf::Serialize(events);
}

std::vector<TrackingEvent> DecodeTrackingEvents(std::span<const uint8_t> bytes) {
  return engine::nrbf::Deserialize<std::vector<TrackingEvent>>(bytes);
}

}  // namespace Lumetta::SDK
