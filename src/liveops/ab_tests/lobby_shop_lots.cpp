/*
 * Applies two shop tests by rearranging the skins through the shop controller. The first test
 * sorts the shop for both groups, only by a different currency. The second acts for group 1 alone
 * and leaves the shop as it is for the rest.
 */
#include "liveops/ab_tests/lobby_shop_lots.h"

#include "shop/skins_window/shop_skins.h"

namespace ringfall::liveops {

ABTestLobbyShopFirstLots::ABTestLobbyShopFirstLots(
    std::shared_ptr<shop::IShopSkinsController> shop,
    std::shared_ptr<IABTestsInternalDataProvider> builtIn,
    std::shared_ptr<IABTestsExternalDataProvider> remote,
    std::shared_ptr<IABTestsGroupsStorage> groups)
    : ABTest(EABTestType::LobbyShopFirstLotsTest, std::move(builtIn), std::move(remote),
             std::move(groups)),
      _shop(std::move(shop)) {}

void ABTestLobbyShopFirstLots::ApplyGroup(int group) {
  _shop->SortByCurrencyType(group == 1 ? core::ECurrencyType::Soft : core::ECurrencyType::Ad);
}

ABTestLobbyShopOneAdLot::ABTestLobbyShopOneAdLot(
    std::shared_ptr<shop::IShopSkinsDataProvider> catalogue,
    std::shared_ptr<shop::IShopSkinsController> shop,
    std::shared_ptr<IABTestsInternalDataProvider> builtIn,
    std::shared_ptr<IABTestsExternalDataProvider> remote,
    std::shared_ptr<IABTestsGroupsStorage> groups)
    : ABTest(EABTestType::LobbyShopOneAdLotTest, std::move(builtIn), std::move(remote),
             std::move(groups)),
      _catalogue(std::move(catalogue)),
      _shop(std::move(shop)) {}

void ABTestLobbyShopOneAdLot::ApplyGroup(int group) {
  // The elements are pointers; the projection reads Name through them.
  const auto skins = _catalogue->GetShopSkinDatas();
  const auto skin = std::ranges::find(skins, SkinToShowName, &shop::ShopSkinData::Name);
  // A catalogue without the skin changes nothing, and the check keeps the dereference below valid.
  if (group == 1 && skin != skins.end()) {
    (*skin)->CurrencyValue = 1;
    // Comes after the price change, so the shop is handed the skin already at its new price.
    _shop->SetAsFirstSkin(*skin);
  }
}

}  // namespace ringfall::liveops
