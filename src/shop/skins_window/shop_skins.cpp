/*
 * Runs the skin shop window: it builds a tile and a preview model for each skin, and handles
 * buying, selecting and the order of the tiles. Initialize fills the window and selects the worn
 * skin; after that, button callbacks and the seller's events drive it. Buying goes through the
 * seller, which answers with OnViewCounted or OnObtained, and these refresh the tile or open the
 * award window. Selecting goes through SelectCurrentSkin, which keeps tiles, preview and profile
 * in step. While the window is open, a coroutine keeps the buttons of the video skins up to date.
 */
#include "shop/skins_window/shop_skins.h"

#include "core/lifecycle/kestrel_api.h"
#include "core/pool/pool_wrapper.h"
#include "core/profile/shared_data.h"
#include "kestrel/render/texture.h"
#include "services/plugins/localization/translator.h"
#include "shop/award/item_award_window.h"
#include "shop/skins/worn_skin.h"
#include "shop/skins_window/shop_skins_view.h"
#include "shop/skins_window/skin_seller.h"

namespace ringfall::shop {

using enum EShopSkinsLogicUnit;

ShopSkinsController::ShopSkinsController(
    const Handle<Container>& container, std::shared_ptr<IItemAwardWindowController> awardWindow,
    std::shared_ptr<IShopSkinsDataProvider> catalogue, std::shared_ptr<core::IPoolWrapper> pool,
    std::shared_ptr<core::IKestrelAPI> api, std::shared_ptr<core::IAudioController> audio,
    std::shared_ptr<lobby::IIconsDataProvider> icons,
    std::shared_ptr<services::ITranslator> translator, std::shared_ptr<core::SharedData> sharedData)
    : ResultWindow(std::move(audio)),
      _seller(container->Create<SkinSeller>()),
      _awardWindow(std::move(awardWindow)),
      _catalogue(std::move(catalogue)),
      _pool(std::move(pool)),
      _api(std::move(api)),
      _icons(std::move(icons)),
      _translator(std::move(translator)),
      _sharedData(std::move(sharedData)) {
  _seller->OnViewCounted.Add(this, &ShopSkinsController::ShowPrice);
  _seller->OnObtained.Add(this, &ShopSkinsController::ShowSkinItemAwardWindow);
  _translator->OnLanguageChange.Add(this, &ShopSkinsController::OnLanguageChange);
}

void ShopSkinsController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(CloseButtonPressed, this, [this] {
    Report(WindowResult::OnClose);
    Click();
  });
}

void ShopSkinsController::Initialize(std::shared_ptr<ISkinAvatarController> skinAvatarController) {
  _skinAvatarController = std::move(skinAvatarController);
  auto skins = _catalogue->GetShopSkinDatas();
  // Stable, so skins with the same SortId keep the order of the catalogue.
  std::ranges::stable_sort(skins, {}, &ShopSkinData::SortId);
  for (const Skin& skin : skins) {
    CreateSkinView(skin);
    _skinAvatarController->AddPlayerModel(skin);
  }
  // Needed before the selection, because the lobby's SelectModel throws for a name it has no model
  // for. The models must exist by then too, hence after the loop.
  MendWornSkin(*_sharedData, *_catalogue);
  SelectCurrentSkin(_sharedData->SkinName);
}

void ShopSkinsController::SortByCurrencyType(core::ECurrencyType currencyType) {
  auto tiles = _skinViews.Values();
  // Tiles of the wanted currency move to the front, and both groups keep their inner order: Soft,
  // Ad, Soft, Ad sorted by Ad becomes Ad, Ad, Soft, Soft. Only this copy of the list and the
  // sibling indices change, not _skinViews.
  std::ranges::stable_partition(
      tiles, [&](const auto& tile) { return tile->CurrencyType == currencyType; });
  for (int i = 0; i < std::ssize(tiles); ++i) {
    tiles[i]->Object().SetSiblingIndex(i);
  }
  // The renumbering above may have moved the pinned skin away from the front, so it is put back
  // there.
  if (_firstSkinData) {
    SetAsFirstSkin(_firstSkinData);
  }
}

void ShopSkinsController::SetAsFirstSkin(std::shared_ptr<ShopSkinData> skin) {
  if (_skinViews.empty()) {
    return;
  }
  // Remembered for later sorts, even if the skin has no tile.
  _firstSkinData = skin;
  if (const auto* tile = _skinViews.Find(skin->Name)) {
    (*tile)->Object().SetSiblingIndex(0);
    ShowPrice(skin);
  }
}

