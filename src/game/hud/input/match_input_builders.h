/*
 * Declares the input builders for three phases of play: on foot, on the parachute and aboard the
 * airplane. BuildLocalPlayerInput fills the hub with handlers that lead to the targets of that
 * phase, and a later build replaces them by clearing the hub first. Each builder also holds the
 * window FSM, through which its buttons open windows.
 */
#pragma once

#include "game/hud/input/on_foot_input_builder.h"
#include "game/modes/game_window_type.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IAirplaneController;

// On foot, in every mode.
class GameInputBuilder final : public OnFootInputBuilder {
 public:
  using Inject = Needs<ICameraControllerSwitcher, IWeaponDefaultSelector, IWeaponSelectorBuilder,
                       services::INetworkConnector, IInputController, IGameWindowFsm>;
  GameInputBuilder(std::shared_ptr<ICameraControllerSwitcher> cameraSwitcher,
                   std::shared_ptr<IWeaponDefaultSelector> weaponDefaultSelector,
                   std::shared_ptr<IWeaponSelectorBuilder> weaponSelectorBuilder,
                   std::shared_ptr<services::INetworkConnector> networkConnector,
                   std::shared_ptr<IInputController> inputController,
                   std::shared_ptr<IGameWindowFsm> windowFsm);

 private:
  // The only part that this class adds; the base class subscribes the rest and calls this last.
  void SubscribeSceneButtons() override;

  std::shared_ptr<IGameWindowFsm> _windowFsm;
};

// On the parachute: steering, by as much as the stick is deflected, and looking around.
class AirdropInputBuilder final : public IInputBuilder, public Listener {
 public:
  using Inject = Needs<IInputController, IGameWindowFsm>;
  AirdropInputBuilder(std::shared_ptr<IInputController> inputController,
                      std::shared_ptr<IGameWindowFsm> windowFsm);

  void BuildLocalPlayerInput(const std::shared_ptr<IPlayer>& player) override;
  // Nothing is undone here: the handlers leave the hub when the next builder clears it or when the
  // player is disposed of.
  void Dispose() override {}

 private:
  void Steer(Vec2 stick);
  void Look(Vec2 degrees);

  std::shared_ptr<IInputController> _inputController;
  std::shared_ptr<IGameWindowFsm> _windowFsm;
  // The player of the last build, through whom Steer and Look find the avatar.
  Handle<IPlayer> _player;
};

// Aboard the airplane: looking around.
class LandingInputBuilder final : public IInputBuilder, public Listener {
 public:
  using Inject = Needs<IInputController, IAirplaneController, IGameWindowFsm>;
  LandingInputBuilder(std::shared_ptr<IInputController> inputController,
                      std::shared_ptr<IAirplaneController> airplaneController,
                      std::shared_ptr<IGameWindowFsm> windowFsm);

  void BuildLocalPlayerInput(const std::shared_ptr<IPlayer>& player) override;
  // The handlers stay in the hub until the next builder clears it.
  void Dispose() override {}

 private:
  void Look(Vec2 degrees);

  std::shared_ptr<IInputController> _inputController;
  std::shared_ptr<IAirplaneController> _airplaneController;
  std::shared_ptr<IGameWindowFsm> _windowFsm;
};

}  // namespace ringfall::game
