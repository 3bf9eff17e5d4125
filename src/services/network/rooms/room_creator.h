#pragma once

#include <string>

#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "services/network/game_mode.h"

namespace ringfall::services {

template <class TGameModeType>
class INetworkRoomCreator : public virtual IDisposable {
 public:
  // Reports once whether the player is in the new room. Throws outside the lobby.
  virtual void CreateJoinRoom(const std::string& roomName, const std::string& mapKey,
                              int maxPlayers, TGameModeType gameMode, int elo,
                              int abTestTimeGroupId, Delegate<bool> onResultCallback) = 0;
};

// "Room1000" to "Room9998": a name to display, which need not be unique.
std::string RandomRoomName();

template <class TGameModeType>
class RelayRoomCreator final : public INetworkRoomCreator<TGameModeType>, public Listener {
 public:
  RelayRoomCreator();

  void CreateJoinRoom(const std::string& roomName, const std::string& mapKey, int maxPlayers,
                      TGameModeType gameMode, int elo, int abTestTimeGroupId,
                      Delegate<bool> onResultCallback) override;
  void Dispose() override { _onResultCallback = nullptr; }

 private:
  void OnJoinedRoom();
  void OnCreateFailed();

  Delegate<bool> _onResultCallback;
};

extern template class RelayRoomCreator<EGameMode>;

}  // namespace ringfall::services
