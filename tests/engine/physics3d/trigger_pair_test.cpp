// Trigger against trigger: a kinematic tool whose collider is a trigger
// (a cutter on the "Character" layer) swept over static trigger boxes
// (loose pieces to trim) enters each piece once, on both sides, and never
// pushes or collides.
#include "physics3d_fixture.h"

using namespace engine;

namespace {

using TriggerPairTest3D = Physics3DTest;

TEST_F(TriggerPairTest3D, AKinematicTriggerToolEntersEachStaticTriggerPieceOnce) {
  const char* pieces[] = {"Piece0", "Piece1", "Piece2"};
  std::vector<GameObject*> objects;
  for (int i = 0; i < 3; ++i) {
    GameObject* piece = Box(pieces[i], {-0.5f + 0.5f * i, 0, 0}, {0.2f, 0.2f, 0.2f});
    objects.push_back(piece);
    piece->GetComponent<BoxCollider>()->isTrigger = true;
    Record(piece);
  }
  GameObject* tool = Object("Tool", {-2, 0, 0}, Layer("Character"));
  tool->AddComponent<Rigidbody>()->isKinematic = true;
  tool->AddComponent<SphereCollider>()->radius = 0.08f;
  tool->GetComponent<Collider>()->isTrigger = true;
  Record(tool);
  for (int frame = 0; frame <= 40; ++frame) {  // across all three and out
    tool->transform().SetPosition({-2 + frame * 0.1f, 0, 0});
    engine_.Frame();
  }
  for (const char* piece : pieces) {
    EXPECT_EQ(Count(std::string(piece) + ":TriggerEnter:Tool"), 1) << piece;
    EXPECT_EQ(Count(std::string("Tool:TriggerEnter:") + piece), 1) << piece;
  }
  EXPECT_EQ(log_.size(), 6u) << "trigger enters only";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(objects[i]->transform().position(), Vec3(-0.5f + 0.5f * i, 0, 0)) << "not pushed: " << pieces[i];
}

}  // namespace
