/*
 * Runs the region window: it fills the list, refreshes the pings on a timer and moves the player
 * to another region on request. InitializeRegions creates the rows and hands them to the view
 * through the binder, so BinderInitialize has to come first. CustomUpdate then asks for pings, and
 * ShowPings passes the answers to the rows. A press on a row arrives as SelectRegion and goes
 * through AskToMove to MoveTo.
 */
#include "shop/settings/server/settings_server.h"

#include "core/message_box/message_box.h"
#include "core/pool/pool_wrapper.h"
#include "core/profile/shared_data.h"
#include "kestrel/support/text.h"
#include "liveops/analytics/analytics_events.h"
#include "services/network/connection/connector.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::shop {

using enum ESettingsServerLogicUnit;
using services::CloudRegionCode;

SettingsServerController::SettingsServerController(
    std::shared_ptr<core::SharedData> sharedData, std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<core::IMessageBox> messageBox, std::shared_ptr<core::IPoolWrapper> pool,
    std::shared_ptr<PingProvider> pingProvider,
    std::shared_ptr<services::INetworkConnector> connector,
    std::shared_ptr<core::INavigation> navigation, std::shared_ptr<core::IAudioController> audio,
    std::shared_ptr<liveops::IAnalyticsEvents> analytics)
    : ResultWindow(std::move(audio)),
      _sharedData(std::move(sharedData)),
      _translator(std::move(translator)),
      _messageBox(std::move(messageBox)),
      _pool(std::move(pool)),
      _pingProvider(std::move(pingProvider)),
      _connector(std::move(connector)),
      _navigation(std::move(navigation)),
      _analytics(std::move(analytics)) {}

void SettingsServerController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  ReportPress(OpenButtonPressed, WindowResult::OnOpen);
  ReportPress(BackButtonPressed, WindowResult::OnBack);
  ReportPress(CloseButtonPressed, WindowResult::OnClose);
  _binder->AddListenerObject(SelectRegion, this, &SettingsServerController::AskToMove);
}

void SettingsServerController::InitializeRegions(const std::vector<CloudRegionCode>& regions) {
  // Kept for CustomUpdate, which asks for the pings of these regions again and again.
  _regions = regions;
  for (const CloudRegionCode region : regions) {
    auto& row = Handle(_pool->Spawn(RegionRowName, {}, nullptr))->Require<SelectRegionRowView>();
    // Must precede the event, because the view reads the region from the row when it attaches it.
    _regionRowViews.Add(row, region);
    _binder->InvokeEvent(AttachRegionRow, &row);
  }
}

void SettingsServerController::CustomUpdate(float deltaTime) {
  // The timer starts at 0, so the first update asks at once. After that it restarts from the full
  // 3 seconds and drops any overshoot: 0.01 left and a frame of 0.03 give -0.02, then 3.
  _updatePingTimer -= deltaTime;
  if (_updatePingTimer <= 0) {
    _updatePingTimer = UpdatePingTimeout;
    _pingProvider->GetPings(_regions, {this, &SettingsServerController::ShowPings},
                            UpdatePingTimeout);
  }
}

void SettingsServerController::ShowPings(const services::RegionPings& pings) {
  // The region is read when the answer arrives, so the mark follows the stored choice and not the
  // one at the time of the request.
  _regionRowViews.ShowPings(pings, _sharedData->PreferredRegion);
}

// Reports OnClose before the question and OnOpen after the answer, so a refusal brings the
// reported state back to open. Nothing is stored until the player confirms.
void SettingsServerController::AskToMove(CloudRegionCode region) {
  Report(WindowResult::OnClose);
  Click();
  const auto answer = [this, region](bool isConfirmed) {
    if (isConfirmed) {
      MoveTo(region);
    }
    // After a move the scene has been disposed, and nobody listens.
    Report(WindowResult::OnOpen);
  };
  _messageBox->ShowRequestMessage(
      _translator->Get("CHANGE_REGION"),
      Fill(_translator->Get("CHANGE_REGION_MSG"), ToUpper(EnumName(region))), {this, answer},
      _translator->Get("OK"), _translator->Get("CANCEL"));
}

void SettingsServerController::MoveTo(CloudRegionCode region) {
  // Stores the new region and keeps the old one for analytics in a single step.
  const CloudRegionCode old = std::exchange(_sharedData->PreferredRegion, region);
  // Saved before the scene changes, so the choice is on record when the login scene starts.
  _sharedData->Save();
  _analytics->AnalyticsChangeSettingsController().ChangeServer(EnumName(old), EnumName(region));
  _analytics->SendEventChangeSettings();
  // The connection to the old region is dropped before the login scene is loaded.
  _connector->Disconnect();
  _navigation->LoadScene(core::ESceneType::Login);
}

}  // namespace ringfall::shop
