// Model files we cannot run are refused with a reason, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "engine/nn/interpreter.h"
#include "engine/nn/model_reader.h"
#include "engine/nn/tflite_c.h"
#include "tests/engine/nn/model_builder.h"

namespace {

using nn_test::Code;
using nn_test::ModelBuilder;

// A missing file reads as empty bytes; the loader then refuses them like any other non-model.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<uint8_t> FixtureModel() {
  return ReadFile(DG_SOURCE_DIR "/tests/engine/nn/fixtures/writer_all_ops.tflite");
}

// True when the C calls accept the bytes as a model and can build an interpreter for it.
bool Loads(const std::vector<uint8_t>& bytes) {
  TFL_Model* model = TFL_NewModel(bytes.data(), bytes.size());
  if (!model) return false;
  TFL_Interpreter* interpreter = TFL_NewInterpreter(model, nullptr);
  // Invoking is part of the check, so a model that loads but cannot run counts as refused. The
  // inputs are left unfilled, as the values do not matter here.
  const bool ok = interpreter && TFL_InterpreterInvoke(interpreter) == TFL_OK;
  TFL_DeleteInterpreter(interpreter);
  TFL_DeleteModel(model);
  return ok;
}

// The reader's or the shape check's complaint about a model; empty when it is accepted.
std::string Complaint(const std::vector<uint8_t>& bytes) {
  // The three stages share one error string and the first failing stage ends the search, so the
  // text names the earliest problem.
  std::string error;
  auto graph = engine::nn::ReadModel(bytes, error);
  if (!graph) return error;
  auto interpreter = engine::nn::Interpreter::Create(graph, error);
  if (!interpreter) return error;
  // The result is not looked at: for an accepted model the error simply stays empty.
  interpreter->AllocateTensors(error);
  return error;
}

TEST(ModelLoader, AcceptsTheWriterFixture) {
  const auto bytes = FixtureModel();
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(Complaint(bytes), "");
  EXPECT_TRUE(Loads(bytes));
}

TEST(ModelLoader, RefusesBytesThatAreNoModel) {
  std::mt19937 rng(5);
  std::vector<uint8_t> noise(4096);
  for (auto& b : noise) b = uint8_t(rng());
  // The leading 8 is the FlatBuffers root offset. It points just past these eight bytes, so the
  // identifier is right but there is no root table.
  std::vector<uint8_t> identifierOnly = {8, 0, 0, 0, 'T', 'F', 'L', '3'};
  std::vector<uint8_t> noiseWithIdentifier = noise;
  // Overwrites the first eight bytes of the noise, so a check of the identifier alone would let
  // this case through.
  std::copy(identifierOnly.begin(), identifierOnly.end(), noiseWithIdentifier.begin());
  const std::vector<std::vector<uint8_t>> cases = {{}, {1, 2, 3}, noise, identifierOnly, noiseWithIdentifier};
  for (const auto& bytes : cases) {
    EXPECT_FALSE(Loads(bytes)) << bytes.size() << " bytes";
    EXPECT_NE(Complaint(bytes), "");
  }
  // A null pointer must be refused even with a non-zero size.
  EXPECT_EQ(TFL_NewModel(nullptr, 10), nullptr);
}

TEST(ModelLoader, RefusesEveryTruncation) {
  const auto bytes = FixtureModel();
  // Starts at the empty file and stops short of the full length, which is the valid model; steps
  // of 3 keep the number of loads down.
  for (size_t cut = 0; cut < bytes.size(); cut += 3) {
    EXPECT_FALSE(Loads({bytes.begin(), bytes.begin() + cut})) << "cut at " << cut;
  }
}

// Inputs the fuzzer found: windows far wider than their input (the kernels
// asked for gigabytes) are refused; a dead branch (XNNPACK asserted) runs.
TEST(ModelLoader, HandlesFuzzerFindings) {
  const std::pair<const char*, bool> findings[] = {
      {"oom-pool-window-1", false}, {"oom-pool-window-2", false}, {"crash-dead-branch", true}};
  // The flag is the expected result of Loads, so true means that the file must load and also run.
  for (const auto& [file, loads] : findings) {
    EXPECT_EQ(Loads(ReadFile(std::string(DG_SOURCE_DIR "/tests/engine/nn/fixtures/fuzz/") + file)), loads) << file;
  }
}

// Random byte changes may leave a valid model; either way nothing crashes and
// what loads also runs.
TEST(ModelLoader, SurvivesFlippedBytes) {
  const auto original = FixtureModel();
  std::mt19937 rng(11);
  int refused = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    auto bytes = original;
    // Flips 1 to 4 single bits, depending on the trial: trial 7 gives 1 + 7 % 4 = 4 flips. The
    // same bit may be drawn twice and so be restored.
    for (int k = 0; k < 1 + trial % 4; ++k) bytes[rng() % bytes.size()] ^= uint8_t(1u << (rng() % 8));
    std::string error;
    auto graph = engine::nn::ReadModel(bytes, error);
    if (!graph) {
      EXPECT_NE(error, "");
      ++refused;
      continue;
    }
    // The result is ignored, since a graph the reader accepts may still be refused later; this
    // call only has to come back without crashing.
    Loads(bytes);
  }
  // Guards the test itself: if no trial were refused, the flips would not be reaching the reader's
  // checks.
  EXPECT_GT(refused, 0);
}

// One broken model and the reason expected for it. The model is a function, so it is built when
// its test runs, not when the cases are listed.
struct DefectCase {
  std::string name;
  std::function<std::vector<uint8_t>()> model;
  std::string complaint;  // part of the expected message
};

