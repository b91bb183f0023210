#pragma once
// One tiny model per operator behaviour, with input and hand-computed output.
// Shared by the tests of our layer and of the Arm NN reference, so every
// model file we write is also checked to load in an independent reader.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace nn_test {

struct OperatorCase {
  std::string name;
  std::vector<uint8_t> model;
  std::vector<float> input;
  std::vector<float> expected;
  std::vector<int> expectedShape;
};

std::vector<OperatorCase> OperatorCases();

// Test names print as the case's name.
inline void PrintTo(const OperatorCase& c, std::ostream* os) { *os << c.name; }

}  // namespace nn_test
