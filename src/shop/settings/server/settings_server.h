/*
 * Defines the region window's events, its results and its controller. The controller owns the
 * region list, the rows and the ping timer, while the view places the rows and reports presses.
 * Calls go in this order: BinderInitialize, then InitializeRegions, then updates and presses.
 */
#pragma once

#include "core/lifecycle/updatable.h"
#include "core/navigation/scene_navigation.h"
#include "core/windows/result_window.h"
#include "kestrel/support/container.h"
#include "shop/settings/server/region_row_view.h"

namespace ringfall::core {
class IMessageBox;
class IPoolWrapper;
class SharedData;
}  // namespace ringfall::core

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::services {
class INetworkConnector;
class ITranslator;
}  // namespace ringfall::services

namespace ringfall::shop {

KESTREL_ENUM(ESettingsServerWindowResult, OnOpen, OnClose, OnBack);

// AttachRegionRow carries a pointer to a row that is ready to be placed, and SelectRegion carries
// the region of the pressed row back.
KESTREL_ENUM(ESettingsServerLogicUnit, Open, Close, OpenButtonPressed, BackButtonPressed,
             CloseButtonPressed, AttachRegionRow, SelectRegion);

// Lists the regions with their pings, which it keeps measuring whether it is shown or not. Choosing
// one reconnects by way of the `Login` scene.
class ISettingsServerController
    : public core::IResultWindow<ESettingsServerLogicUnit, ESettingsServerWindowResult>,
      public core::IUpdatable {
 public:
  // Creates one row per region and remembers the list for measuring. The binder must be set, since
  // each row is announced through it.
  virtual void InitializeRegions(const std::vector<services::CloudRegionCode>& regions) = 0;
};

class SettingsServerController final : public core::ResultWindow<ISettingsServerController> {
 public:
  using PingProvider = services::INetworkPingProvider<services::CloudRegionCode>;

  // The name that the pool spawns a row by. The spawned object must carry a SelectRegionRowView.
  static constexpr const char* RegionRowName = "RegionRow";
  // Seconds.
  static constexpr float UpdatePingTimeout = 3;

  using Inject = Needs<core::SharedData, services::ITranslator, core::IMessageBox,
                       core::IPoolWrapper, PingProvider, services::INetworkConnector,
                       core::INavigation, core::IAudioController, liveops::IAnalyticsEvents>;
  // The audio controller goes to the base class, and the rest are kept as members.
  SettingsServerController(std::shared_ptr<core::SharedData> sharedData,
                           std::shared_ptr<services::ITranslator> translator,
                           std::shared_ptr<core::IMessageBox> messageBox,
                           std::shared_ptr<core::IPoolWrapper> pool,
                           std::shared_ptr<PingProvider> pingProvider,
                           std::shared_ptr<services::INetworkConnector> connector,
                           std::shared_ptr<core::INavigation> navigation,
                           std::shared_ptr<core::IAudioController> audio,
                           std::shared_ptr<liveops::IAnalyticsEvents> analytics);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void InitializeRegions(const std::vector<services::CloudRegionCode>& regions) override;
  // Raises the event and nothing more: the pings run on CustomUpdate and do not depend on it.
  void Show() override { _binder->InvokeEvent(LogicUnit::Open); }
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }
  // Counts down by the elapsed seconds and asks for new pings when the time is up.
  void CustomUpdate(float deltaTime) override;

 private:
  // Receives the answer to GetPings and marks the preferred region as the current one.
  void ShowPings(const services::RegionPings& pings);
  // Asks the player first, and calls MoveTo on a yes.
  void AskToMove(services::CloudRegionCode region);
  // Saves the region, reports the change, disconnects and loads the login scene, in that order.
  void MoveTo(services::CloudRegionCode region);

  // Its PreferredRegion serves both as the current region in the list and as the value that a move
  // overwrites.
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<core::IMessageBox> _messageBox;
  std::shared_ptr<core::IPoolWrapper> _pool;
  std::shared_ptr<PingProvider> _pingProvider;
  std::shared_ptr<services::INetworkConnector> _connector;
  std::shared_ptr<core::INavigation> _navigation;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  RegionRows _regionRowViews;
  // The regions of the latest InitializeRegions call.
  std::vector<services::CloudRegionCode> _regions;
  // Seconds until the next request. Zero makes the first update measure at once.
  float _updatePingTimer = 0;
};

}  // namespace ringfall::shop
