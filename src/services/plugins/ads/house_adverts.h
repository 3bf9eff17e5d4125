#pragma once

#include "kestrel/scene/component.h"
#include "services/plugins/ads/advert_network.h"

namespace ringfall::services {

// One advert on screen. Its template's view draws it; it destroys its object when it ends.
class HouseAdvert final : public Component {
 public:
  static constexpr std::string_view kTemplate = "Adverts/HouseAdvert";
  static constexpr float kSeconds = 5;

  float SecondsLeft() const { return _secondsLeft; }
  void Skip() { End(EShowResult::Skipped); }
  void Update(float deltaTime) override;

  Delegate<EShowResult> OnEnd;

 private:
  void End(EShowResult result);

  float _secondsLeft = kSeconds;
};

// The advert network that ships with the game: every placement shows our own advert, which needs no
// connection and outlasts a scene change.
class HouseAdverts final : public IAdvertNetwork, public Listener {
 public:
  void Initialize(const std::string& gameId) override { _isInitialized = !gameId.empty(); }
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement, Delegate<EShowResult> onResult) override;

 private:
  bool _isInitialized = false;
  bool _isShowing = false;
};

}  // namespace ringfall::services
