#pragma once

#include "core/lifecycle/updatable.h"
#include "game/modes/container_user.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/math.h"
#include "liveops/analytics/analytics_units.h"

namespace ringfall::game {

class IAirplaneController;
class ICharacter;
class IInputBuilder;
class IInventoryOperationsSurvival;
class IPlayer;

// Takes the local player from Survival's waiting area, by airplane and parachute, to the ground.
class ILandingOperationsSurvival : public core::IUpdatable, public virtual IDisposable {
 public:
  virtual void Initialize(std::shared_ptr<IPlayer> localPlayer,
                          std::shared_ptr<IInventoryOperationsSurvival> inventoryOperations) = 0;
};

class LandingOperationsSurvival final : public ILandingOperationsSurvival,
                                        public Listener,
                                        private ContainerUser {
 public:
  // Room properties: the ids of the route's ends. The first master writes them.
  static constexpr const char* StartAirplanePointPropertyName = "startAirplanePoint";
  static constexpr const char* FinishAirplanePointPropertyName = "finishAirplanePoint";
  // The third-person camera on the way down.
  static constexpr Vec3 CameraAirdropOffset{1, 2.5f, -10};
  static constexpr Vec2 CameraAirdropAngleClamp{-70, 30};

  explicit LandingOperationsSurvival(Handle<Container> container)
      : ContainerUser(std::move(container)) {}

  void Initialize(std::shared_ptr<IPlayer> localPlayer,
                  std::shared_ptr<IInventoryOperationsSurvival> inventoryOperations) override;
  // The airplane ticks itself.
  void CustomUpdate(float) override {}
  void Dispose() override;

 private:
  // The wait and the flight, in landing_operations.cpp.
  void PublishRoute();
  void EnterWaitingArea();
  void OnChangeMaster();
  void SpawnBarrelsIfNone();
  void OnWaitingOver();
  void StartRound();
  void HandOutParachutes();
  void PrepareFlight();
  void OnFaded();
  void Board();
  void ProtectLocalCharacters();
  void EndProtectionOnLanding(const std::shared_ptr<ICharacter>& character);

  // The way down, in landing_descent.cpp.
  void OnJumpArea(bool inArea);
  void OfferJump();
  void JumpWithButton();
  void Jump();
  void ShowDescentHud();
  void LeaveAirplane();
  void OnTouchGround();

  void ShowLabelsIfDebugBuild();
  void BuildInput();
  void SetStage(liveops::EStageGameType stage);

  std::shared_ptr<IPlayer> _localPlayer;
  std::shared_ptr<IInventoryOperationsSurvival> _inventoryOperations;
  // That of the present phase; it must outlive its binding.
  std::shared_ptr<IInputBuilder> _inputBuilder;
  // Null until the wait is over.
  std::shared_ptr<IAirplaneController> _airplaneController;
  bool _isInJumpArea = false;
  bool _playerJumpedFromAirplane = false;
};

}  // namespace ringfall::game
