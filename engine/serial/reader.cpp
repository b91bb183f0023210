/*
 * Runs both passes in sequence, feeding the parsed table into the graph builder under the same
 * limits.
 */
#include "engine/serial/reader.h"

#include "engine/serial/object_graph.h"
#include "engine/serial/record_parser.h"

namespace engine::nrbf {

Value Read(std::span<const uint8_t> bytes, const ReadLimits& limits) {
  return BuildGraph(ParseRecords(bytes, limits), limits);
}

}  // namespace engine::nrbf
