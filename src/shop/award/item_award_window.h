/*
 * Defines the award popup's logic, the events it shares with its view, and the record that carries
 * one award between them. A caller opens the popup through ShowSkin or ShowCurrency, the view
 * answers with a press event, and the caller then ends it with Close. One callback is held at a
 * time, so a new award should wait until the last one is answered.
 */
#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"
#include "lobby/icons/icons_data_provider.h"

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::shop {

// Tells the view which of its two vessels, and so which image, is to show the sprite.
KESTREL_ENUM(EItemAwardContentType, Currency, Skin);
KESTREL_ENUM(EItemAwardWindowLogicKestrel, ButtonSelectPress, ButtonClosePress, Show, Close);

// Each Show carries a complete record, so no text of an earlier award stays on the popup.
struct ItemAwardWindowData {
  std::shared_ptr<const Texture> Sprite;
  std::string Title;
  std::string ButtonText;
  // Empty for a skin.
  std::string Caption;
  EItemAwardContentType ContentType = EItemAwardContentType::Currency;
};

// The popup that tells what the player has just received. `onClosed` learns, at most once, whether
// the main button or the close button was pressed; the popup stays until the caller closes it.
class IItemAwardWindowController : public core::ILogic<EItemAwardWindowLogicKestrel>,
                                   public virtual IDisposable {
 public:
  // The caller supplies the picture. The main button is labelled for selecting, but the popup
  // itself selects nothing: acting on true is up to the callback.
  virtual void ShowSkin(std::shared_ptr<const Texture> sprite, const std::string& title,
                        Delegate<bool> onClosed) = 0;
  // The picture is looked up by the currency's type. An empty `caption` is hidden by the view.
  virtual void ShowCurrency(core::ECurrencyType currencyType, const std::string& title,
                            const std::string& caption, Delegate<bool> onClosed) = 0;
  virtual void Close() = 0;
};

class ItemAwardWindowController final : public IItemAwardWindowController, public Listener {
 public:
  using Inject = Needs<lobby::IIconsDataProvider, services::ITranslator>;
  ItemAwardWindowController(std::shared_ptr<lobby::IIconsDataProvider> iconProvider,
                            std::shared_ptr<services::ITranslator> translator)
      : _iconProvider(std::move(iconProvider)), _translator(std::move(translator)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void ShowSkin(std::shared_ptr<const Texture> sprite, const std::string& title,
                Delegate<bool> onClosed) override;
  void ShowCurrency(core::ECurrencyType currencyType, const std::string& title,
                    const std::string& caption, Delegate<bool> onClosed) override;
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }
  // Forgets the callback without answering it, and leaves the popup as it is.
  void Dispose() override { _onClosed = nullptr; }

 private:
  std::shared_ptr<lobby::IIconsDataProvider> _iconProvider;
  std::shared_ptr<services::ITranslator> _translator;
  Delegate<bool> _onClosed;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::shop
