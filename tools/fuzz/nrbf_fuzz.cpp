// libFuzzer target for the MS-NRBF reader: any input must either be refused
// with nrbf::Error or read into a value that writes and reads back to the
// same stream (see tests/engine/serial/read_write_property.h). Crashes, other
// exceptions, sanitizer reports and allocations over the fuzzer's limit are
// faults. Built and run by fuzz.sh.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "tests/engine/serial/read_write_property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!serialtest::HasReadWriteProperty(std::span(data, size))) std::abort();
  return 0;
}
