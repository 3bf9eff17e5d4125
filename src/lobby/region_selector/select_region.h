/*
 * Declares the region list's controller, its interface and the events that tie it to its view. The
 * owner hands over the regions once and later reads SelectedRegion. The view reports presses of
 * the list button, and the controller answers with events that open the list, attach rows and draw
 * the name. The ping provider, connector and login state are shared with the controller through
 * its constructor.
 */
#pragma once

#include "core/lifecycle/updatable.h"
#include "lobby/login/login.h"
#include "shop/settings/server/region_row_view.h"

namespace ringfall::services {
class INetworkConnector;
}

namespace ringfall::lobby {

// SwitchListState carries a bool, DrawCurrentRegion the upper-case name and AttachRegionRow the
// row's scene object. ListButtonPressed comes from the view and carries nothing.
KESTREL_ENUM(ESelectRegionLogicUnit, SwitchListState, DrawCurrentRegion, AttachRegionRow,
             ListButtonPressed);

// A drop-down list of regions, made to stand beside the login form.
template <class TRegion>
class ISelectRegionController : public core::ILogic<ESelectRegionLogicUnit>,
                                public core::IUpdatable {
 public:
  virtual TRegion SelectedRegion() const = 0;
  // Needs the binder to be set, since rows and the current region are sent through it at once.
  virtual void InitializeRegions(const std::vector<TRegion>& regions, TRegion currentRegion) = 0;
};

// Measures the pings while its list is open, and blocks the form while it connects to do so.
class SelectRegionController final : public ISelectRegionController<services::CloudRegionCode>,
                                     public Listener {
 public:
  using Region = services::CloudRegionCode;
  using PingProvider = services::INetworkPingProvider<Region>;

  static constexpr const char* kRowPath = "Login/RegionRow";
  static constexpr float kPingSeconds = 3;

  using Inject = Needs<PingProvider, services::INetworkConnector, ILoginState>;
  SelectRegionController(std::shared_ptr<PingProvider> pingProvider,
                         std::shared_ptr<services::INetworkConnector> connector,
                         std::shared_ptr<ILoginState> loginState)
      : _pingProvider(std::move(pingProvider)),
        _connector(std::move(connector)),
        _loginState(std::move(loginState)) {}

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  Region SelectedRegion() const override { return _selectedRegion; }
  void InitializeRegions(const std::vector<Region>& regions, Region currentRegion) override;
  void CustomUpdate(float deltaTime) override;

 private:
  void CreateRegionRow(Region region);
  void SelectRegion(Region region);
  void ListButtonPressed();
  void SetListOpen(bool isOpen);
  void FinishConnecting(bool isConnected);
  void UpdatePings(const services::RegionPings& pings);

  std::shared_ptr<PingProvider> _pingProvider;
  std::shared_ptr<services::INetworkConnector> _connector;
  std::shared_ptr<ILoginState> _loginState;
  core::BinderRef<LogicUnit> _binder;
  shop::RegionRows _rows;
  std::vector<Region> _regions;
  // Stays none until InitializeRegions makes the first selection.
  Region _selectedRegion = Region::none;
  bool _isListOpen = false;
  // True from the start of a connection until either of its callbacks.
  bool _isConnecting = false;
  bool _isConnected = false;
  // Counts down even while the list is closed; SetListOpen resets it.
  float _secondsToPing = 0;
};

}  // namespace ringfall::lobby
