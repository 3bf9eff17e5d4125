/*
 * Wraps the advert network in objects that each stand for one placement, so that their user needs
 * neither its name nor the network. The adapters share ownership of the network, which therefore
 * lives at least as long as they do.
 */
#pragma once

#include "services/plugins/ads/advert_network.h"

namespace ringfall::services {

// One kind of advert, bound to one placement of the network.
class IAdsPlacement {
 public:
  virtual ~IAdsPlacement() = default;

  virtual bool IsReady() const = 0;
  virtual void Show(Delegate<EShowResult> onComplited) = 0;
};

// Adds nothing but a type of its own, so that a rewarded placement cannot be stored where an
// interstitial is expected.
class IAdsInterstitial : public IAdsPlacement {};
class IAdsRewarded : public IAdsPlacement {};

class KestrelAdsInterstitial final : public IAdsInterstitial {
 public:
  static constexpr std::string_view PlacementID = "video";

  // The network must not be null, because the methods use it unchecked.
  explicit KestrelAdsInterstitial(std::shared_ptr<IAdvertNetwork> network);

  bool IsReady() const override { return _network->IsReady(PlacementID); }
  void Show(Delegate<EShowResult> onComplited) override;

 private:
  std::shared_ptr<IAdvertNetwork> _network;
};

class KestrelAdsRewarded final : public IAdsRewarded {
 public:
  static constexpr std::string_view PlacementID = "rewardedVideo";

  explicit KestrelAdsRewarded(std::shared_ptr<IAdvertNetwork> network);

  bool IsReady() const override { return _network->IsReady(PlacementID); }
  void Show(Delegate<EShowResult> onComplited) override;

 private:
  std::shared_ptr<IAdvertNetwork> _network;
};

}  // namespace ringfall::services
