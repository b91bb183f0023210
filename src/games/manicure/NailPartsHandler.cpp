/*
 * Gathers the nail parts below this object, hands them one drop point and one material, and
 * reports when all are cut. Because the parts share that material, a single alpha write per frame
 * pulses the whole set.
 */
#include "games/manicure/NailPartsHandler.h"

#include "engine/anim/easing.h"
#include "engine/core/damping.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace ManicureGame {

void NailPartsHandler::BeginGame() {
  GameItem::BeginGame();
  // Cloned before the parts receive it, so the pulse does not alter the original material.
  if (nailMaterial) nailMaterial = nailMaterial->Clone();
  std::vector<NailPart*> parts;
  gameObject().GetComponentsInChildren(parts, true);
  items.clear();
  const engine::Vec3 drop = dropPosition ? dropPosition->position() : transform().position();
  for (NailPart* part : parts) {
    items.emplace_back(part);
    part->Init(drop, nailMaterial);
  }
}

// The parts pulse between half and full opacity while they wait.
void NailPartsHandler::UpdateGame(float dt) {
  if (!isActive || !nailMaterial) return;
  // At time 1.5 the ping-pong gives 0.5, so alpha is 0.75.
  nailMaterial->SetFloat("_Alpha", engine::EaseQuadInOut(0.5f, 1, engine::PingPong(engine::Time::time(), 1)));
}

bool NailPartsHandler::CheckPass() {
  if (isDone) return true;
  size_t cut = 0;
  for (const engine::Ref<NailPart>& part : items)
    if (part && part->IsHit()) ++cut;
  // The result latches; with no parts, 0 >= 0 passes.
  isDone = cut >= items.size();
  return isDone;
}

}  // namespace ManicureGame
