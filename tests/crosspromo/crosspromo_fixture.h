#pragma once
// A cross-promotion service with its tracking client, and promotion buttons
// made of the parts a view template gives them.
#include <fstream>
#include <iterator>
#include <memory>

#include "crosspromo/CrossPromo.h"
#include "crosspromo/CrossPromoButton.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "services/identity/DeviceInfo.h"
#include "services/tracking/TrackingManager.h"
#include "tests/services_support/services_fixture.h"

namespace services_test {

class CrossPromoTest : public ServicesTest {
 protected:
  CrossPromoTest() { StartServices(); }

  // The services of a (re)started app: identity, tracking without sending
  // (so cross-promotion events stay in the queue), the promotion service.
  void StartServices() {
    Lumetta::SDK::DeviceInfo::Instance().Init();
    Lumetta::SDK::TrackingManager::Instance()->Initialize(gameInfo_);
    engine::GameObject::Create("CrossPromo")->AddComponent<Lumetta::SDK::CrossPromo>();
  }
  static Lumetta::SDK::CrossPromo& Promo() { return *Lumetta::SDK::CrossPromo::Instance(); }

  bool Fetch(const Lumetta::SDK::GameInfo& info) {
    Promo().CheckCrossPromoLink(info);
    return RunUntil([] { return !Promo().IsFetching(); });
  }

  // A button with a picture (on its own material), a name and a
  // replacement object.
  Lumetta::SDK::CrossPromoButton& MakeButton(std::shared_ptr<engine::Material> material = nullptr) {
    if (!material) material = std::make_shared<engine::Material>(std::make_shared<engine::Shader>());
    auto* root = engine::GameObject::Create("CrossPromoButton");
    root->SetActive(false);
    auto* picture = engine::GameObject::Create("Picture")->AddComponent<engine::RawImage>();
    picture->material = material;
    auto* name = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    auto* button = root->AddComponent<Lumetta::SDK::CrossPromoButton>();
    button->image = engine::Ref<engine::RawImage>(picture);
    button->GameName = engine::Ref<engine::Text>(name);
    button->replacementObject = engine::Ref<engine::GameObject>(engine::GameObject::Create("Replacement"));
    root->SetActive(true);
    return *button;
  }
  static engine::Vec4 TextureST(const Lumetta::SDK::CrossPromoButton& button) {
    return button.image->material->GetVector(Lumetta::SDK::CrossPromoButton::TEXTURE_ST);
  }

  // The values queued on the cross-promotion queue so far.
  static std::vector<std::string> XPromoValues(const std::string& eventName) {
    std::vector<std::string> values;
    for (const auto& e : Lumetta::SDK::TrackingManager::Instance()->XPromoQueue())
      if (e.eventName == eventName) values.push_back(e.value.value_or(""));
    return values;
  }

  static std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

}  // namespace services_test
