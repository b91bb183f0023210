/*
 * Takes one loose nail piece from waiting to dropped. Init readies it and stores where it falls,
 * the first matching trigger contact marks it done and restarts the ticker, and the frame update
 * then moves it along the drop.
 */
#include "games/manicure/NailPart.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"

namespace ManicureGame {

void NailPart::Awake() {
  GameItem::Awake();
  startPos = transform().position();
  characterLayer = engine::LayerMask::NameToLayer("Character");
}

void NailPart::Init(const engine::Vec3& dropPosition, const std::shared_ptr<engine::Material>& material) {
  isDone = false;
  destination = dropPosition;
  if (auto* display = gameObject().GetComponentInChildren<engine::MeshRenderer>(true); display && material)
    display->SetSharedMaterial(material);
}

void NailPart::OnTriggerEnter(engine::Collider& other) {
  if (isDone || other.gameObject().layer != characterLayer) return;
  HapticFeedback::Generate(UIFeedbackType::Selection);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  isDone = true;
  // The ticker starts out at DROP_TIME, which keeps UpdateGame idle; zero starts the drop.
  ticker = 0;
}

void NailPart::UpdateGame(float dt) {
  if (ticker >= DROP_TIME) return;
  const bool last = ticker + dt > DROP_TIME;
  ticker = std::min(ticker + dt, DROP_TIME);
  // The factor 2 is 1 / DROP_TIME, so the two must change together.
  const float s = 2 * ticker;  // 0 … 1 over the drop
  // The product runs from 0 to -1, hence the minus: at ticker 0.25, s is 0.5 and 0.75 of the way
  // is covered.
  transform().SetPosition(startPos - (destination - startPos) * (s * (s - 2)));
  if (last) gameObject().SetActive(false);
}

}  // namespace ManicureGame
