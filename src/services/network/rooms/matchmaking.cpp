/*
 * Tries a random room first and creates one when none was joined, answering the caller through a
 * single callback.
 */
#include "services/network/rooms/matchmaking.h"

#include "kestrel/support/error.h"
#include "services/network/relay_client.h"

namespace ringfall::services {

template <class TGameModeType>
void RelayMatchmaking<TGameModeType>::JoinOrCreateRoom(const std::string& mapKey, int maxPlayers,
                                                       TGameModeType gameMode,
                                                       const std::string& sqlFilter, int elo,
                                                       int abTestTimeGroupId,
                                                       Delegate<bool> resultCallback) {
  // Both parts are checked up front, since the creator is otherwise not needed until the join has
  // answered.
  if (!_networkRoomJoiner) {
    throw Error("Error. Network room joiner - not setted");
  }
  if (!_networkRoomCreator) {
    throw Error("Erorr. Network room creator - not setted");
  }
  const auto onJoinResult = [=, this](bool isJoined) {
    // Creation needs the lobby: CreateJoinRoom throws in any other state, so a player who has
    // dropped out of it meanwhile gets false instead.
    if (isJoined || Relay().State() != relay::EClientState::JoinedLobby) {
      resultCallback(isJoined);
    } else {
      _networkRoomCreator->CreateJoinRoom(RandomRoomName(), mapKey, maxPlayers, gameMode, elo,
                                          abTestTimeGroupId, resultCallback);
    }
  };
  _networkRoomJoiner->JoinToRandomRoom(gameMode, sqlFilter, {this, onJoinResult});
}

template class RelayMatchmaking<EGameMode>;

}  // namespace ringfall::services
