/*
 * Waits for a match, then lets an Autoplayer act each time the driver checks whether play is over.
 */
#include "drive/autoplay.h"

#include "drive/autoplayer.h"
#include "drive/state_report.h"
#include "game/modes/round/game_round.h"
#include "kestrel/scene/time.h"

namespace ringfall::drive {
namespace {

// Seconds; longer than any match.
constexpr float kLongestMatch = 3600;

bool IsInMatch(Driver& driver) {
  return driver.SceneContainer().Has<game::IGameRoundController>();
}

void Play(Driver& driver, std::optional<float> seconds) {
  Autoplayer player(driver);
  // Given 60 seconds, play ends at 60, well before the wait's limit of 3660. Given none, this end
  // lies 7200 away, past the limit of 3600, so it does not cut a match short.
  const float end = Time::Now() + seconds.value_or(2 * kLongestMatch);
  const auto isOver = [&] {
    if (!IsInMatch(driver) || AreResultsOpen(driver.SceneContainer()) || Time::Now() >= end) {
      return true;
    }
    player.Act();
    return false;
  };
  driver.WaitUntil(isOver, "the results", kLongestMatch + seconds.value_or(0));
}

}  // namespace

void Autoplay(Driver& driver, std::optional<float> seconds) {
  driver.WaitUntil([&] { return IsInMatch(driver); }, "a match");
  Play(driver, seconds);
  // So that the game sees the fingers lifted.
  driver.Step();
}

}  // namespace ringfall::drive
