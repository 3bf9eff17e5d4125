#pragma once

#include <string>

#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"
#include "services/network/game_mode.h"

namespace ringfall::services {

// Reports once whether the player is in a room. A second request that comes before the answer
// takes over that answer. In a room, incoming messages wait until the match scene has loaded.
template <class TGameModeType>
class INetworkRoomJoiner : public virtual IDisposable {
 public:
  // The filter alone chooses the room, and with it the mode.
  virtual void JoinToRandomRoom(TGameModeType gameMode, const std::string& sqlFilter,
                                Delegate<bool> resultCallback) = 0;
  virtual void JoinToRoom(const std::string& roomId, Delegate<bool> resultCallback) = 0;
};

template <class TGameModeType>
class RelayRoomJoiner final : public INetworkRoomJoiner<TGameModeType>, public Listener {
 public:
  RelayRoomJoiner();

  void JoinToRandomRoom(TGameModeType gameMode, const std::string& sqlFilter,
                        Delegate<bool> resultCallback) override;
  void JoinToRoom(const std::string& roomId, Delegate<bool> resultCallback) override;
  void Dispose() override { _resultCallback = nullptr; }

 private:
  void AwaitAnswer(Delegate<bool> resultCallback);

  Delegate<bool> _resultCallback;
};

extern template class RelayRoomJoiner<EGameMode>;

}  // namespace ringfall::services
