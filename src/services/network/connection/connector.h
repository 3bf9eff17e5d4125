#pragma once

#include <optional>
#include <string>

#include "kestrel/scene/routine.h"
#include "kestrel/support/delegate.h"
#include "services/network/connection/relay_settings.h"

namespace relay {
enum class EClientState;
}

namespace ringfall::services {

class RelayService;

// The one lobby that all of the game's rooms are in.
inline constexpr const char* kLobbyName = "lobby";

// The steps from no connection into the lobby. Each reports once; one that does not get there
// within the configured time disconnects before it reports its failure.
class INetworkConnector {
 public:
  virtual ~INetworkConnector() = default;

  virtual bool JoinedInLobby() const = 0;
  virtual bool JoinedInRoom() const = 0;
  // The service's name for the room, not the displayed one.
  virtual std::optional<std::string> RoomName() const = 0;

  virtual void Configure(std::string_view configPath) = 0;
  virtual void SetNickname(const std::string& playerNickname) = 0;
  virtual void ConnectToNameServer(Delegate<> onConnectedComplete, Delegate<> onFailConnect) = 0;
  virtual void ConnectToGameServer(CloudRegionCode regionCode, Delegate<> onConnectedComplete,
                                   Delegate<> onFailConnect) = 0;
  virtual void ConnectAndJoinLobby(const std::string& lobbyName, Delegate<> onConnectedComplete,
                                   Delegate<> onFailConnect) = 0;
  virtual void LeaveAndJoinLobby(const std::string& lobbyName, Delegate<> onConnectedComplete,
                                 Delegate<> onFailConnect) = 0;
  virtual void SetMessageQueueRunningState(bool state) = 0;
  // Leaves the room too: the network objects' destroy notices come before this returns.
  virtual void Disconnect() = 0;
};

class RelayConnector final : public INetworkConnector, public Listener {
 public:
  explicit RelayConnector(RelayService& host);

  bool JoinedInLobby() const override;
  bool JoinedInRoom() const override;
  std::optional<std::string> RoomName() const override;

  void Configure(std::string_view configPath) override;
  void SetNickname(const std::string& playerNickname) override;
  void ConnectToNameServer(Delegate<> onConnectedComplete, Delegate<> onFailConnect) override;
  void ConnectToGameServer(CloudRegionCode regionCode, Delegate<> onConnectedComplete,
                           Delegate<> onFailConnect) override;
  void ConnectAndJoinLobby(const std::string& lobbyName, Delegate<> onConnectedComplete,
                           Delegate<> onFailConnect) override;
  void LeaveAndJoinLobby(const std::string& lobbyName, Delegate<> onConnectedComplete,
                         Delegate<> onFailConnect) override;
  void SetMessageQueueRunningState(bool state) override;
  void Disconnect() override;

 private:
  void ConnectPeerStateAction(relay::EClientState state, Delegate<> callback,
                              Delegate<> failCallback);
  Routine ConnectedTry(relay::EClientState state, Delegate<bool> result);

  Handle<RelayService> _host;
  RelaySettings _settings;
  int _stepCount = 0;
};

}  // namespace ringfall::services
