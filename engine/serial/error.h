#pragma once
// The one exception of the MS-NRBF library: a damaged or unexpected stream,
// or a value that does not fit the C++ type it is mapped to.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine::nrbf {

class Error : public std::runtime_error {
 public:
  // `message` is complete: stream errors start with "offset N, <record>: ".
  explicit Error(const std::string& message, size_t offset = kNoOffset)
      : std::runtime_error(message), offset_(offset) {}

  static constexpr size_t kNoOffset = static_cast<size_t>(-1);
  // Byte offset in the stream of the record at fault, or kNoOffset for
  // errors of the mapping to C++ types.
  size_t offset() const { return offset_; }

 private:
  size_t offset_;
};

}  // namespace engine::nrbf
