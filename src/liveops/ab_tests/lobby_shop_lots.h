#pragma once

#include "liveops/ab_tests/ab_test.h"

namespace ringfall::shop {
class IShopSkinsController;
class IShopSkinsDataProvider;
}  // namespace ringfall::shop

// Both tests are initialised after the shop, whose tiles they move.
namespace ringfall::liveops {

// Tries the skins that cost soft currency at the front, against those unlocked by videos.
class IABTestLobbyShopFirstLots {
 public:
  virtual ~IABTestLobbyShopFirstLots() = default;
  virtual void Initialize() = 0;
};

class ABTestLobbyShopFirstLots final : public IABTestLobbyShopFirstLots, public ABTest {
 public:
  using Inject = Needs<shop::IShopSkinsController, IABTestsInternalDataProvider,
                       IABTestsExternalDataProvider, IABTestsGroupsStorage>;
  ABTestLobbyShopFirstLots(std::shared_ptr<shop::IShopSkinsController> shop,
                           std::shared_ptr<IABTestsInternalDataProvider> builtIn,
                           std::shared_ptr<IABTestsExternalDataProvider> remote,
                           std::shared_ptr<IABTestsGroupsStorage> groups);

  void Initialize() override { SettleGroup(); }

 private:
  void ApplyGroup(int group) override;

  std::shared_ptr<shop::IShopSkinsController> _shop;
};

// Tries one skin at the very front for a price of 1, which holds for the rest of the run.
class IABTestLobbyShopOneAdLot {
 public:
  virtual ~IABTestLobbyShopOneAdLot() = default;
  virtual void Initialize() = 0;
};

class ABTestLobbyShopOneAdLot final : public IABTestLobbyShopOneAdLot, public ABTest {
 public:
  static constexpr const char* SkinToShowName = "Pilot";

  using Inject =
      Needs<shop::IShopSkinsDataProvider, shop::IShopSkinsController, IABTestsInternalDataProvider,
            IABTestsExternalDataProvider, IABTestsGroupsStorage>;
  ABTestLobbyShopOneAdLot(std::shared_ptr<shop::IShopSkinsDataProvider> catalogue,
                          std::shared_ptr<shop::IShopSkinsController> shop,
                          std::shared_ptr<IABTestsInternalDataProvider> builtIn,
                          std::shared_ptr<IABTestsExternalDataProvider> remote,
                          std::shared_ptr<IABTestsGroupsStorage> groups);

  void Initialize() override { SettleGroup(); }

 private:
  void ApplyGroup(int group) override;

  std::shared_ptr<shop::IShopSkinsDataProvider> _catalogue;
  std::shared_ptr<shop::IShopSkinsController> _shop;
};

}  // namespace ringfall::liveops
