#pragma once

#include <vector>

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "services/network/connection/connector.h"
#include "services/network/connection/ping_provider.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::liveops {
class IAnalyticsEvents;
}

namespace ringfall::services {

// Gets into the lobby by way of the name server and the profile's region; the first time, that is
// chosen by ping. A failed step starts over on the next frame, for as long as it takes.
class IAutoConnector : public core::IUpdatable {
 public:
  // The first attempt starts with the next update.
  virtual void ConnectToBestServer(std::vector<CloudRegionCode> regions, Delegate<> onComplete) = 0;
};

class AutoConnector final : public IAutoConnector, public Listener {
 public:
  using Inject = Needs<INetworkConnector, INetworkPingProvider<CloudRegionCode>, core::SharedData,
                       liveops::IAnalyticsEvents>;
  AutoConnector(std::shared_ptr<INetworkConnector> networkConnector,
                std::shared_ptr<INetworkPingProvider<CloudRegionCode>> networkPingProvider,
                std::shared_ptr<core::SharedData> sharedData,
                std::shared_ptr<liveops::IAnalyticsEvents> analytics);

  void ConnectToBestServer(std::vector<CloudRegionCode> regions, Delegate<> onComplete) override;
  void CustomUpdate(float deltaTime) override;

 private:
  void TryConnect();
  void ChooseRegion();
  void PreferNearest(const RegionPings& pings);
  void ConnectToPreferredRegion();
  void JoinLobby();
  Delegate<> Retry();

  std::shared_ptr<INetworkConnector> _networkConnector;
  std::shared_ptr<INetworkPingProvider<CloudRegionCode>> _networkPingProvider;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<liveops::IAnalyticsEvents> _analytics;
  bool _tryConnect = false;
  Delegate<> _onComplete;
  std::vector<CloudRegionCode> _regions;
};

}  // namespace ringfall::services