// Makes a model with one input and one output and lets the callback add the operators between
// them, given the indices of both tensors. Each defect case then shows just the part that is
// wrong.
std::vector<uint8_t> WithOp(std::function<void(ModelBuilder&, int, int)> add, nn_test::Shape in = {1, 4, 4, 1},
                            nn_test::Shape out = {1, 4, 4, 1}) {
  ModelBuilder b;
  const int x = b.Tensor("input", in);
  const int y = b.Tensor("output", out);
  add(b, x, y);
  return b.Finish({x}, {y});
}

// The list is built at the first call and kept for the whole run, so the returned reference stays
// valid.
const std::vector<DefectCase>& DefectCases() {
  static const std::vector<DefectCase> cases = {
      {"unsupported_operator", [] { return WithOp([](ModelBuilder& b, int x, int y) { b.Raw(2, {x}, {y}); }); },
       "operator 0: operator is not supported"},
      {"filter_channels_do_not_fit",
       [] {
         return WithOp([](ModelBuilder& b, int x, int y) {
           // The 18 values fill the declared 3 x 3 x 2 filter exactly, so the fault lies in its 2
           // channels against the input's 1.
           b.Conv2D(x, b.Constant("f", {1, 3, 3, 2}, std::vector<float>(18, 1)), -1, y);
         });
       },
       "does not fit 1 input channels"},
      {"constant_of_wrong_size",
       [] {
         return WithOp([](ModelBuilder& b, int x, int y) {
           // Two floats are 8 bytes, while a 3 x 3 filter needs 9 x 4 = 36.
           b.Conv2D(x, b.Constant("f", {1, 3, 3, 1}, {1, 2}), -1, y);
         });
       },
       "holds 8 bytes, its shape needs 36"},
      {"conv_without_options", [] { return WithOp([](ModelBuilder& b, int x, int y) {
                                      b.Raw(3, {x, x}, {y});
                                    }); },
       "missing Conv2DOptions"},
      {"input_read_before_computed",
       [] {
         return WithOp([](ModelBuilder& b, int x, int y) {
           const int later = b.Tensor("later", {1, 4, 4, 1});
           // Operators run in the order they are added: this one reads a tensor that the next one
           // computes.
           b.Activation(Code::Relu, later, y);
           b.Activation(Code::Relu, x, later);
         });
       },
       "before it is computed"},
      {"tensor_index_out_of_range",
       [] { return WithOp([](ModelBuilder& b, int x, int y) { b.Activation(Code::Relu, 42, y); }); }, "out of range"},
      {"result_written_twice",
       [] {
         return WithOp([](ModelBuilder& b, int x, int y) {
           // Both operators write y; the second must be refused, as a tensor may have one producer
           // only.
           b.Activation(Code::Relu, x, y);
           b.Activation(Code::Relu6, x, y);
         });
       },
       "already computed"},
      {"window_larger_than_input",
       [] {
         // Without padding, a window of 5 has no position on an input 4 wide.
         return WithOp([](ModelBuilder& b, int x, int y) { b.Pool(Code::MaxPool2D, x, y, 5, 1, nn_test::Pad::Valid); });
       },
       "exceeds the input's 4"},
      {"reshape_to_other_size",
       [] {
         // The output tensor is declared as [1, 15] too, so it agrees with the target shape; the
         // mismatch is with the input's 16 values.
         return WithOp([](ModelBuilder& b, int x, int y) { b.Reshape(x, y, {1, 15}); }, {1, 4, 4, 1}, {1, 15});
       },
       "does not hold the input's 16 values"},
      {"mean_over_channels",
       [] {
         // Axis 3 is the channel axis, and [1, 4, 4] is the shape left when it is dropped, so the
         // axis is the one thing wrong here.
         return WithOp([](ModelBuilder& b, int x, int y) { b.Mean(x, y, {3}, false); }, {1, 4, 4, 1}, {1, 4, 4});
       },
       "only the mean over axes 1 and 2"},
      {"fully_connected_input_does_not_fit",
       [] {
         return WithOp(
             [](ModelBuilder& b, int x, int y) {
               // The weights describe 2 outputs of 3 weights each, and the 16 input values cannot
               // be split into rows of 3.
               b.FullyConnected(x, b.Constant("w", {2, 3}, std::vector<float>(6, 1)), -1, y);
             },
             {1, 4, 4, 1}, {1, 2});
       },
       "does not fit 3 weights per output"},
      {"output_never_computed",
       [] {
         ModelBuilder b;
         const int x = b.Tensor("input", {1, 2});
         const int y = b.Tensor("output", {1, 2});
         const int unused = b.Tensor("unused", {1, 2});
         b.Activation(Code::Relu, x, y);
         // The operator computes y, but the graph names as its output a tensor that nothing
         // writes.
         return b.Finish({x}, {unused});
       },
       "is not computed by an operator"},
  };
  return cases;
}

class ModelDefect : public testing::TestWithParam<DefectCase> {};

TEST_P(ModelDefect, IsRefusedWithItsReason) {
  const auto bytes = GetParam().model();
  // Matching a part of the message is enough. An accepted model gives an empty complaint, in which
  // the text is not found, so that fails as well.
  EXPECT_NE(Complaint(bytes).find(GetParam().complaint), std::string::npos) << Complaint(bytes);
  // The same bytes must also be refused through the C calls, which give no reason.
  EXPECT_FALSE(Loads(bytes));
}

INSTANTIATE_TEST_SUITE_P(Loader, ModelDefect, testing::ValuesIn(DefectCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
