#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/modes/round/time_round.h"

namespace ringfall::services {
class INetworkProperties;
class INetworkTimeProvider;
}  // namespace ringfall::services

namespace ringfall::game {

// A timer that all clients of a room run in step. The master publishes the moment at which it
// started; everybody works out the time left from that and the shared clock, in each update, so
// that a long frame, which the game does not catch up on, leaves no client behind the others.
class RoomCountdown {
 public:
  // Seconds: the shared clock is not running yet below the first.
  static constexpr double TimeValueAroundZero = 0.0001;
  static constexpr float DelayBeforeGetNetworkTime = 2;

  RoomCountdown(std::shared_ptr<services::INetworkProperties> room,
                std::shared_ptr<services::INetworkTimeProvider> clock, std::string startTimeKey);

  // The master takes the room out of matchmaking when `timeToCloseRoom` seconds are left.
  void Begin(float duration, float timeToCloseRoom);
  void Update(float deltaTime);
  // Takes off the time that the app has spent in the background.
  void Resume();

  TimeRoundController Timer;
  // A look for the start moment has found none; the next one follows after the delay.
  Event<> OnStartMissing;

 private:
  void StartAsMaster();
  void Tick();
  void Poll(float deltaTime);
  bool StartFromRoom();
  std::optional<float> ReadStartTime() const;
  float TimeLeft() const;

  std::shared_ptr<services::INetworkProperties> _room;
  std::shared_ptr<services::INetworkTimeProvider> _clock;
  std::string _startTimeKey;
  float _duration = 0;
  float _timeToCloseRoom = 0;
  // By the shared clock.
  std::optional<float> _start;
  bool _isTimerInitialized = false;
  bool _roomWasClosed = false;
  std::optional<float> _pollDelay;
};

// Matchmaking sends nobody else into the room from now on.
void CloseRoom(services::INetworkProperties& room);

}  // namespace ringfall::game
