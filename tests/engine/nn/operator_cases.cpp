/*
 * Builds the list of small models with their inputs and expected outputs. Single covers the models
 * with one operator: it declares input and output, lets the lambda add constants and the operator,
 * and returns the finished bytes. The last two cases need a third tensor and drive ModelBuilder
 * directly. Images are laid out as [batch, height, width, channels].
 */
#include "tests/engine/nn/operator_cases.h"

#include <numeric>

#include "tests/engine/nn/model_builder.h"

namespace nn_test {
namespace {

std::vector<float> Iota(int count, float first) {
  std::vector<float> v(count);
  std::iota(v.begin(), v.end(), first);
  return v;
}

// A model with one operator from input [in] to output [out]; `add` places it.
template <typename AddOp>
std::vector<uint8_t> Single(Shape in, Shape out, AddOp add) {
  // Input and output take indices 0 and 1, and constants made inside `add` follow them. `add` has
  // to write to y, the tensor that Finish names as output.
  ModelBuilder b;
  const int x = b.Tensor("input", std::move(in));
  const int y = b.Tensor("output", std::move(out));
  add(b, x, y);
  return b.Finish({x}, {y});
}

}  // namespace

std::vector<OperatorCase> OperatorCases() {
  const std::vector<float> grid3 = Iota(9, 1);   // 1..9 on a 3 x 3 image
  const std::vector<float> grid4 = Iota(16, 0);  // 0..15 on a 4 x 4 image
  // Pixels (channel 0, channel 1): (1, 10), (2, 20), (3, 30), (4, 40) on a 2 x 2 image.
  const std::vector<float> twoChannels = {1, 10, 2, 20, 3, 30, 4, 40};
  std::vector<OperatorCase> cases;

  cases.push_back(
      {"conv_same_3x3_sums_neighbours",
       Single({1, 3, 3, 1}, {1, 3, 3, 1},
              [](ModelBuilder& b, int x, int y) {
                // A filter of ones sums the window, and padding counts as zero: the top left
                // corner gives 1 + 2 + 4 + 5 + 0.5 = 12.5, the centre 45 + 0.5 = 45.5. The two
                // Constant calls may run in either order; that changes their indices but not the
                // operator.
                b.Conv2D(x, b.Constant("f", {1, 3, 3, 1}, std::vector<float>(9, 1)), b.Constant("b", {1}, {0.5f}), y);
              }),
       grid3,
       {12.5, 21.5, 16.5, 27.5, 45.5, 33.5, 24.5, 39.5, 28.5},
       {1, 3, 3, 1}});

  // Filter layout [out, h, w, in]: output 0 sums channel 0, output 1 subtracts channel 1.
  cases.push_back(
      {"conv_valid_channels_bias_relu",
       Single({1, 2, 2, 2}, {1, 1, 1, 2},
              [](ModelBuilder& b, int x, int y) {
                const int f = b.Constant("f", {2, 2, 2, 2}, {1, 0, 1, 0, 1, 0, 1, 0, 0, -1, 0, -1, 0, -1, 0, -1});
                // Output 0 is 1 + 2 + 3 + 4 = 10. Output 1 is 150 - (10 + 20 + 30 + 40) = 50;
                // without the bias, Relu would turn its negative sum into 0.
                b.Conv2D(x, f, b.Constant("b", {2}, {0, 150}), y, Pad::Valid, 2, Fused::Relu);
              }),
       twoChannels,
       {10, 50},
       {1, 1, 1, 2}});

  // SAME at stride 2 pads the extra row and column at the bottom and right.
  cases.push_back({"conv_same_stride2_pads_bottom_right",
                   Single({1, 4, 4, 1}, {1, 2, 2, 1},
                          [](ModelBuilder& b, int x, int y) {
                            // Two outputs per side need (2 - 1) * 2 + 3 = 5 pixels where the image
                            // has 4, so one is padded. The first window lies fully inside and sums
                            // to 45, while the last holds only 10 + 11 + 14 + 15 = 50. Padding at
                            // the top left would make the first one 0 + 1 + 4 + 5 = 10.
                            b.Conv2D(x, b.Constant("f", {1, 3, 3, 1}, std::vector<float>(9, 1)), -1, y, Pad::Same, 2);
                          }),
                   grid4,
                   {45, 39, 66, 50},
                   {1, 2, 2, 1}});

  // Output channel c * multiplier + m uses filter entry c * multiplier + m.
  cases.push_back({"depthwise_multiplier_2",
                   Single({1, 1, 1, 2}, {1, 1, 1, 4},
                          [](ModelBuilder& b, int x, int y) {
                            // Input 3 gives 3 * 1 and 3 * 2, input 5 gives 5 * 3 and 5 * 4 + 1 =
                            // 21. The bias has one entry per output channel, so four rather than
                            // two.
                            b.DepthwiseConv2D(x, b.Constant("f", {1, 1, 1, 4}, {1, 2, 3, 4}),
                                              b.Constant("b", {4}, {0, 0, 0, 1}), y, 2);
                          }),
                   {3, 5},
                   {3, 6, 15, 21},
                   {1, 1, 1, 4}});

  cases.push_back({"depthwise_same_3x3_relu6",
                   Single({1, 3, 3, 1}, {1, 3, 3, 1},
                          [](ModelBuilder& b, int x, int y) {
                            // The window sums are divided by 4: 12, 21 and 16 give 3, 5.25 and 4,
                            // the 24 at the bottom left gives exactly 6, and the larger ones are
                            // cut to 6.
                            b.DepthwiseConv2D(x, b.Constant("f", {1, 3, 3, 1}, std::vector<float>(9, 0.25f)), -1, y, 1,
                                              Pad::Same, 1, Fused::Relu6);
                          }),
                   grid3,
                   {3, 5.25, 4, 6, 6, 6, 6, 6, 6},
                   {1, 3, 3, 1}});

  cases.push_back({"max_pool_2x2_valid",
                   Single({1, 4, 4, 1}, {1, 2, 2, 1},
                          [](ModelBuilder& b, int x, int y) { b.Pool(Code::MaxPool2D, x, y, 2, 2, Pad::Valid); }),
                   grid4,
                   {5, 7, 13, 15},
                   {1, 2, 2, 1}});

  // Windows cut by SAME padding average only the pixels inside the image.
  cases.push_back({"average_pool_same_excludes_padding",
                   Single({1, 3, 3, 1}, {1, 2, 2, 1},
                          [](ModelBuilder& b, int x, int y) { b.Pool(Code::AveragePool2D, x, y, 2, 2, Pad::Same); }),
                   grid3,
                   {3, 4.5, 7.5, 9},
                   {1, 2, 2, 1}});

  cases.push_back({"fully_connected_bias_relu",
                   Single({1, 3}, {1, 2},
                          [](ModelBuilder& b, int x, int y) {
                            // The rows give 1 - 3 + 0.5 = -1.5, cut to 0 by Relu, and 2 * (1 + 2 +
                            // 3) - 1 = 11.
                            b.FullyConnected(x, b.Constant("w", {2, 3}, {1, 0, -1, 2, 2, 2}),
                                             b.Constant("b", {2}, {0.5f, -1}), y, Fused::Relu);
                          }),
                   {1, 2, 3},
                   {0, 11},
                   {1, 2}});

  // A 4-D input is flattened in (h, w, c) order.
  cases.push_back(
      {"fully_connected_flattens_hwc",
       Single({1, 1, 2, 2}, {1, 1},
              [](ModelBuilder& b, int x, int y) {
                // The weights are powers of ten, so each input lands in its own digit and a
                // different flattening order would show in the result.
                b.FullyConnected(x, b.Constant("w", {1, 4}, {1, 10, 100, 1000}), b.Constant("b", {1}, {0}), y);
              }),
       {1, 2, 3, 4},
       {4321},
       {1, 1}});

  cases.push_back({"reshape_keeps_order",
                   Single({1, 2, 2, 1}, {1, 4},
                          [](ModelBuilder& b, int x, int y) {
                            b.Reshape(x, y, {1, 4});
                          }),
                   {4, 3, 2, 1},
                   {4, 3, 2, 1},
                   {1, 4}});

  cases.push_back({"softmax_beta_1",
                   Single({1, 3}, {1, 3}, [](ModelBuilder& b, int x, int y) { b.Softmax(x, y); }),
                   {1, 2, 3},
                   {0.09003057f, 0.24472847f, 0.66524096f},
                   {1, 3}});

  // Beta scales the scores before the exponential: 0.5, 1 and 1.5 give 1.6487, 2.7183 and 4.4817,
  // and 1.6487 / 8.8487 = 0.1863.
  cases.push_back({"softmax_beta_half",
                   Single({1, 3}, {1, 3}, [](ModelBuilder& b, int x, int y) { b.Softmax(x, y, 0.5f); }),
                   {1, 2, 3},
                   {0.18632372f, 0.30719589f, 0.50648039f},
                   {1, 3}});

  // A beta of 0 (the format's default) flattens every score to the same value.
  cases.push_back({"softmax_beta_zero_is_uniform",
                   Single({1, 3}, {1, 3}, [](ModelBuilder& b, int x, int y) { b.Softmax(x, y, 0.0f); }),
                   {1, 2, 3},
                   {1 / 3.0f, 1 / 3.0f, 1 / 3.0f},
                   {1, 3}});

  // The one-element constant is added to all four pixels before the clamp: -1 + 1 = 0, while 5 + 1
  // and 8 + 1 both end at 6.
  cases.push_back(
      {"add_broadcast_constant_relu6",
       Single({1, 2, 2, 1}, {1, 2, 2, 1},
              [](ModelBuilder& b, int x, int y) { b.Add(x, b.Constant("one", {1}, {1}), y, Fused::Relu6); }),
       {-1, 2, 5, 8},
       {0, 3, 6, 6},
       {1, 2, 2, 1}});

  cases.push_back({"relu",
                   Single({1, 4}, {1, 4}, [](ModelBuilder& b, int x, int y) { b.Activation(Code::Relu, x, y); }),
                   {-2, -0.5f, 0, 3},
                   {0, 0, 0, 3},
                   {1, 4}});

  cases.push_back({"relu6",
                   Single({1, 4}, {1, 4}, [](ModelBuilder& b, int x, int y) { b.Activation(Code::Relu6, x, y); }),
                   {-1, 3, 7, 6.5f},
                   {0, 3, 6, 6},
                   {1, 4}});

  cases.push_back({"mean_spatial",
                   Single({1, 2, 2, 2}, {1, 2},
                          [](ModelBuilder& b, int x, int y) {
                            // Axes 1 and 2 are height and width, so channel 0 gives (1 + 2 + 3 +
                            // 4) / 4 = 2.5. Without keepDims both vanish from the shape, leaving
                            // {1, 2}.
                            b.Mean(x, y, {1, 2}, false);
                          }),
                   twoChannels,
                   {2.5, 25},
                   {1, 2}});

  cases.push_back({"mean_spatial_keep_dims",
                   Single({1, 2, 2, 2}, {1, 1, 1, 2},
                          [](ModelBuilder& b, int x, int y) {
                            // The axes come in reverse order, which must not alter the result;
                            // each reduced axis stays with size 1.
                            b.Mean(x, y, {2, 1}, true);
                          }),
                   twoChannels,
                   {2.5, 25},
                   {1, 1, 1, 2}});

  // Two operators chained through an intermediate tensor, adding an activation to itself.
  {
    ModelBuilder b;
    const int x = b.Tensor("input", {1, 2});
    const int r = b.Tensor("relu", {1, 2});
    const int y = b.Tensor("output", {1, 2});
    b.Activation(Code::Relu, x, r);
    // Both inputs are the same index: {-3, 4} becomes {0, 4} and then {0, 8}.
    b.Add(r, r, y);
    cases.push_back({"chain_add_same_tensor", b.Finish({x}, {y}), {-3, 4}, {0, 8}, {1, 2}});
  }
  // A result nobody reads (a dead branch) is computed or skipped, but does not disturb the rest.
  {
    ModelBuilder b;
    const int x = b.Tensor("input", {1, 2});
    const int unused = b.Tensor("unused", {1, 2});
    const int y = b.Tensor("output", {1, 2});
    // `unused` is neither an operator's input nor a model output.
    b.Activation(Code::Relu, x, unused);
    b.Activation(Code::Relu6, x, y);
    cases.push_back({"dead_branch", b.Finish({x}, {y}), {-3, 7}, {0, 6}, {1, 2}});
  }
  return cases;
}

}  // namespace nn_test
