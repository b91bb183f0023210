/*
 * Records a drawn path as closely spaced points, then follows it at one point per call to Run. The
 * state gates everything: driving, crashes and parking all need RUN, and leaving RUN makes Run
 * report the car as done. Physics events end the drive, either by parking on the matching goal or
 * by a push that throws the car away. The game reads the outcome through Run and HitGoal.
 */
#include "games/carpath/Car.h"

#include <cmath>

#include "engine/core/damping.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "games/carpath/Game.h"
#include "games/carpath/PortaPotty.h"
#include "sound/SoundSystem.h"

namespace CarPathGame {

void Car::Awake() {
  colliderLayer = engine::LayerMask::NameToLayer("Collider");
  // A body assigned in the scene is kept; the lookup only fills a gap.
  if (!rigBody) rigBody = gameObject().GetComponent<engine::Rigidbody>();
  // The state starts as NONE, so this counts as a change and fires the "idle" trigger.
  SetState(STATE::IDLE);
}

void Car::AddPoint(engine::Vec3 point) {
  point.y = transform().position().y;
  // For an empty path the point is its own reference: the distance is 0 and it is stored once.
  const engine::Vec3 reference = Path.empty() ? point : Path.back();
  const float distance = glm::distance(reference, point);
  if (distance <= maxDistance) {
    Path.push_back(point);
    return;
  }
  // A gap of 0.25 with maxDistance 0.1 gives n = 3 and steps of about 0.083. Counting from k = 1
  // avoids storing the reference twice, and k = n lands on the point itself.
  const int n = static_cast<int>(std::ceil(distance / maxDistance));
  for (int k = 1; k <= n; ++k) Path.push_back(reference + (point - reference) * (static_cast<float>(k) / n));
}

void Car::ResetPath() {
  Path.clear();
  pointIndex = 0;
}

bool Car::Run(float dt) {
  // A car that is not in RUN counts as done, so a crashed or parked car does not hold up the
  // others.
  if (pointIndex >= static_cast<int>(Path.size()) || state != STATE::RUN) return true;
  const engine::Vec3 target = Path[pointIndex];
  engine::Transform& t = transform();
  const engine::Vec3 look{target.x, t.position().y, target.z};
  // The look target is taken at the car's own height to keep it level. It is skipped when the two
  // nearly coincide, as there would be no direction to face.
  if (glm::distance(look, t.position()) > 1e-5f) t.LookAt(look);
  // A memoryless step: the velocity starts at zero on every call.
  engine::Vec3 velocity{0};
  t.SetPosition(engine::SmoothDamp(t.position(), target, velocity, dt, engine::Time::deltaTime()));
  // The index advances whether or not the target was reached, so the number of points sets how
  // many calls the drive takes.
  ++pointIndex;
  return pointIndex >= static_cast<int>(Path.size());
}

void Car::SetState(STATE newState) {
  // Repeating a state does not fire its trigger again. The new state is stored even without an
  // animator, since the game logic depends on it.
  if (newState == state) return;
  state = newState;
  if (!animator) return;
  switch (newState) {
    case STATE::IDLE: animator->SetTrigger("idle"); break;
    case STATE::RUN: animator->SetTrigger("run"); break;
    case STATE::DIE: animator->SetTrigger("die"); break;
    case STATE::NONE: break;
  }
}

// `direction` is not normalised, so a longer vector pushes harder. Setting DIE keeps later
// contacts from setting off a second crash.
void Car::TriggerDeadForce(const engine::Vec3& direction) {
  if (game) game->SpawnExplosion(transform().position());
  if (rigBody) rigBody->AddForce(direction * crashForce, engine::ForceMode::Force);
  SetState(STATE::DIE);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_IMPACT_HARD_1, ExSoundIDs::SFX_IMPACT_HARD_3);
}

void Car::OnCollisionEnter(const engine::Collision& collision) {
  if (state != STATE::RUN || !collision.gameObject || collision.gameObject->layer != colliderLayer) return;
  // Points from the obstacle to the car, plus one unit up to lift it. Car at (1,0,0) and obstacle
  // at the origin give (1,1,0), or a force of (100,100,0) with crashForce 100.
  TriggerDeadForce(transform().position() - collision.gameObject->transform().position() + engine::Vec3{0, 1, 0});
}

void Car::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& spot = other.gameObject();
  if (state != STATE::RUN || !spot.CompareTag(GOAL_TAG)) return;
  // Another car's spot acts as an obstacle.
  if (spot.name != goalName) {
    TriggerDeadForce(transform().position() - spot.transform().position() + engine::Vec3{0, 1, 0});
    return;
  }
  // Set before leaving RUN, so that a car reported as done through parking also counts as parked.
  hitGoal = true;
  SetState(STATE::IDLE);
  transform().SetPosition(spot.transform().position());
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  if (auto* gate = spot.GetComponentInChildren<PortaPotty>(true)) gate->Close();
}

}  // namespace CarPathGame
