/*
 * Declares a controller that gets its wallet, offer sources, storage, window, button and analytics
 * through the constructor. Callers have two entry points, Initialize and
 * SubscribeOfferwallResultState; the other methods are private, and the state they can share is a
 * flag, an optional offer and one result delegate. The collaborators are held through shared_ptr,
 * so a forward declaration is enough for those listed here, and a source file that calls one must
 * include its definition.
 */
#pragma once

#include "core/wallet/currency_storage.h"
#include "liveops/offerwall/offer_item.h"
#include "liveops/offerwall/offerwall.h"

namespace ringfall::core {
class IAudioController;
}
namespace ringfall::services {
class IExternalDataProvider;
}

namespace ringfall::liveops {

class IAnalyticsEvents;
class IAppRuntime;
class IOfferwallDataProvider;
class IOfferwallExternalDataProvider;
class IOfferwallInfoController;
class IOfferwallInternalDataProvider;
class IOfferwallStorage;
class IOfferwallWindowController;
class IPlayerSettingsDataProvider;
class OfferPicker;

class OfferwallController final : public IOfferwallController, public Listener {
 public:
  using Inject =
      Needs<core::IWallet, core::IAudioController, IPlayerSettingsDataProvider,
            IOfferwallExternalDataProvider, IOfferwallInternalDataProvider, IOfferwallStorage,
            OfferPicker, IOfferwallWindowController, IOfferwallInfoController, IAppRuntime,
            IAnalyticsEvents, services::IExternalDataProvider, OfferwallRunState>;
  // Parameters follow the order of Inject, type for type. A new dependency belongs at the same
  // position in both lists.
  OfferwallController(std::shared_ptr<core::IWallet> wallet,
                      std::shared_ptr<core::IAudioController> audio,
                      std::shared_ptr<IPlayerSettingsDataProvider> playerSettings,
                      std::shared_ptr<IOfferwallExternalDataProvider> remoteOffers,
                      std::shared_ptr<IOfferwallInternalDataProvider> builtInOffers,
                      std::shared_ptr<IOfferwallStorage> storage,
                      std::shared_ptr<OfferPicker> picker,
                      std::shared_ptr<IOfferwallWindowController> window,
                      std::shared_ptr<IOfferwallInfoController> button,
                      std::shared_ptr<IAppRuntime> runtime,
                      std::shared_ptr<IAnalyticsEvents> analytics,
                      std::shared_ptr<services::IExternalDataProvider> pictures,
                      std::shared_ptr<OfferwallRunState> runState);

  void Initialize() override;
  void SubscribeOfferwallResultState(Delegate<bool> offerwallState) override;

 private:
  void ChooseList(const std::string& ownPackageName);
  // Takes the general provider type, so the same check can run on any list that implements it.
  void CheckOffers(const IOfferwallDataProvider& offers, const std::string& ownPackageName);
  void OnPictureLoaded(bool success, const std::shared_ptr<Texture>& picture);
  void ButtonOfferPress();
  void OnWindowClose(bool isSelected);
  void TakeOffer(const OfferItemData& offer);

  std::shared_ptr<core::IWallet> _wallet;
  std::shared_ptr<core::IAudioController> _audio;
  std::shared_ptr<IPlayerSettingsDataProvider> _playerSettings;
  std::shared_ptr<IOfferwallExternalDataProvider> _remoteOffers;
  std::shared_ptr<IOfferwallInternalDataProvider> _builtInOffers;
  std::shared_ptr<IOfferwallStorage> _storage;
  std::shared_ptr<OfferPicker> _picker;
  std::shared_ptr<IOfferwallWindowController> _window;
  std::shared_ptr<IOfferwallInfoController> _button;
  std::shared_ptr<IAppRuntime> _runtime;
  std::shared_ptr<IAnalyticsEvents> _analytics;
  // A different type from _remoteOffers: this one comes from services, the other from this
  // namespace.
  std::shared_ptr<services::IExternalDataProvider> _pictures;
  std::shared_ptr<OfferwallRunState> _runState;
  bool _isChecked = false;
  // Empty means that no offer is held, so test it before reading. The optional stores the offer by
  // value, which needs the complete OfferItemData type.
  std::optional<OfferItemData> _currentOffer;
  // A single Delegate and not an Event, so there is room for one subscriber.
  Delegate<bool> _offerwallState;
};

}  // namespace ringfall::liveops
