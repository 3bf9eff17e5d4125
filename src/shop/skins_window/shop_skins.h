/*
 * Sets out the window in which skins are bought and put on: the contract other code calls, the
 * messages its controller and view exchange, and the controller itself. Orders and button presses
 * pass through the binder as EShopSkinsLogicUnit values, while single tiles are held directly.
 * Purchases belong to SkinSeller, whose events tell when a skin is obtained or a video counted.
 * Initialize has to come before any sorting.
 */
#pragma once

#include "core/windows/result_window.h"
#include "kestrel/scene/routine.h"
#include "shop/preview/skin_avatar.h"

namespace ringfall::core {
class IKestrelAPI;
class IPoolWrapper;
class SharedData;
}  // namespace ringfall::core

namespace ringfall::lobby {
class IIconsDataProvider;
}

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::shop {

class IItemAwardWindowController;
class ShopSkinView;
class SkinSeller;

// The shop itself never reports `OnSkins`.
KESTREL_ENUM(EShopSkinsWindowResult, OnSkins = 1, OnClose);
// The view shows itself on Open, hides on Close, puts a tile into its list on AttachSkinView, and
// sends CloseButtonPressed. Unnumbered entries count on from the one before, so Retranslate is 4.
KESTREL_ENUM(EShopSkinsLogicUnit, Open, Close, AttachSkinView = 3, Retranslate,
             CloseButtonPressed = 7);

// One tile for each skin, on which it is bought, unlocked by videos, or put on.
class IShopSkinsController
    : public core::IResultWindow<EShopSkinsLogicUnit, EShopSkinsWindowResult> {
 public:
  // Makes the tiles, and dresses the preview, which must be ready, in the worn skin.
  virtual void Initialize(std::shared_ptr<ISkinAvatarController> skinAvatarController) = 0;
  // These two move tiles to the front, and do nothing before Initialize.
  virtual void SortByCurrencyType(core::ECurrencyType currencyType) = 0;
  // Also shows the skin's price anew.
  virtual void SetAsFirstSkin(std::shared_ptr<ShopSkinData> skin) = 0;
};

class ShopSkinsController final : public core::ResultWindow<IShopSkinsController> {
 public:
  static constexpr const char* ShopSkinViewName = "SkinElement";
  // Seconds.
  static constexpr float TimeRefreshAdsState = 2;

  using Inject = Needs<Container, IItemAwardWindowController, IShopSkinsDataProvider,
                       core::IPoolWrapper, core::IKestrelAPI, core::IAudioController,
                       lobby::IIconsDataProvider, services::ITranslator, core::SharedData>;
  ShopSkinsController(const Handle<Container>& container,
                      std::shared_ptr<IItemAwardWindowController> awardWindow,
                      std::shared_ptr<IShopSkinsDataProvider> catalogue,
                      std::shared_ptr<core::IPoolWrapper> pool,
                      std::shared_ptr<core::IKestrelAPI> api,
                      std::shared_ptr<core::IAudioController> audio,
                      std::shared_ptr<lobby::IIconsDataProvider> icons,
                      std::shared_ptr<services::ITranslator> translator,
                      std::shared_ptr<core::SharedData> sharedData);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize(std::shared_ptr<ISkinAvatarController> skinAvatarController) override;
  void SortByCurrencyType(core::ECurrencyType currencyType) override;
  void SetAsFirstSkin(std::shared_ptr<ShopSkinData> skin) override;
  void Show() override;
  void Close() override;
  void Dispose() override;

 private:
  using Skin = std::shared_ptr<ShopSkinData>;

  // A tile needs its translator first, since SetName and SetSelectedState look their texts up
  // through it.
  void CreateSkinView(const Skin& skin);
  // The tile's callback setters clear before they add, so connecting a tile again leaves one
  // action on each button.
  void ConnectButtons(ShopSkinView& tile, const Skin& skin);
  void ShowPrice(const Skin& skin);
  void SelectCurrentSkin(const std::string& skinName);
  void ShowSkinItemAwardWindow(const Skin& skin);
  // SkinSeller raises no event when an advert becomes ready, so readiness has to be polled.
  Routine MonitorAdReady();
  // ShopSkinView::Retranslate redoes the name and the select button's text but leaves the price
  // alone.
  void OnLanguageChange();

  std::shared_ptr<SkinSeller> _seller;
  std::shared_ptr<IItemAwardWindowController> _awardWindow;
  std::shared_ptr<IShopSkinsDataProvider> _catalogue;
  std::shared_ptr<core::IPoolWrapper> _pool;
  std::shared_ptr<core::IKestrelAPI> _api;
  std::shared_ptr<lobby::IIconsDataProvider> _icons;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<core::SharedData> _sharedData;
  // Not injected: it comes with Initialize and is null until then.
  std::shared_ptr<ISkinAvatarController> _skinAvatarController;
  // By ascending SortId.
  OrderedMap<std::string, Handle<ShopSkinView>> _skinViews;
  Skin _firstSkinData;
  RoutineHandle _adMonitor;
};

}  // namespace ringfall::shop
