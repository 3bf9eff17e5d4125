#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace ringfall {

// Seconds in the background, after which a game with the options below has lost its connection.
inline constexpr float kPauseThatLeavesLobby = 3;

// A game that goes to the menu lobby once it is connected.
inline app::GameOptions LobbyOptions() {
  app::GameOptions options;
  options.Developer.StartScene = core::ESceneType::Lobby;
  options.Developer.ConfigOverrides = {
      {core::EConfigProperty::DisconnectApplicationPauseTimeoutLobby, kPauseThatLeavesLobby - 1}};
  return options;
}

// Taps them in turn, and lets the windows fade after each.
inline void TapThrough(drive::Driver& driver, std::initializer_list<std::string_view> objects) {
  for (const std::string_view object : objects) {
    driver.Tap(object);
    driver.Wait(0.2f);
  }
}

}  // namespace ringfall
