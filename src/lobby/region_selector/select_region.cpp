/*
 * Runs the region drop-down: it fills the rows, keeps the chosen region and refreshes pings while
 * the list is open. Opening the list for the first time may start a connection to the name server,
 * with the login form blocked until one of the two callbacks arrives. CustomUpdate asks for pings
 * only once that connection is there. All drawing goes out as binder events, so BinderInitialize
 * must run before the rest.
 */
#include "lobby/region_selector/select_region.h"

#include "kestrel/io/resources.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"
#include "kestrel/support/text.h"
#include "services/network/connection/connector.h"

namespace ringfall::lobby {

using enum ESelectRegionLogicUnit;

void SelectRegionController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LogicUnit::ListButtonPressed, this,
                             &SelectRegionController::ListButtonPressed);
}

// Each call adds rows to those already made, so it is meant to run once.
void SelectRegionController::InitializeRegions(const std::vector<Region>& regions,
                                               Region currentRegion) {
  _regions = regions;
  for (const Region region : regions) {
    CreateRegionRow(region);
  }
  SelectRegion(currentRegion);
}

void SelectRegionController::CustomUpdate(float deltaTime) {
  _secondsToPing -= deltaTime;
  // SetListOpen zeroes the timer, so pings are asked for on the first connected update after
  // opening, then every 3 seconds.
  if (_isListOpen && _isConnected && _secondsToPing <= 0) {
    _secondsToPing = kPingSeconds;
    _pingProvider->GetPings(_regions, {this, &SelectRegionController::UpdatePings}, kPingSeconds);
  }
}

void SelectRegionController::CreateRegionRow(Region region) {
  auto& row =
      Resources::Require<Template>(kRowPath)->Instantiate().Require<shop::SelectRegionRowView>();
  _rows.Add(row, region);
  row.SetSelectCallback({this, [this, region] { SelectRegion(region); }});
  _binder->InvokeEvent(AttachRegionRow, &row.Object());
}

void SelectRegionController::SelectRegion(Region region) {
  _selectedRegion = region;
  _binder->InvokeEvent(DrawCurrentRegion, region == Region::none ? "" : ToUpper(EnumName(region)));
  SetListOpen(false);
}

// The regions' addresses come from the name server.
void SelectRegionController::ListButtonPressed() {
  SetListOpen(!_isListOpen);
  _isConnected = _isConnected || _connector->JoinedInLobby();
  // The exchange comes last, so the flag is set only when a connection really starts. Closing and
  // reopening the list meanwhile starts no second one.
  if (_isListOpen && !_isConnected && !std::exchange(_isConnecting, true)) {
    _loginState->Advance(ELoginState::Blocked);
    _connector->ConnectToNameServer({this, [this] { FinishConnecting(true); }},
                                    {this, [this] { FinishConnecting(false); }});
  }
}

void SelectRegionController::SetListOpen(bool isOpen) {
  _isListOpen = isOpen;
  _secondsToPing = 0;
  _binder->InvokeEvent(SwitchListState, isOpen);
}

void SelectRegionController::FinishConnecting(bool isConnected) {
  _isConnecting = false;
  _isConnected = isConnected;
  _loginState->Advance(ELoginState::Normal);
  // Empty pings tell the rows that there is nothing to measure. Reopening the list tries again.
  if (!isConnected) {
    UpdatePings(std::nullopt);
  }
}

void SelectRegionController::UpdatePings(const services::RegionPings& pings) {
  _rows.ShowPings(pings, _selectedRegion);
}

}  // namespace ringfall::lobby
