// The TFL_* calls' own rules: size-checked copies, resizing, handle lifetimes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nn/tflite_c.h"
#include "tests/engine/nn/model_builder.h"

namespace {

using nn_test::ModelBuilder;

// input [1, 4, 4, 1] -> 3 x 3 SAME convolution of ones -> output of the same shape.
std::vector<uint8_t> ConvModel() {
  ModelBuilder b;
  const int x = b.Tensor("input", {1, 4, 4, 1});
  const int y = b.Tensor("output", {1, 4, 4, 1});
  // With a filter of nine ones, each output is the sum of the input pixels under the window; on an
  // input of ones it counts the pixels inside the image.
  b.Conv2D(x, b.Constant("f", {1, 3, 3, 1}, std::vector<float>(9, 1)), -1, y);
  return b.Finish({x}, {y});
}

// input [1, 4, 4, 1] -> reshape to the fixed shape [1, 16].
std::vector<uint8_t> ReshapeModel() {
  ModelBuilder b;
  const int x = b.Tensor("input", {1, 4, 4, 1});
  const int y = b.Tensor("output", {1, 16});
  // The target shape is stored in the model, so it does not follow a resized input: any input that
  // does not hold 16 values breaks the graph.
  b.Reshape(x, y, {1, 16});
  return b.Finish({x}, {y});
}

// Owns one model and one interpreter per test. Both handles stay null until Open fills them, and
// TearDown deletes whatever the test has left.
class CApi : public testing::Test {
 protected:
  // A failed ASSERT returns from Open only; the test body would still go on.
  void Open(const std::vector<uint8_t>& bytes) {
    model_ = TFL_NewModel(bytes.data(), bytes.size());
    ASSERT_NE(model_, nullptr);
    interpreter_ = TFL_NewInterpreter(model_, nullptr);
    ASSERT_NE(interpreter_, nullptr);
  }
  // Also runs after a test that deleted its model, which is why such a test must null the handle.
  void TearDown() override {
    TFL_DeleteInterpreter(interpreter_);
    TFL_DeleteModel(model_);
  }
  // Reads the shape from the interpreter at each call, so after a resize and allocation it gives
  // the new dimensions.
  std::vector<int> OutputShape() const {
    const TFL_Tensor* out = TFL_InterpreterGetOutputTensor(interpreter_, 0);
    std::vector<int> shape;
    for (int d = 0; d < TFL_TensorNumDims(out); ++d) shape.push_back(TFL_TensorDim(out, d));
    return shape;
  }

