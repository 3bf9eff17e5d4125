#pragma once

#include "core/config/configs_provider.h"
#include "core/lbv/binder.h"
#include "game/modes/round/room_countdown.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

KESTREL_ENUM(EGameRoundLandingAreaLogicUnit, SetTimeLeft, SetAnimationLevel);

// The countdown in Survival's waiting area, which all clients of a room share.
class IGameRoundLandingAreaController : public core::ILogic<EGameRoundLandingAreaLogicUnit>,
                                        public core::IUpdatable,
                                        public core::IApplicationPauseListener,
                                        public virtual IDisposable {
 public:
  virtual bool RoundInProgress() const = 0;
  virtual void Initialize() = 0;
  // An action added before Initialize runs while the round is still in progress.
  virtual void AddOnComplete(Delegate<> action) = 0;
  // Ends the countdown on this client only, without running those actions.
  virtual void GameOver() = 0;
};

class GameRoundLandingAreaController final : public IGameRoundLandingAreaController,
                                             public Listener {
 public:
  using Inject =
      Needs<services::INetworkProperties, services::INetworkTimeProvider, core::IMainConfig>;
  GameRoundLandingAreaController(std::shared_ptr<services::INetworkProperties> room,
                                 std::shared_ptr<services::INetworkTimeProvider> clock,
                                 std::shared_ptr<core::IMainConfig> config);

  bool RoundInProgress() const override { return _roundInProgress; }
  void Initialize() override;
  void AddOnComplete(Delegate<> action) override;
  void GameOver() override { _roundInProgress = false; }

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void CustomUpdate(float deltaTime) override;
  void OnApplicationPause(bool pauseStatus) override;
  void Dispose() override { _countdown.Timer.Dispose(); }

 private:
  std::shared_ptr<core::IMainConfig> _config;
  core::BinderRef<LogicUnit> _binder;
  RoomCountdown _countdown;
  bool _roundInProgress = false;
};

}  // namespace ringfall::game
