// GetComponent and Component::As answer as dynamic_cast does, for bases,
// interfaces behind other bases, and unrelated types, on every object of a
// type once the first has filled its type's table.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

struct Named {
  virtual ~Named() = default;
  virtual int Id() const = 0;
};
struct Padding {
  virtual ~Padding() = default;
  double bytes[3] = {};
};

class Body : public Component {};
// Named sits behind Component and Padding: its part is not at the start.
class Leg final : public Body, public Padding, public Named {
 public:
  explicit Leg(int id = 0) : id_(id) {}
  int Id() const override { return id_; }
  void SetId(int id) { id_ = id; }

 private:
  int id_;
};
class Arm final : public Component, public Named {
 public:
  int Id() const override { return -1; }
};
class Unused : public Component {};

TEST(ComponentCast, FindsBasesAndInterfacesAtTheirOwnAddress) {
  Engine engine;
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  first->AddComponent<Arm>();
  Leg* legs[2] = {first->AddComponent<Leg>(), second->AddComponent<Leg>()};
  legs[0]->SetId(7);
  legs[1]->SetId(9);
  for (int i = 0; i < 2; ++i) {
    GameObject* go = i == 0 ? first : second;
    Component* leg = legs[i];
    EXPECT_EQ(go->GetComponent<Leg>(), legs[i]);
    EXPECT_EQ(go->GetComponent<Body>(), static_cast<Body*>(legs[i]));
    EXPECT_EQ(leg->As<Padding>(), dynamic_cast<Padding*>(leg));
    EXPECT_EQ(leg->As<Named>(), dynamic_cast<Named*>(leg));
    ASSERT_NE(leg->As<Named>(), nullptr);
    EXPECT_EQ(leg->As<Named>()->Id(), i == 0 ? 7 : 9);
    EXPECT_EQ(leg->As<Arm>(), nullptr);
    EXPECT_EQ(go->GetComponent<Unused>(), nullptr);
  }
  // The first Named on the first object is the Arm, added before the leg.
  ASSERT_NE(first->GetComponent<Named>(), nullptr);
  EXPECT_EQ(first->GetComponent<Named>()->Id(), -1);
  EXPECT_EQ(second->GetComponent<Named>()->Id(), 9);
  EXPECT_NE(first->GetComponent<Transform>(), nullptr);
}

TEST(ComponentCast, GetComponentsCollectsEveryMatch) {
  Engine engine;
  GameObject* go = GameObject::Create("o");
  go->AddComponent<Leg>();
  go->AddComponent<Unused>();
  go->AddComponent<Arm>();
  std::vector<Named*> named;
  go->GetComponents(named);
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0]->Id(), 0);
  EXPECT_EQ(named[1]->Id(), -1);
  std::vector<Component*> all;
  go->GetComponents(all);
  EXPECT_EQ(all.size(), 4u) << "the transform and the three added";
}

}  // namespace
