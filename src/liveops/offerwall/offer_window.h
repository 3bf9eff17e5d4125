/*
 * Declares the offer window's logic, its events and the data passed to its view. Show and Close go
 * from the logic to the view, and the two button events come back. The caller hands over an offer
 * and a delegate, and the window reports the choice without acting on it.
 */
#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"
#include "lobby/icons/icons_data_provider.h"

namespace ringfall::core {
class IAudioController;
}
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::liveops {

struct OfferItemData;

KESTREL_ENUM(EOfferwallWindowLogicUnit, Show, Close, ButtonSelectPress, ButtonClosePress);

// All that the view displays, already translated and filled in, so that the view needs neither the
// offer nor the translator.
struct OfferwallWindowData {
  std::string Title;
  std::string Caption;
  std::string ButtonText;
  // The same picture that the offer holds, so it is null if the offer has none yet.
  std::shared_ptr<const Texture> OfferIcon;
  std::shared_ptr<const Texture> CurrencyIcon;
};

// Presents an offer. Either of its buttons closes it.
class IOfferwallWindowController : public core::ILogic<EOfferwallWindowLogicUnit>,
                                   public virtual IDisposable {
 public:
  // `onWindowClose` learns, at most once, whether the player chose the offer.
  virtual void Show(const OfferItemData& offerItem, Delegate<bool> onWindowClose) = 0;
  // As if the player had declined.
  virtual void Close() = 0;
};

class OfferwallWindowController final : public IOfferwallWindowController, public Listener {
 public:
  using Inject = Needs<lobby::IIconsDataProvider, services::ITranslator, core::IAudioController>;
  OfferwallWindowController(std::shared_ptr<lobby::IIconsDataProvider> icons,
                            std::shared_ptr<services::ITranslator> translator,
                            std::shared_ptr<core::IAudioController> audio);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Show(const OfferItemData& offerItem, Delegate<bool> onWindowClose) override;
  // Takes the same path as the close button, click sound included.
  void Close() override { Answer(false); }
  // Drops the delegate without calling it, so a window that is still open then reports nothing.
  void Dispose() override { _onWindowClose = nullptr; }

 private:
  std::string Highlighted(std::string_view key, std::string_view value) const;
  void Answer(bool isSelected);

  std::shared_ptr<lobby::IIconsDataProvider> _icons;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<core::IAudioController> _audio;
  core::BinderRef<LogicUnit> _binder;
  Delegate<bool> _onWindowClose;
};

}  // namespace ringfall::liveops
