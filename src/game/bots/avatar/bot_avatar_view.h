#pragma once

#include "core/lbv/view.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/characters/hitting/hit_collider.h"
#include "game/characters/movement/avatar_flashing.h"

namespace kestrel {
class CapsuleCollider;
class MeshRenderer;
class NavAgent;
class PhysicsBody;
}  // namespace kestrel

namespace ringfall::game {

// A bot's body: walked by its agent on the master, and glided after it elsewhere. Add it before any
// weapon, since it takes the skinned meshes that it finds for the body.
class BotAvatarControllerView final : public core::View<EBotAvatarControllerLogicUnit>,
                                      public IAvatarControllerView,
                                      public ICopyMotion {
 public:
  void BinderInitialize(core::BinderRef<EBotAvatarControllerLogicUnit> binder) override;
  bool AvatarVisible() const override { return _avatarVisible; }
  void SetVisibleVesselState(bool isShow) override;
  // That of a moving goal, which carries the copy, without the making up of the rest of the way.
  Vec3 CopyVelocity() const override;

  void Wake() override;
  void Update(float deltaTime) override;
  void LateUpdate(float deltaTime) override;

 private:
  void SetPosition(const Vec3& position);
  void SetVisible(bool isVisible);
  void SetCollisionState(bool state);
  void SetNavMeshAgentState(bool state);
  void SetMoveTargetPosition(const Vec3& position);
  void SetMoveState(bool isMoving);
  void SetAudioSource(const Handle<AudioSource>& source);
  void TryJump(float force);
  void Leave();
  void Glide(float deltaTime);
  void Report(const Vec3& velocity);

  bool _avatarVisible = false;
  Vec3 _targetPosition{0};
  BotGlide _glide;
  // Seconds since the glide was set.
  float _glideTime = 0;
  // Metres a second at which the bot went in the frame.
  Vec3 _pace{0};
  Handle<CapsuleCollider> _collider;
  Handle<PhysicsBody> _rigidbody;
  Handle<NavAgent> _navMeshAgent;
  std::vector<Handle<MeshRenderer>> _visibleVessel;
  AvatarFlashingAnimation _avatarFlashingAnimation{*this};
};

}  // namespace ringfall::game
