#pragma once

#include "core/lbv/view.h"
#include "game/characters/animation/armed_figure.h"

namespace kestrel {
class Animator;
class PhysicsBody;
struct IkGoals;
}  // namespace kestrel

namespace ringfall::game {

// Drives the animator on a character's object: legs by parameters, head and hands by goals.
class AvatarAnimationView final : public core::View<EAvatarAnimationLogicUnit> {
 public:
  // The sideways input, -1 to 1.
  static constexpr const char* DirectionName = "Direction (VelX)";
  // The forward input times kFullSpeed; when strafing, the sideways input instead.
  static constexpr const char* VelocityName = "Speed (VelY)";
  static constexpr float kFullSpeed = 3;
  // True from the start of an airdrop until the feet are on the ground.
  static constexpr const char* kDescendingName = "IsDescending";
  // Per second.
  static constexpr float VelocityLerpValue = 15;

  void BinderInitialize(core::BinderRef<EAvatarAnimationLogicUnit> binder) override;
  void Wake() override;
  void Update(float deltaTime) override;

 private:
  void UpdateLegs(float deltaTime);
  void UpdateDescent();
  void SetIkGoals(IkGoals& goals) const;

  float _velocityValue = 0;
  Vec2 _direction{0};
  std::optional<Vec3> _lookPoint;
  ArmedFigure _figure;
  Handle<Animator> _animator;
  Handle<PhysicsBody> _body;
};

}  // namespace ringfall::game
