/*
 * Sends join requests to the relay client and turns its later events into a yes or no for the
 * caller. Both kinds of request end in AwaitAnswer, which stores the one pending callback, and the
 * handlers added in the constructor answer it. A disconnection counts as a no.
 */
#include "services/network/rooms/room_joiner.h"

#include "kestrel/support/log.h"
#include "services/network/relay_client.h"

namespace ringfall::services {
namespace {

using relay::ERoomRequest;

const char* FailureLine(ERoomRequest request) {
  switch (request) {
    case ERoomRequest::Create:
      return "Relay create room failed";
    case ERoomRequest::JoinByName:
      return "Relay join random room failed";
    case ERoomRequest::JoinRandom:
      break;
  }
  // JoinRandom leaves the switch for this line, which also covers a value outside the listed ones.
  return "Relay join random failed";
}

}  // namespace

template <class TGameModeType>
RelayRoomJoiner<TGameModeType>::RelayRoomJoiner() {
  RelayClient& client = RelayClient::Current();
  client.OnDisconnected.Add(this, [this] { _resultCallback.CallOnce(false); });
  client.OnRoomRequestFailed.Add(this, [this](ERoomRequest request) {
    Log::Info(FailureLine(request));
    _resultCallback.CallOnce(false);
  });
  client.OnJoinedRoom.Add(this, [this](ERoomRequest request) {
    const bool isCreated = request == ERoomRequest::Create;
    if (isCreated) {
      Log::Info("Relay create room");
    }
    // Comes before the callback, so that whatever the callback starts already runs with the queue
    // stopped.
    Relay().SetQueueRunning(false);
    _resultCallback.CallOnce(!isCreated);
  });
}

template <class TGameModeType>
void RelayRoomJoiner<TGameModeType>::JoinToRandomRoom(TGameModeType, const std::string& sqlFilter,
                                                      Delegate<bool> resultCallback) {
  Relay().JoinRandomRoom(sqlFilter);
  AwaitAnswer(std::move(resultCallback));
}

template <class TGameModeType>
void RelayRoomJoiner<TGameModeType>::JoinToRoom(const std::string& roomId,
                                                Delegate<bool> resultCallback) {
  Relay().JoinRoom(roomId);
  AwaitAnswer(std::move(resultCallback));
}

template <class TGameModeType>
void RelayRoomJoiner<TGameModeType>::AwaitAnswer(Delegate<bool> resultCallback) {
  _resultCallback = std::move(resultCallback);
  // Any state but Joining means that the request is not under way, so the caller gets its answer
  // here instead of waiting for an event.
  if (Relay().State() != relay::EClientState::Joining) {
    _resultCallback.CallOnce(false);
  }
}

template class RelayRoomJoiner<EGameMode>;

}  // namespace ringfall::services
