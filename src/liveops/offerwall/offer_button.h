#pragma once

#include "core/lbv/binder.h"
#include "kestrel/support/container.h"

namespace ringfall::lobby {
class IIconsDataProvider;
}
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::liveops {

struct OfferItemData;

KESTREL_ENUM(EOfferwallInfoLogicUnit, Show, Hide, ButtonOfferPress, SetMessage, SetCurrency);

// The button that leads to the current offer.
class IOfferwallInfoController : public core::ILogic<EOfferwallInfoLogicUnit>,
                                 public virtual IDisposable {
 public:
  virtual void SetOnOfferwallButtonPress(Delegate<> onPress) = 0;
  // ShowButton sets this flag, and does nothing while it is set.
  virtual void SetIsShowOfferwall(bool state) = 0;
  virtual void ShowButton(const OfferItemData& offer) = 0;
  virtual void HideButton() = 0;
};

// What the two kinds of button have in common.
class OfferwallInfoController : public IOfferwallInfoController, public Listener {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void SetOnOfferwallButtonPress(Delegate<> onPress) override { _onPress = std::move(onPress); }
  void SetIsShowOfferwall(bool state) override { _isShown = state; }
  void ShowButton(const OfferItemData& offer) override;
  void HideButton() override { _binder->InvokeEvent(LogicUnit::Hide); }
  void Dispose() override { _onPress = nullptr; }

 protected:
  virtual void Dress(const OfferItemData& offer) = 0;

  core::BinderRef<LogicUnit> _binder;

 private:
  Delegate<> _onPress;
  bool _isShown = false;
};

// In a match, the button looks the same for every offer.
class OfferwallInfoControllerGame final : public OfferwallInfoController {
 private:
  void Dress(const OfferItemData&) override {}
};

// In the hub and the menu, it has a caption and the prize's currency.
class OfferwallInfoControllerLobby final : public OfferwallInfoController {
 public:
  using Inject = Needs<services::ITranslator, lobby::IIconsDataProvider>;
  OfferwallInfoControllerLobby(std::shared_ptr<services::ITranslator> translator,
                               std::shared_ptr<lobby::IIconsDataProvider> icons);

  void Dispose() override;

 private:
  void Dress(const OfferItemData& offer) override;
  void SendMessage();

  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<lobby::IIconsDataProvider> _icons;
};

}  // namespace ringfall::liveops
