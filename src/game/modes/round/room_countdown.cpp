#include "game/modes/round/room_countdown.h"

#include <algorithm>
#include <cmath>

#include "kestrel/support/log.h"
#include "services/network/connection/network_time_provider.h"
#include "services/network/properties/network_properties.h"
#include "services/network/rooms/room_keys.h"

namespace ringfall::game {

RoomCountdown::RoomCountdown(std::shared_ptr<services::INetworkProperties> room,
                             std::shared_ptr<services::INetworkTimeProvider> clock,
                             std::string startTimeKey)
    : _room(std::move(room)), _clock(std::move(clock)), _startTimeKey(std::move(startTimeKey)) {}

void RoomCountdown::Begin(float duration, float timeToCloseRoom) {
  _duration = duration;
  _timeToCloseRoom = timeToCloseRoom;
  if (!_room->LocalPlayerIsMaster()) {
    _pollDelay = DelayBeforeGetNetworkTime;
  }
}

void RoomCountdown::Update(float deltaTime) {
  if (!_isTimerInitialized && _room->LocalPlayerIsMaster() &&
      _clock->NetworkTime() > TimeValueAroundZero) {
    StartAsMaster();
  }
  Tick();
  Poll(deltaTime);
}

void RoomCountdown::Resume() {
  if (Timer.Enable()) {
    StartFromRoom();
  }
}

// An earlier master may have started the countdown already.
void RoomCountdown::StartAsMaster() {
  _isTimerInitialized = true;
  _pollDelay.reset();
  if (!StartFromRoom()) {
    _start = static_cast<float>(_clock->NetworkTime());
    _room->SetProperty(_startTimeKey, *_start);
    Timer.SetTimer(_duration);
  }
}

// The timer runs only once the start is known.
void RoomCountdown::Tick() {
  if (!Timer.Enable()) {
    return;
  }
  Timer.Start(TimeLeft());
  if (!_roomWasClosed && _room->LocalPlayerIsMaster() && Timer.CurrentTime() <= _timeToCloseRoom) {
    CloseRoom(*_room);
    _roomWasClosed = true;
  }
}

void RoomCountdown::Poll(float deltaTime) {
  if (!_pollDelay || (*_pollDelay -= deltaTime) > 0) {
    return;
  }
  _pollDelay.reset();
  if (!StartFromRoom()) {
    _pollDelay = DelayBeforeGetNetworkTime;
    OnStartMissing();
  }
}

// No clock of the room has shown a start later than now: one would hold the round at its full
// length until then, and one later than the start counted from so far would lengthen the round on a
// resume. Such a start, a master's slip or lie, counts as now or as that start. One from before the
// room's clock began ends the round at once, as one from over a round ago does.
bool RoomCountdown::StartFromRoom() {
  const auto startTime = ReadStartTime();
  if (startTime) {
    _isTimerInitialized = true;
    const float now = static_cast<float>(_clock->NetworkTime());
    _start = std::min({*startTime, now, _start.value_or(now)});
    Timer.Start(TimeLeft());
  }
  return startTime.has_value();
}

float RoomCountdown::TimeLeft() const {
  return _duration - (static_cast<float>(_clock->NetworkTime()) - *_start);
}

std::optional<float> RoomCountdown::ReadStartTime() const {
  const auto value = _room->GetProperty(_startTimeKey);
  if (const auto* time = value.TryAs<float>(); time && std::isfinite(*time)) {
    return *time;
  }
  if (!value.IsNull()) {
    Log::Warning("Warning. Network property {} is not a valid time.", _startTimeKey);
  }
  return std::nullopt;
}

void CloseRoom(services::INetworkProperties& room) {
  room.SetProperty(services::NetworkProperties::Room::RoomIsClosed, "TRUE");
}

}  // namespace ringfall::game
