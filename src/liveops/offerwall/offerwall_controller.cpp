/*
 * Leads one offer from the check to the payment. Initialize waits for the build record and then
 * for the remote list, falling back on the built-in one, and the picker chooses from whichever
 * list is used. A chosen offer needs its picture before the button appears; a press then opens the
 * window, and accepting there opens the store page and pays the prize. The current offer is shared
 * by all these steps, so each callback relies on the check having filled it.
 */
#include "liveops/offerwall/offerwall_controller.h"

#include "core/audio/click.h"
#include "kestrel/io/platform.h"
#include "kestrel/io/preferences.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/build_record/player_settings.h"
#include "liveops/counters/app_runtime.h"
#include "liveops/offerwall/offer_button.h"
#include "liveops/offerwall/offer_picker.h"
#include "liveops/offerwall/offer_providers.h"
#include "liveops/offerwall/offer_storage.h"
#include "liveops/offerwall/offer_window.h"
#include "services/plugins/remote/external_data_provider.h"

namespace ringfall::liveops {

using core::ECurrencyType;

constexpr std::string_view kStorePage = "market://details?id=";

OfferwallController::OfferwallController(
    std::shared_ptr<core::IWallet> wallet, std::shared_ptr<core::IAudioController> audio,
    std::shared_ptr<IPlayerSettingsDataProvider> playerSettings,
    std::shared_ptr<IOfferwallExternalDataProvider> remoteOffers,
    std::shared_ptr<IOfferwallInternalDataProvider> builtInOffers,
    std::shared_ptr<IOfferwallStorage> storage, std::shared_ptr<OfferPicker> picker,
    std::shared_ptr<IOfferwallWindowController> window,
    std::shared_ptr<IOfferwallInfoController> button, std::shared_ptr<IAppRuntime> runtime,
    std::shared_ptr<IAnalyticsEvents> analytics,
    std::shared_ptr<services::IExternalDataProvider> pictures,
    std::shared_ptr<OfferwallRunState> runState)
    : _wallet(std::move(wallet)),
      _audio(std::move(audio)),
      _playerSettings(std::move(playerSettings)),
      _remoteOffers(std::move(remoteOffers)),
      _builtInOffers(std::move(builtInOffers)),
      _storage(std::move(storage)),
      _picker(std::move(picker)),
      _window(std::move(window)),
      _button(std::move(button)),
      _runtime(std::move(runtime)),
      _analytics(std::move(analytics)),
      _pictures(std::move(pictures)),
      _runState(std::move(runState)) {
  _button->SetOnOfferwallButtonPress({this, &OfferwallController::ButtonOfferPress});
}

void OfferwallController::Initialize() {
  _playerSettings->GetPlayerSettings(
      {this, [this](const PlayerSettingsData& build) { ChooseList(build.PackageName); }});
}

void OfferwallController::SubscribeOfferwallResultState(Delegate<bool> offerwallState) {
  if (_isChecked) {
    offerwallState(_currentOffer.has_value());
  } else {
    _offerwallState = std::move(offerwallState);
  }
}

void OfferwallController::ChooseList(const std::string& ownPackageName) {
  // This may be running from OnLoaded itself, and a handler left there would repeat the check
  // after another load.
  _remoteOffers->OnLoaded.RemoveAll(this);
  // Failure is tested first, so the built-in list is used whenever the remote one has failed.
  if (_remoteOffers->IsLoadFail()) {
    CheckOffers(*_builtInOffers, ownPackageName);
  } else if (_remoteOffers->IsLoaded()) {
    CheckOffers(*_remoteOffers, ownPackageName);
  } else {
    // The name is captured by value, because the reference may no longer be valid when the list
    // arrives.
    _remoteOffers->OnLoaded.Add(this, [this, ownPackageName] { ChooseList(ownPackageName); });
  }
}

void OfferwallController::CheckOffers(const IOfferwallDataProvider& offers,
                                      const std::string& ownPackageName) {
  // Has to be filled before the picture is requested, since OnPictureLoaded writes into it.
  _currentOffer = _picker->PickFreeOffer(offers, ownPackageName);
  _isChecked = true;
  if (_currentOffer) {
    _pictures->GetTexture(_currentOffer->ImageID, {this, &OfferwallController::OnPictureLoaded});
  } else {
    _offerwallState.CallOnce(false);
  }
}

void OfferwallController::OnPictureLoaded(bool success, const std::shared_ptr<Texture>& picture) {
  if (!success) {
    return;
  }
  // The flag belongs to the whole run and not to this controller, so a second scene's controller
  // does not report the show again.
  if (!std::exchange(_runState->WasShowReported, true)) {
    _analytics->SendEventOfferwallShow(_runtime->NumberLaunch(), _runtime->TotalTime());
  }
  // The window later takes its picture from this offer, so it is stored before the button can be
  // pressed.
  _currentOffer->Icon = picture;
  _button->ShowButton(*_currentOffer);
  _offerwallState.CallOnce(true);
}

void OfferwallController::ButtonOfferPress() {
  // The button's delegate is set in the constructor, so a press could come before there is an
  // offer.
  if (_currentOffer) {
    core::PlayClick(*_audio);
    _window->Show(*_currentOffer, {this, &OfferwallController::OnWindowClose});
  }
}

void OfferwallController::OnWindowClose(bool isSelected) {
  if (isSelected) {
    TakeOffer(*_currentOffer);
  }
  // Sent for a refusal too, with false, and after the offer has been dealt with.
  _analytics->SendEventOfferwallClick(isSelected, _runtime->NumberLaunch(), _runtime->TotalTime());
}

void OfferwallController::TakeOffer(const OfferItemData& offer) {
  Platform::Current().OpenLink(fmt::format("{}{}", kStorePage, offer.PackageNameAndroid));
  // Whatever is not Hard is paid as Soft, so a list cannot hand out a third currency.
  const ECurrencyType currency =
      offer.CurrencyType == ECurrencyType::Hard ? ECurrencyType::Hard : ECurrencyType::Soft;
  // These three are read before anything changes, so that the old state can be put back if the
  // write fails.
  const bool wasTaken = _storage->GetOfferShowState(offer.Id);
  const int lastLaunch = _storage->LastNumberLaunch();
  const int lastTime = _storage->LastTotalTime();
  // Opened before the first change, so that End gives one result for the prize and the mark
  // together.
  kestrel::Preferences::Batch prizeAndMark;
  _wallet->AddCurrency(currency, offer.Prize);
  _storage->SetOfferShowState(offer.Id, true);
  _storage->SetLastShow(_runtime->NumberLaunch(), _runtime->TotalTime());
  _storage->Save();
  // A prize that did not reach the disk would be gone after a restart, so the offer stays.
  if (!prizeAndMark.End()) {
    // Brings memory back in line with the disk: a balance of 200 with a prize of 50 rose to 250,
    // and spending 50 makes it 200 again.
    _wallet->SpendCurrency(currency, offer.Prize);
    _storage->SetOfferShowState(offer.Id, wasTaken);
    _storage->SetLastShow(lastLaunch, lastTime);
    // The button stays visible, so the player can try the same offer again.
    return;
  }
  // HideButton leaves this flag alone, and while it is set a later ShowButton would do nothing.
  _button->SetIsShowOfferwall(false);
  _button->HideButton();
}

}  // namespace ringfall::liveops
