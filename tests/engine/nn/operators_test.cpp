// Each operator of our layer against values worked out by hand.
#include <gtest/gtest.h>

#include "tests/engine/nn/layer_runner.h"
#include "tests/engine/nn/operator_cases.h"

namespace {

class OperatorTest : public testing::TestWithParam<nn_test::OperatorCase> {};

TEST_P(OperatorTest, MatchesHandComputedValues) {
  const nn_test::OperatorCase& c = GetParam();
  const nn_test::LayerResult result = nn_test::RunLayer(c.model, {c.input});
  // The checks on count and size stop the test before the loop could index past the end.
  ASSERT_EQ(result.outputs.size(), 1u);
  EXPECT_EQ(result.shapes[0], c.expectedShape);
  ASSERT_EQ(result.outputs[0].size(), c.expected.size());
  for (size_t i = 0; i < c.expected.size(); ++i)
    EXPECT_NEAR(result.outputs[0][i], c.expected[i], 1e-5) << "value " << i;
}

// The models are built while the tests are registered. Case names become part of the test names,
// so they have to be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Operators, OperatorTest, testing::ValuesIn(nn_test::OperatorCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
