/*
 * Draws the skins window and its tiles. A tile keeps its name and selected state, so that
 * Retranslate can run the same setters again in the new language. The window's own view follows
 * the binder and reports its close button there.
 */
#include "shop/skins_window/shop_skins_view.h"

#include "core/ui/attach.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::shop {

void ShopSkinView::SetName(const std::string& skinName) {
  _skinName = skinName;
  Object().SetName(skinName);
  SkinNameText->SetText(_translator->Get("SKIN_NAME_" + skinName));
}

void ShopSkinView::SetSelectedState(bool state) {
  _selectState = state;
  // The worn skin's button cannot be pressed again.
  SelectButton->SetInteractable(!state);
  SelectButtonText->SetText(_translator->Get(state ? "SELECTED" : "SELECT"));
}

void ShopSkinView::SetIsBuyedState(bool state) {
  SelectButton->Object().SetActive(state);
  BuyButton->Object().SetActive(!state);
}

void ShopSkinView::SetPriceImage(std::shared_ptr<const Texture> icon) {
  // Without an icon the image is hidden, so an earlier one does not stay.
  PriceImage->Object().SetActive(icon != nullptr);
  PriceImage->SetSprite(std::move(icon));
}

void ShopSkinView::Retranslate() {
  SetSelectedState(_selectState);
  SetName(_skinName);
}

void ShopSkinView::SetBuyCallback(Delegate<> action) {
  // Cleared first, or a tile wired twice would run both actions on one press.
  BuyButton->OnClick.Clear();
  BuyButton->OnClick.Add(std::move(action));
}

void ShopSkinView::SetSelectCallback(Delegate<> action) {
  SelectButton->OnClick.Clear();
  SelectButton->OnClick.Add(std::move(action));
}

void ShopSkinsView::BinderInitialize(core::BinderRef<EShopSkinsLogicUnit> binder) {
  using enum EShopSkinsLogicUnit;
  _binder = binder;
  ShowAndHideOn(Open, Close);
  _binder->AddListenerObject(
      AttachSkinView, this, [this](SceneObject* tile) { core::AttachToList(*tile, *SkinsParent); });
  CloseButton->OnClick.Add(Sender(CloseButtonPressed));
}

}  // namespace ringfall::shop
