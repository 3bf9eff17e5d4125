#pragma once

#include <vector>

#include "core/lbv/view.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/movement/avatar_flashing.h"

namespace kestrel {
class CapsuleCollider;
class MeshRenderer;
class PhysicsBody;
}  // namespace kestrel

namespace ringfall::game {

// What every player's body does: show, hide, blink and collide. Add it before any weapon, since it
// takes the skinned meshes that it finds for the body.
class AvatarControllerView : public core::View<EAvatarLogicUnit>, public IAvatarControllerView {
 public:
  void BinderInitialize(core::BinderRef<EAvatarLogicUnit> binder) override;
  bool AvatarVisible() const final { return _avatarVisible; }
  void SetVisibleVesselState(bool isShow) final;

  void Wake() override;
  void Update(float deltaTime) override { _avatarFlashingAnimation.Update(deltaTime); }

 protected:
  void Teleport(const Vec3& position);

  Handle<PhysicsBody> _rigidbody;

 private:
  void SetVisible(bool isVisible);
  void SetCollisionState(bool state);
  void SetAudioSource(const Handle<AudioSource>& source);

  bool _avatarVisible = false;
  Handle<CapsuleCollider> _collider;
  std::vector<Handle<MeshRenderer>> _allMeshRenderers;
  AvatarFlashingAnimation _avatarFlashingAnimation{*this};
};

// Walks, turns and jumps as it is told, and reports where it is and what it looks at.
class AvatarControllerLocalView final : public AvatarControllerView {
 public:
  void BinderInitialize(core::BinderRef<EAvatarLogicUnit> binder) override;
  void FixedStep(float deltaTime) override;
  void Update(float deltaTime) override;

 private:
  void SetYaw(float degrees);
  void Turn(const Vec2& aim);
  void LookAtPosition(const Vec3& point);
  void TryJump(float force);

  bool _fixedUpdateState = true;
  // Metres a second: x to the right, y forward.
  Vec2 _moveAxisDirection{0};
};

// Glides after the positions that its owner sends. The object's NetworkView turns it.
class AvatarControllerRemoteView final : public AvatarControllerView {
 public:
  void BinderInitialize(core::BinderRef<EAvatarLogicUnit> binder) override;
  void Wake() override;
  void FixedStep(float deltaTime) override;

 private:
  void SetPosition(const Vec3& position);

  Vec3 _position{0};
};

}  // namespace ringfall::game