void ShopSkinsController::Show() {
  _binder->InvokeEvent(Open);
  // Stopping the earlier monitor first keeps two calls of Show in a row from leaving two loops
  // running.
  _api->StopCoroutineDelegate(_adMonitor);
  _adMonitor = _api->StartCoroutineDelegate(MonitorAdReady());
}

void ShopSkinsController::Close() {
  _binder->InvokeEvent(LogicUnit::Close);
  _api->StopCoroutineDelegate(_adMonitor);
}

void ShopSkinsController::Dispose() {
  // The translator comes from outside and would otherwise go on calling a window that has been
  // disposed of.
  _translator->OnLanguageChange.RemoveAll(this);
  ResultWindow::Dispose();
}

void ShopSkinsController::CreateSkinView(const Skin& skin) {
  auto& tile = Handle(_pool->Spawn(ShopSkinViewName, {}, nullptr))->Require<ShopSkinView>();
  // Must be stored before ShowPrice, which looks the tile up by name.
  _skinViews[skin->Name] = tile;
  tile.SetTranslator(_translator);
  tile.SetName(skin->Name);
  tile.SetIcon(skin->Icon);
  // Kept on the tile because sorting and the advert monitor choose tiles by it.
  tile.CurrencyType = skin->CurrencyType;
  tile.SetIsBuyedState(_seller->IsOwned(*skin));
  ShowPrice(skin);
  ConnectButtons(tile, skin);
  // Comes last, so the tile is already filled in and connected when the view receives it.
  _binder->InvokeEvent(AttachSkinView, &tile.Object());
}

void ShopSkinsController::ConnectButtons(ShopSkinView& tile, const Skin& skin) {
  // Holds its own share of the record, so the skin outlives the loop that created the tile.
  const auto buy = [this, skin] {
    Click();
    _seller->Buy(skin);
  };
  const auto select = [this, skin] {
    Click();
    SelectCurrentSkin(skin->Name);
  };
  tile.SetBuyCallback({this, buy});
  tile.SetSelectCallback({this, select});
}

void ShopSkinsController::ShowPrice(const Skin& skin) {
  ShopSkinView& tile = *_skinViews.At(skin->Name);
  tile.SetPriceImage(_icons->GetCurrencySprite(skin->CurrencyType));
  tile.SetPriceText(_seller->PriceText(*skin));
}

void ShopSkinsController::SelectCurrentSkin(const std::string& skinName) {
  for (const auto& [name, tile] : _skinViews) {
    tile->SetSelectedState(name == skinName);
  }
  // Goes before the profile is written: if the preview throws for an unknown name, that name is
  // not saved as the worn skin.
  _skinAvatarController->SelectModel(skinName);
  _sharedData->SkinName = skinName;
  _sharedData->Save();
}

void ShopSkinsController::ShowSkinItemAwardWindow(const Skin& skin) {
  // The skin is owned whatever the player answers, so the tile changes before the window asks
  // whether to wear it.
  _skinViews.At(skin->Name)->SetIsBuyedState(true);
  const auto answer = [this, skin](bool isSelected) {
    if (isSelected) {
      SelectCurrentSkin(skin->Name);
    }
    _awardWindow->Close();
    Click();
  };
  _awardWindow->ShowSkin(skin->Icon, _translator->Get("SKIN_NAME_" + skin->Name), {this, answer});
}

Routine ShopSkinsController::MonitorAdReady() {
  while (true) {
    // The first pass runs before any waiting, so the buttons are right soon after the window
    // opens. Tiles with another currency are left alone.
    for (const auto& [name, tile] : _skinViews) {
      if (tile->CurrencyType == core::ECurrencyType::Ad) {
        tile->SetIsButtonBuyEnable(_seller->IsAdvertReady());
      }
    }
    // The wait stands outside the loop over the tiles, so no iterator is held while the coroutine
    // is suspended. The routine has no end of its own; Close stops it.
    co_await Seconds(TimeRefreshAdsState);
  }
}

void ShopSkinsController::OnLanguageChange() {
  for (const auto& [name, tile] : _skinViews) {
    tile->Retranslate();
  }
}

}  // namespace ringfall::shop
