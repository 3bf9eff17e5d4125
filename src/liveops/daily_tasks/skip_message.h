/*
 * Declares the message that asks whether to skip a daily task, and the data that its window
 * displays. The controller and the window talk only through the binder: Show and Close go out to
 * the window, and the two button presses come back. Show keeps the caller's callback until a press
 * uses it up, another Show replaces it or disposal drops it.
 */
#pragma once

#include "core/lbv/binder.h"
#include "core/wallet/currency_storage.h"
#include "lobby/icons/icons_data_provider.h"

namespace ringfall::services {
class IAds;
class ITranslator;
}  // namespace ringfall::services

namespace ringfall::liveops {

KESTREL_ENUM(EDailyTaskSkipMessageLogicUnit, Show, Close, ButtonApplyPress, ButtonCancelPress);

// All that the window needs for one showing, with texts already translated and icons already
// looked up.
struct DailyTaskSkipMessageWindowData {
  std::string Message;
  std::string MessageSkip;
  std::string MessageComplited;
  int PriceSkip = 0;
  int PriceComplited = 0;
  std::shared_ptr<const Texture> SpriteSkipIcon;
  std::shared_ptr<const Texture> SpriteComplitedIcon;
  bool ButtonApplyEnable = false;
  // False when the skip costs an advert, as there is no amount to name.
  bool IsShowSkipPrice = false;
};

// Asks whether to skip a task, naming its price and its reward. It neither pays nor spends.
class IDailyTaskSkipMessage : public core::ILogic<EDailyTaskSkipMessageLogicUnit>,
                              public virtual IDisposable {
 public:
  // `onClosed` learns the answer at most once. The message stays until the caller closes it.
  virtual void Show(core::ECurrencyType skipCurrency, int skipPrice,
                    core::ECurrencyType complitedCurrency, int complitedPrice,
                    Delegate<bool> onClosed) = 0;
  virtual void Close() = 0;
};

class DailyTaskSkipMessageController final : public IDailyTaskSkipMessage, public Listener {
 public:
  using Inject =
      Needs<lobby::IIconsDataProvider, services::ITranslator, core::IWallet, services::IAds>;
  DailyTaskSkipMessageController(std::shared_ptr<lobby::IIconsDataProvider> icons,
                                 std::shared_ptr<services::ITranslator> translator,
                                 std::shared_ptr<core::IWallet> wallet,
                                 std::shared_ptr<services::IAds> ads);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Show(core::ECurrencyType skipCurrency, int skipPrice, core::ECurrencyType complitedCurrency,
            int complitedPrice, Delegate<bool> onClosed) override;
  // Only tells the window to close. It does not answer the callback, so one that is still waiting
  // stays in place.
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }
  // Drops the callback, so that a press after disposal does not reach a caller that may be gone.
  void Dispose() override { _onClosed = nullptr; }

 private:
  bool GetButtonApplyEnableState(core::ECurrencyType skipCurrency, int skipPrice) const;

  std::shared_ptr<lobby::IIconsDataProvider> _icons;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<core::IWallet> _wallet;
  std::shared_ptr<services::IAds> _ads;
  // Set by BinderInitialize; Show and Close use it without a check.
  core::BinderRef<LogicUnit> _binder;
  Delegate<bool> _onClosed;
};

}  // namespace ringfall::liveops
