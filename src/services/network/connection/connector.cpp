/*
 * Drives the relay client through its connection states. Each connecting method sends its request
 * and gives ConnectPeerStateAction the state to wait for; a routine on the host then polls the
 * client frame by frame and reports through the delegates. Configure has to come first, as the
 * time limit of these waits is in _settings. _stepCount tells the newest wait from those it has
 * overtaken.
 */
#include "services/network/connection/connector.h"

#include "kestrel/scene/time.h"
#include "kestrel/support/log.h"
#include "services/network/relay_client.h"
#include "services/network/relay_service.h"

namespace ringfall::services {
namespace {

using relay::EClientState;

// The enum's value is the index, so the table must keep the order of ERelayDebugLevel: OFF gives
// no level, and ALL, at index 4, gives Debug. A value beyond the table makes at() throw.
std::optional<relay::ELogLevel> ToLogLevel(ERelayDebugLevel level) {
  using enum relay::ELogLevel;
  constexpr std::array<std::optional<relay::ELogLevel>, 5> kLevels{std::nullopt, Error, Warning,
                                                                   Info, Debug};
  return kLevels.at(static_cast<size_t>(level));
}

relay::ELogLevel ToLogLevel(ERelayLogLevel level) {
  using enum relay::ELogLevel;
  return std::array{Error, Info, Debug}.at(static_cast<size_t>(level));
}

}  // namespace

RelayConnector::RelayConnector(RelayService& host) : _host(host) {}

bool RelayConnector::JoinedInLobby() const {
  return Relay().State() == EClientState::JoinedLobby;
}

bool RelayConnector::JoinedInRoom() const {
  return Relay().State() == EClientState::Joined;
}

std::optional<std::string> RelayConnector::RoomName() const {
  const relay::JoinedRoom* room = Relay().Room();
  return room ? std::optional(room->Name()) : std::nullopt;
}

void RelayConnector::Configure(std::string_view configPath) {
  // Settings that fail to load throw here, before the old settings or the client are changed.
  _settings = RelaySettings::LoadFrom(configPath);
  Relay().Configure({.AppId = _settings.AppId,
                     .AppVersion = _settings.Version,
                     .LossTimeout = relay::Millis(_settings.DisconnectTimeout),
                     .TransportLogLevel = ToLogLevel(_settings.DebugLevel),
                     .LogLevel = ToLogLevel(_settings.RelayLogLevel)});
}

void RelayConnector::SetNickname(const std::string& playerNickname) {
  Relay().SetNickname(playerNickname);
}

void RelayConnector::ConnectToNameServer(Delegate<> onConnectedComplete, Delegate<> onFailConnect) {
  Relay().ConnectToNameServer();
  ConnectPeerStateAction(EClientState::ConnectedToNameServer, onConnectedComplete, onFailConnect);
}

void RelayConnector::ConnectToGameServer(CloudRegionCode regionCode, Delegate<> onConnectedComplete,
                                         Delegate<> onFailConnect) {
  // The enumerator's own name is sent as the region code, so renaming one, say usw, changes the
  // request.
  Relay().ConnectToRegion(EnumName(regionCode));
  ConnectPeerStateAction(EClientState::ConnectedToMaster, onConnectedComplete, onFailConnect);
}

void RelayConnector::ConnectAndJoinLobby(const std::string& lobbyName,
                                         Delegate<> onConnectedComplete, Delegate<> onFailConnect) {
  Relay().JoinLobby(lobbyName);
  ConnectPeerStateAction(EClientState::JoinedLobby, onConnectedComplete, onFailConnect);
}

// Makes two waits in a row, each with the full time limit: first for the return to the master
// server, then for the lobby. A failure of either ends in onFailConnect. The lambda copies its
// arguments because it runs after this call has returned.
void RelayConnector::LeaveAndJoinLobby(const std::string& lobbyName, Delegate<> onConnectedComplete,
                                       Delegate<> onFailConnect) {
  Relay().LeaveRoom();
  const Delegate<> joinLobby(
      this, [=, this] { ConnectAndJoinLobby(lobbyName, onConnectedComplete, onFailConnect); });
  ConnectPeerStateAction(EClientState::ConnectedToMaster, joinLobby, onFailConnect);
}

void RelayConnector::SetMessageQueueRunningState(bool state) {
  Relay().SetQueueRunning(state);
}

void RelayConnector::Disconnect() {
  Relay().Disconnect();
}

void RelayConnector::ConnectPeerStateAction(EClientState state, Delegate<> callback,
                                            Delegate<> failCallback) {
  // If step 4 begins while step 3 still waits, 3 no longer equals _stepCount, so its time-out
  // calls failCallback but leaves the connection alone.
  const int step = ++_stepCount;
  const auto report = [=, this](bool isReached) {
    // A wait left over from an earlier scene must not end the connection of a later step.
    if (!isReached && step == _stepCount) {
      Log::Warning("Warning. No answer in time from {}: the client is {}, not {}.",
                   Relay().ServerAddress().ToString(), ToString(Relay().State()), ToString(state));
      Disconnect();
    }
    (isReached ? callback : failCallback)();
  };
  _host->StartRoutine(ConnectedTry(state, {this, report}));
}

// Counts TimeOut down by the frame time. Reaching the state sets the timer to 0, which ends the
// loop after one more frame; the state is then read again, so one that was lost within that frame
// counts as a failure.
Routine RelayConnector::ConnectedTry(EClientState state, Delegate<bool> result) {
  for (float timer = _settings.TimeOut; timer > 0;) {
    timer = Relay().State() == state ? 0 : timer - Time::Delta();
    co_await NextFrame();
  }
  result(Relay().State() == state);
}

}  // namespace ringfall::services
