#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "shop/skins_window/shop_skins.h"

namespace ringfall::shop {

// One skin's tile. Its object takes the skin's name.
class ShopSkinView final : public Component {
 public:
  // Before anything that shows a text.
  void SetTranslator(std::shared_ptr<services::ITranslator> translator) {
    _translator = std::move(translator);
  }
  void SetName(const std::string& skinName);
  void SetIcon(std::shared_ptr<const Texture> icon) { SkinIconImage->SetSprite(std::move(icon)); }
  void SetSelectedState(bool state);
  // An owned skin has the select button in place of the buy button.
  void SetIsBuyedState(bool state);
  void SetPriceImage(std::shared_ptr<const Texture> icon);
  void SetPriceText(std::string_view text) { PriceText->SetText(text); }
  void Retranslate();
  // These two replace an earlier callback.
  void SetBuyCallback(Delegate<> action);
  void SetSelectCallback(Delegate<> action);
  bool IsButtonBuyEnable() const { return BuyButton->IsInteractable(); }
  void SetIsButtonBuyEnable(bool isEnabled) { BuyButton->SetInteractable(isEnabled); }

  core::ECurrencyType CurrencyType = core::ECurrencyType::Soft;

  Handle<Text> PriceText;
  Handle<Text> SelectButtonText;
  Handle<Text> SkinNameText;
  Handle<Image> PriceImage;
  Handle<Image> SkinIconImage;
  Handle<Button> BuyButton;
  Handle<Button> SelectButton;

 private:
  std::shared_ptr<services::ITranslator> _translator;
  std::string _skinName;
  bool _selectState = false;
};

class ShopSkinsView final : public core::WindowView<EShopSkinsLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EShopSkinsLogicUnit> binder) override;

  Handle<Button> CloseButton;
  Handle<SceneObject> SkinsParent;
};

}  // namespace ringfall::shop
