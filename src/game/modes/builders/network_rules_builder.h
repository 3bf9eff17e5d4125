/*
 * Declares the builder that sets this client's disconnect rules for a match. Build makes the
 * choice once: it reads the ping and the configured limits, and either applies them or goes to
 * PlayAlone. What outlives the call is the advert handler, which needs the configuration and the
 * observer, so both are kept as members.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "kestrel/support/container.h"
#include "services/network/connection/ping_provider.h"

namespace ringfall::services {
class IAds;
class INetworkDiconnectObserver;
class INetworkProperties;
}  // namespace ringfall::services

namespace ringfall::game {

// Sets how much lag, and how long in the background, ends the match for this client.
class INetworkDisconnectBuilder {
 public:
  virtual ~INetworkDisconnectBuilder() = default;
  virtual void Build() = 0;
};

class GameNetworkRulesBuilder final : public INetworkDisconnectBuilder, public Listener {
 public:
  using PingProvider = services::INetworkPingProvider<services::CloudRegionCode>;

  using Inject = Needs<core::IMainConfig, services::INetworkDiconnectObserver, services::IAds,
                       PingProvider, services::INetworkProperties>;
  GameNetworkRulesBuilder(std::shared_ptr<core::IMainConfig> config,
                          std::shared_ptr<services::INetworkDiconnectObserver> observer,
                          std::shared_ptr<services::IAds> ads,
                          std::shared_ptr<PingProvider> pingProvider,
                          std::shared_ptr<services::INetworkProperties> room);

  void Build() override;

 private:
  // Closes the room and turns off the ping and background limits.
  void PlayAlone();
  // Also serves as the advert handler, so it may run again long after Build.
  void AllowEndlessBackground(bool isAllowed);

  std::shared_ptr<core::IMainConfig> _config;
  std::shared_ptr<services::INetworkDiconnectObserver> _observer;
  std::shared_ptr<services::IAds> _ads;
  std::shared_ptr<PingProvider> _pingProvider;
  std::shared_ptr<services::INetworkProperties> _room;
};

}  // namespace ringfall::game