  TFL_Model* model_ = nullptr;
  TFL_Interpreter* interpreter_ = nullptr;
};

TEST_F(CApi, CopiesOnlyTheTensorsExactSize) {
  Open(ConvModel());
  TFL_Tensor* in = TFL_InterpreterGetInputTensor(interpreter_, 0);
  const TFL_Tensor* out = TFL_InterpreterGetOutputTensor(interpreter_, 0);
  // 1 x 4 x 4 x 1 floats of 4 bytes make 64 bytes.
  ASSERT_EQ(TFL_TensorByteSize(in), 64u);
  std::vector<float> ones(16, 1.0f), result(16, 0.0f), big(17, 0.0f);
  // One float too few (60 bytes) and one too many (68) are both refused: a copy is neither cut
  // short nor partly done.
  EXPECT_EQ(TFL_TensorCopyFromBuffer(in, ones.data(), 60), TFL_ERROR);
  EXPECT_EQ(TFL_TensorCopyFromBuffer(in, big.data(), 68), TFL_ERROR);
  ASSERT_EQ(TFL_TensorCopyFromBuffer(in, ones.data(), 64), TFL_OK);
  ASSERT_EQ(TFL_InterpreterInvoke(interpreter_), TFL_OK);
  // The same rule holds for reading out, even though the larger buffer would have room for the 64
  // bytes.
  EXPECT_EQ(TFL_TensorCopyToBuffer(out, big.data(), 68), TFL_ERROR);
  ASSERT_EQ(TFL_TensorCopyToBuffer(out, result.data(), 64), TFL_OK);
  EXPECT_FLOAT_EQ(result[0], 4.0f);  // corner: 2 x 2 pixels inside the window
  EXPECT_FLOAT_EQ(result[5], 9.0f);  // inner pixel: the full window
}

TEST_F(CApi, ResizedInputNeedsAllocationAndChangesShapes) {
  Open(ConvModel());
  // The new shape holds 30 floats, or 120 bytes, against 16 floats before.
  const int dims[] = {1, 6, 5, 1};
  ASSERT_EQ(TFL_InterpreterResizeInputTensor(interpreter_, 0, dims, 4), TFL_OK);
  // Between a resize and the next allocation the interpreter must refuse to run, as its tensors do
  // not match the new shape.
  EXPECT_EQ(TFL_InterpreterInvoke(interpreter_), TFL_ERROR);
  TFL_Tensor* in = TFL_InterpreterGetInputTensor(interpreter_, 0);
  std::vector<float> ones(30, 1.0f);
  EXPECT_EQ(TFL_TensorCopyFromBuffer(in, ones.data(), 120), TFL_ERROR);  // not allocated for the new shape yet
  ASSERT_EQ(TFL_InterpreterAllocateTensors(interpreter_), TFL_OK);
  // The output shape follows the input through the SAME convolution, although the model file
  // declares [1, 4, 4, 1].
  EXPECT_EQ(OutputShape(), (std::vector<int>{1, 6, 5, 1}));
  ASSERT_EQ(TFL_TensorCopyFromBuffer(in, ones.data(), 120), TFL_OK);
  EXPECT_EQ(TFL_InterpreterInvoke(interpreter_), TFL_OK);
}

TEST_F(CApi, ResizeToTheSameShapeKeepsWorking) {
  Open(ConvModel());
  const int dims[] = {1, 4, 4, 1};
  // Callers may resize without first comparing shapes; a resize that changes nothing, followed by
  // an allocation, must leave a working interpreter.
  ASSERT_EQ(TFL_InterpreterResizeInputTensor(interpreter_, 0, dims, 4), TFL_OK);
  ASSERT_EQ(TFL_InterpreterAllocateTensors(interpreter_), TFL_OK);
  EXPECT_EQ(TFL_InterpreterInvoke(interpreter_), TFL_OK);
}

TEST_F(CApi, ResizeThatBreaksTheGraphFailsAllocation) {
  Open(ReshapeModel());
  const int dims[] = {1, 5, 5, 1};
  // The resize itself succeeds; the conflict between 25 input values and the fixed 16 shows only
  // when allocation works out the shapes.
  ASSERT_EQ(TFL_InterpreterResizeInputTensor(interpreter_, 0, dims, 4), TFL_OK);
  EXPECT_EQ(TFL_InterpreterAllocateTensors(interpreter_), TFL_ERROR);
  // A failed allocation leaves the interpreter unable to run.
  EXPECT_EQ(TFL_InterpreterInvoke(interpreter_), TFL_ERROR);
  const int bad[] = {1, 0, 4, 1};
  // A zero dimension is refused by the resize call at once, and so is input index 1 below, since
  // the model has a single input.
  EXPECT_EQ(TFL_InterpreterResizeInputTensor(interpreter_, 0, bad, 4), TFL_ERROR);
  EXPECT_EQ(TFL_InterpreterResizeInputTensor(interpreter_, 1, dims, 4), TFL_ERROR);
}

TEST_F(CApi, InterpreterOutlivesItsModel) {
  Open(ConvModel());
  TFL_DeleteModel(model_);
  // Nulled so that TearDown does not delete the model a second time.
  model_ = nullptr;
  std::vector<float> ones(16, 1.0f);
  ASSERT_EQ(TFL_TensorCopyFromBuffer(TFL_InterpreterGetInputTensor(interpreter_, 0), ones.data(), 64), TFL_OK);
  // Invoking after the model is gone shows that the interpreter does not depend on the caller's
  // model handle staying alive.
  EXPECT_EQ(TFL_InterpreterInvoke(interpreter_), TFL_OK);
}

TEST_F(CApi, CountsNamesAndOutOfRangeTensors) {
  Open(ConvModel());
  EXPECT_EQ(TFL_InterpreterGetInputTensorCount(interpreter_), 1);
  EXPECT_EQ(TFL_InterpreterGetOutputTensorCount(interpreter_), 1);
  EXPECT_STREQ(TFL_TensorName(TFL_InterpreterGetInputTensor(interpreter_, 0)), "input");
  EXPECT_EQ(TFL_TensorType(TFL_InterpreterGetOutputTensor(interpreter_, 0)), TFL_FLOAT32);
  EXPECT_EQ(TFL_InterpreterGetInputTensor(interpreter_, 1), nullptr);
  EXPECT_EQ(TFL_InterpreterGetOutputTensor(interpreter_, -1), nullptr);
  // The input has dimensions 0 to 3; asking for dimension 4 gives 0 instead of reading past the
  // shape.
  EXPECT_EQ(TFL_TensorDim(TFL_InterpreterGetInputTensor(interpreter_, 0), 4), 0);
}

TEST(CApiHandles, NullHandlesFailWithoutCrashing) {
  float buffer[4] = {};
  EXPECT_EQ(TFL_NewInterpreter(nullptr, nullptr), nullptr);
  EXPECT_EQ(TFL_InterpreterAllocateTensors(nullptr), TFL_ERROR);
  EXPECT_EQ(TFL_InterpreterInvoke(nullptr), TFL_ERROR);
  EXPECT_EQ(TFL_InterpreterGetInputTensor(nullptr, 0), nullptr);
  EXPECT_EQ(TFL_InterpreterGetInputTensorCount(nullptr), 0);
  EXPECT_EQ(TFL_TensorCopyFromBuffer(nullptr, buffer, 16), TFL_ERROR);
  EXPECT_EQ(TFL_TensorCopyToBuffer(nullptr, buffer, 16), TFL_ERROR);
  // Deleting null is allowed, so cleanup code can delete both handles without checking how far the
  // setup got.
  TFL_DeleteInterpreter(nullptr);
  TFL_DeleteModel(nullptr);
}

}  // namespace
