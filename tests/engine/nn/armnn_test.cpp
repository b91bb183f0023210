// Our layer against Debian's Arm NN TFLite reader: the shipped sketch model,
// the model pipeline's writer output and every test model we write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/engine/nn/armnn_reference.h"
#include "tests/engine/nn/layer_runner.h"
#include "tests/engine/nn/operator_cases.h"

namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void ExpectAgree(const std::vector<float>& ours, const std::vector<float>& reference, double tolerance,
                 const std::string& what) {
  // ASSERT leaves this function only, so the calling test goes on to its next comparison after a
  // mismatch.
  ASSERT_EQ(ours.size(), reference.size()) << what;
  for (size_t i = 0; i < ours.size(); ++i) ASSERT_NEAR(ours[i], reference[i], tolerance) << what << ", value " << i;
}

// Sketch-like inputs: all background, all ink, and random ink of several densities (ink 0, background -1).
std::vector<std::vector<float>> SketchInputs() {
  // Each image is 64 x 64 = 4096 values, stored row by row.
  std::vector<std::vector<float>> inputs = {std::vector<float>(4096, -1.0f), std::vector<float>(4096, 0.0f)};
  // The fixed seed gives the same images on each run, so a disagreement can be reproduced.
  std::mt19937 rng(3);
  for (double density : {0.05, 0.15, 0.3, 0.5}) {
    std::bernoulli_distribution ink(density);
    // The reference stays valid only until the next emplace_back, which may move the vector's
    // elements.
    auto& image = inputs.emplace_back(4096);
    for (float& v : image) v = ink(rng) ? 0.0f : -1.0f;
  }
  // A ring, as a circle drawing would give.
  auto& ring = inputs.emplace_back(4096, -1.0f);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The centre 31.5 lies midway between pixels 0 and 63. At x = 56, y = 31 the distance is
      // about 24.5, so the pixel is ink; at x = 31, y = 31 it is about 0.7 and stays background.
      const double r = std::hypot(x - 31.5, y - 31.5);
      if (r > 22 && r < 27) ring[y * 64 + x] = 0.0f;
    }
  }
  return inputs;
}

TEST(ArmnnReference, ShippedSketchModelAgrees) {
  const auto model = ReadFile(DG_SOURCE_DIR "/content/models/model_middle");
  ASSERT_FALSE(model.empty());
  nn_test::ArmnnReference reference(model);
  int index = 0;
  for (const auto& input : SketchInputs()) {
    // RunLayer builds a fresh interpreter for each image, while the reference is loaded once and
    // reused.
    const auto ours = nn_test::RunLayer(model, {input});
    ASSERT_EQ(ours.shapes[0], (std::vector<int>{1, 340}));
    ExpectAgree(ours.outputs[0], reference.Run({input})[0], 1e-4, "input " + std::to_string(index++));
  }
}

TEST(ArmnnReference, WriterFixtureAgreesOnBothOutputs) {
  const auto model = ReadFile(DG_SOURCE_DIR "/tests/engine/nn/fixtures/writer_all_ops.tflite");
  nn_test::ArmnnReference reference(model);
  std::mt19937 rng(9);
  std::normal_distribution<float> normal(0.0f, 1.0f);
  for (int trial = 0; trial < 5; ++trial) {
    std::vector<float> input(128);
    for (float& v : input) v = normal(rng);
    const auto ours = nn_test::RunLayer(model, {input});
    const auto theirs = reference.Run({input});
    // Checked before indexing, as both outputs are compared below.
    ASSERT_EQ(ours.outputs.size(), 2u);
    ExpectAgree(ours.outputs[0], theirs[0], 1e-5, "scores");
    ExpectAgree(ours.outputs[1], theirs[1], 1e-5, "mean");
  }
}

// The committed fixture is what the pipeline's writer produces today.
TEST(ArmnnReference, WriterFixtureIsCurrent) {
  const char* python = "/usr/bin/python3";
  // Importing the modules is the probe: a missing python or module gives a non-zero exit status,
  // and the test is skipped rather than failed.
  if (std::system((std::string(python) + " -c 'import flatbuffers, numpy' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "no system python with flatbuffers and numpy";
  }
  // The fresh file goes under DG_BINARY_DIR, so the committed fixture is not overwritten.
  const std::string out = DG_BINARY_DIR "/writer_fixture_now.tflite";
  const std::string command =
      std::string("cd " DG_SOURCE_DIR "/tools/sketchmodel && ") + python + " write_fixture.py " + out;
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The comparison is byte for byte: a changed layout fails even when the model would compute the
  // same values.
  EXPECT_EQ(ReadFile(out), ReadFile(DG_SOURCE_DIR "/tests/engine/nn/fixtures/writer_all_ops.tflite"));
}

class OperatorModel : public testing::TestWithParam<nn_test::OperatorCase> {};

TEST_P(OperatorModel, LoadsInArmnnWithTheSameResult) {
  const nn_test::OperatorCase& c = GetParam();
  // Our layer does not run here. Arm NN checks the cases' own expected values, so a wrong
  // expectation cannot pass unnoticed just because our kernels share it.
  nn_test::ArmnnReference reference(c.model);
  ExpectAgree(reference.Run({c.input})[0], c.expected, 1e-5, c.name);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Operators, OperatorModel, testing::ValuesIn(nn_test::OperatorCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
