/*
 * Labels a stored object for error messages, adding the class name when it has a layout.
 */
#include "engine/serial/object_table.h"

#include "engine/serial/wire_format.h"

namespace engine::nrbf {

std::string Describe(const StoredObject& object) {
  return wire::DescribeRecord(object.recordType, object.layout ? &object.layout->className : nullptr);
}

}  // namespace engine::nrbf
