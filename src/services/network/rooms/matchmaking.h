/*
 * Declares how a player is put in a room and the relay's way of doing it, with the game mode type
 * left open. The implementation only steers two parts, a joiner and a creator, which are set after
 * construction rather than passed in. Both setters have to be called before the first
 * JoinOrCreateRoom.
 */
#pragma once

#include <memory>
#include <string>

#include "services/network/rooms/room_creator.h"
#include "services/network/rooms/room_joiner.h"

namespace ringfall::services {

template <class TGameModeType>
class INetworkMatchmaking {
 public:
  using Joiner = std::shared_ptr<INetworkRoomJoiner<TGameModeType>>;
  using Creator = std::shared_ptr<INetworkRoomCreator<TGameModeType>>;

  virtual ~INetworkMatchmaking() = default;

  virtual void SetNetworkRoomJoiner(Joiner networkRoomJoiner) = 0;
  virtual void SetNetworkRoomCreator(Creator networkRoomCreator) = 0;
  // Joins a room that the filter accepts, else creates one. Reports once whether the player is in
  // a room.
  virtual void JoinOrCreateRoom(const std::string& mapKey, int maxPlayers, TGameModeType gameMode,
                                const std::string& sqlFilter, int elo, int abTestTimeGroupId,
                                Delegate<bool> resultCallback) = 0;
};

template <class TGameModeType>
class RelayMatchmaking final : public INetworkMatchmaking<TGameModeType>, public Listener {
 public:
  using Joiner = typename INetworkMatchmaking<TGameModeType>::Joiner;
  using Creator = typename INetworkMatchmaking<TGameModeType>::Creator;

  void SetNetworkRoomJoiner(Joiner joiner) override { _networkRoomJoiner = std::move(joiner); }
  void SetNetworkRoomCreator(Creator creator) override { _networkRoomCreator = std::move(creator); }
  void JoinOrCreateRoom(const std::string& mapKey, int maxPlayers, TGameModeType gameMode,
                        const std::string& sqlFilter, int elo, int abTestTimeGroupId,
                        Delegate<bool> resultCallback) override;

 private:
  // RelayBootstrapper sets the same instances here that it binds in the container.
  Joiner _networkRoomJoiner;
  Creator _networkRoomCreator;
};

// JoinOrCreateRoom's body is in the .cpp, which instantiates it for EGameMode alone; another mode
// type needs a line there too.
extern template class RelayMatchmaking<EGameMode>;

}  // namespace ringfall::services
