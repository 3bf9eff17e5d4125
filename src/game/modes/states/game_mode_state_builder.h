/*
 * Declares the builder that turns a game mode, a player and a bundle of views into a running match
 * state. The caller fills GameModeViews and passes it on whole; the builder adds the container
 * that it was given at construction.
 */
#pragma once

#include "core/lbv/binder.h"
#include "game/modes/states/game_mode_state.h"
#include "kestrel/support/container.h"
#include "services/network/game_mode.h"

namespace ringfall::game {

// A scoped enum without a stated base has int beneath it, so these declarations are enough to name
// the view types without pulling in the headers of the logic.
enum class EAidsControllerLogicUnit;
enum class EDeathAreaLogicUnit;
enum class EPlayerInfoLogicUnit;
enum class ESpawnPointProviderPolygonLogicUnit;

// The views whose logic depends on the mode. Each mode connects those that it needs.
struct GameModeViews {
  Handle<core::IView<EPlayerInfoLogicUnit>> PlayerInfoView;
  Handle<core::IView<ESpawnPointProviderPolygonLogicUnit>> PointProviderPolygonView;
  Handle<core::IView<EDeathAreaLogicUnit>> DeathAreaView;
  Handle<core::IView<EAidsControllerLogicUnit>> AidKitsView;
};

class IGameModeStateBuilder {
 public:
  virtual ~IGameModeStateBuilder() = default;
  // The state comes initialised. Throws for a mode that has none.
  virtual std::shared_ptr<IGameModeState> BuildGameModeState(EGameMode gameMode,
                                                             std::shared_ptr<IPlayer> player,
                                                             const GameModeViews& views) = 0;
};

class GameModeStateBuilder final : public IGameModeStateBuilder {
 public:
  using Inject = Needs<Container>;
  explicit GameModeStateBuilder(Handle<Container> container) : _container(std::move(container)) {}

  std::shared_ptr<IGameModeState> BuildGameModeState(EGameMode gameMode,
                                                     std::shared_ptr<IPlayer> player,
                                                     const GameModeViews& views) override;

 private:
  // Only constructs the state, and throws for a mode without one; BuildGameModeState does the
  // initialising.
  std::shared_ptr<IGameModeState> Create(EGameMode gameMode, const GameModeViews& views) const;

  // Passed to each state that is built.
  Handle<Container> _container;
};

}  // namespace ringfall::game
