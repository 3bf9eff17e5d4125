/*
 * Runs a chain of callbacks in which each success begins the next step: name server, choice of
 * region, game server, lobby. CustomUpdate starts the chain when _tryConnect is set. A failure
 * sets that flag again, so a retry begins at the name server with the regions and callback kept
 * from ConnectToBestServer.
 */
#include "services/network/connection/auto_connector.h"

#include "core/profile/shared_data.h"
#include "liveops/analytics/analytics_events.h"

namespace ringfall::services {
namespace {

constexpr float kRegionListTimeOut = 3;

}  // namespace

AutoConnector::AutoConnector(
    std::shared_ptr<INetworkConnector> networkConnector,
    std::shared_ptr<INetworkPingProvider<CloudRegionCode>> networkPingProvider,
    std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<liveops::IAnalyticsEvents> analytics)
    : _networkConnector(std::move(networkConnector)),
      _networkPingProvider(std::move(networkPingProvider)),
      _sharedData(std::move(sharedData)),
      _analytics(std::move(analytics)) {}

void AutoConnector::ConnectToBestServer(std::vector<CloudRegionCode> regions,
                                        Delegate<> onComplete) {
  // Comes before the first step, whose time limit is read from this configuration.
  _networkConnector->Configure(kRelayConfigPath);
  _regions = std::move(regions);
  _onComplete = std::move(onComplete);
  _tryConnect = true;
}

void AutoConnector::CustomUpdate(float) {
  // The flag is cleared before the attempt, so a failure reported during it can set the flag
  // again.
  if (std::exchange(_tryConnect, false)) {
    TryConnect();
  }
}

void AutoConnector::TryConnect() {
  _networkConnector->ConnectToNameServer({this, &AutoConnector::ChooseRegion}, Retry());
}

void AutoConnector::ChooseRegion() {
  if (_sharedData->PreferredRegion == CloudRegionCode::none) {
    _networkPingProvider->GetPings(_regions, {this, &AutoConnector::PreferNearest},
                                   kRegionListTimeOut);
  } else {
    ConnectToPreferredRegion();
  }
}

// Without pings the profile stays untouched and the chain starts over; an empty table settles for
// eu. With eu at 40 and asia at 95, eu comes first and is saved, so later attempts skip the pings.
void AutoConnector::PreferNearest(const RegionPings& pings) {
  if (!pings) {
    _tryConnect = true;
    return;
  }
  _sharedData->PreferredRegion = pings->empty() ? CloudRegionCode::eu : pings->begin()->first;
  _sharedData->Save();
  _analytics->SendEventPreferredRegion(_sharedData->PreferredRegion);
  ConnectToPreferredRegion();
}

void AutoConnector::ConnectToPreferredRegion() {
  _networkConnector->ConnectToGameServer(_sharedData->PreferredRegion,
                                         {this, &AutoConnector::JoinLobby}, Retry());
}

void AutoConnector::JoinLobby() {
  _networkConnector->SetNickname(_sharedData->PlayerNickname);
  _networkConnector->ConnectAndJoinLobby(kLobbyName, _onComplete, Retry());
}

// Only sets the flag, so several failures before one update lead to a single new attempt.
Delegate<> AutoConnector::Retry() {
  return {this, [this] { _tryConnect = true; }};
}

}  // namespace ringfall::services
