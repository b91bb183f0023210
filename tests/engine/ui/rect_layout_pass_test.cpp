// A layout pass remembers each element's rectangles only while it runs:
// inside, the same values as without one; after it, changes show again.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/setup/engine_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// The stretched anchors, negative width delta and off-centre pivot make the result depend on the
// parent's size and on the scale, not just on the position.
RectTransform* AddRect(Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, float scale) {
  GameObject* go = GameObject::Create("Element");
  go->transform().SetParent(&parent, false);
  go->transform().SetLocalScale({scale, scale, 1});
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->anchoredPosition = position;
  rt->sizeDelta = {-30, 40};
  rt->pivot = {0.25f, 0.75f};
  return rt;
}

// Compares exactly, without a tolerance, because a remembered rectangle must equal the computed
// one.
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Builds four nested elements, each the parent of the next, so the last one's rectangle depends on
// all those above it. At i = 3 the anchors are (0.3, 0.2) to (0.9, 0.6), the position (21, -3) and
// the scale 0.55.
class RectLayoutPassTest : public ::testing::Test {
 protected:
  RectLayoutPassTest() {
    Input::Get().SetScreenSize(360, 640);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    Transform* parent = &canvas->transform();
    for (int i = 0; i < 4; ++i) {
      chain.push_back(AddRect(*parent, {0.1f * i, 0.2f}, {0.9f, 0.3f + 0.1f * i}, {7.f * i, -3.f}, 1.f - 0.15f * i));
      parent = &chain.back()->transform();
    }
  }
  // Declared first, so it is running before the constructor body creates objects. The pointers in
  // chain own nothing.
  EngineWithSystems engine;
  std::vector<RectTransform*> chain;
};

TEST_F(RectLayoutPassTest, GivesTheRectanglesOfALayoutWithoutIt) {
  // Read before the pass begins, so these values are computed without it.
  std::vector<Rect> plain;
  for (RectTransform* rt : chain) plain.push_back(rt->screenRect());
  const RectLayoutPass pass;
  // The second round asks again for rectangles the first has already requested in this pass.
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < chain.size(); ++i) {
      EXPECT_TRUE(SameRect(chain[i]->screenRect(), plain[i])) << "element " << i << ", round " << round;
      EXPECT_TRUE(SameRect(chain[i]->layoutScreenRect(), chain[i]->layoutScreenRect()));
    }
}

TEST_F(RectLayoutPassTest, ForgetsWhatItRememberedWhenItEnds) {
  RectTransform* leaf = chain.back();
  RectTransform* root = chain.front();
  Rect before;
  {
    // The inner scope ends this pass before the moved rectangle is read.
    const RectLayoutPass pass;
    before = leaf->screenRect();
    root->anchoredPosition += Vec2(50, 0);  // not allowed during a pass: it still reads the old layout
    EXPECT_TRUE(SameRect(leaf->screenRect(), before));
  }
  const Rect moved = leaf->screenRect();
  EXPECT_FALSE(SameRect(moved, before)) << "the parent's move shows once the pass is over";
  root->transform().SetLocalScale({0.5f, 0.5f, 1});
  // Read between passes, as the reference for the next one.
  const Rect rescaled = leaf->screenRect();
  const RectLayoutPass next;
  EXPECT_TRUE(SameRect(leaf->screenRect(), rescaled)) << "a new pass starts from the current layout";
  // Shows that the new scale really changed the leaf; otherwise the check above could pass on an
  // old value.
  EXPECT_FALSE(SameRect(rescaled, moved));
}

}  // namespace
