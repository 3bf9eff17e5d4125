/*
 * Moves and shows a player's body in the physics world. The base view handles visibility,
 * blinking, collision and the footstep source. The local view turns input events into motion in
 * FixedStep and reports position, rotation and look point from Update, while the remote one takes
 * positions from outside and reports what its body does. Wake must run before events arrive, since
 * the handlers use the body and collider that it finds.
 */
#include "game/characters/movement/avatar_controller_view.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {
namespace {

using Unit = EAvatarLogicUnit;

// The middle of the screen, 100 m ahead.
const Vec3 kLookViewportPoint{0.5f, 0.5f, 100};
// Metres. A copy leaps this far or further, and glides any shorter way.
constexpr float kTeleportDistance = 5;
// The share of the way left that a copy glides in a second.
constexpr float kGlideSpeed = 10;

}  // namespace

void AvatarControllerView::Wake() {
  Object().SetLocalRotation(kNoRotation);
  _rigidbody = Object().Require<PhysicsBody>();
  _collider = Object().Require<CapsuleCollider>();
  for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(true)) {
    if (renderer->IsSkinned()) {
      _allMeshRenderers.emplace_back(renderer);
    }
  }
}

void AvatarControllerView::BinderInitialize(core::BinderRef<Unit> binder) {
  using Self = AvatarControllerView;
  _binder = binder;
  _binder->AddListenerObject(Unit::SetCollisionState, this, &Self::SetCollisionState);
  _binder->AddListenerObject(Unit::SetVisible, this, &Self::SetVisible);
  _binder->AddListenerObject(Unit::SetAudioSource, this, &Self::SetAudioSource);
  _binder->AddListenerObject(Unit::SetFlashing, this,
                             [this](float seconds) { _avatarFlashingAnimation.Play(seconds); });
}

void AvatarControllerView::SetVisibleVesselState(bool isShow) {
  for (const Handle<MeshRenderer>& renderer : _allMeshRenderers) {
    renderer->SetEnabled(isShow);
  }
}

void AvatarControllerView::Teleport(const Vec3& position) {
  Object().SetPosition(position);
  // Object and body are set together, so whoever reads either one finds the new place.
  _rigidbody->SetPosition(position);
}

void AvatarControllerView::SetVisible(bool isVisible) {
  // Set first, because ending the blink restores the meshes to this value. Showing a body leaves a
  // running blink going.
  _avatarVisible = isVisible;
  SetVisibleVesselState(isVisible);
  if (!isVisible) {
    _avatarFlashingAnimation.Stop();
  }
}

void AvatarControllerView::SetCollisionState(bool state) {
  _collider->SetEnabled(state);
  // Gravity goes off with the collider, or the body would fall through the ground.
  _rigidbody->SetGravity(state);
}

void AvatarControllerView::SetAudioSource(const Handle<AudioSource>& source) {
  source->Object().SetParent(&Object());
  source->Object().SetLocalPosition({});
}

void AvatarControllerLocalView::BinderInitialize(core::BinderRef<Unit> binder) {
  using Self = AvatarControllerLocalView;
  // The base call stores _binder, which the lines below use.
  AvatarControllerView::BinderInitialize(binder);
  _binder->AddListenerVector2(Unit::SetMoveAxisDirection, this,
                              [this](Vec2 velocity) { _moveAxisDirection = velocity; });
  _binder->AddListenerVector2(Unit::SetAimDirection, this, &Self::Turn);
  _binder->AddListenerVector3(Unit::SetPosition, this, &Self::Teleport);
  _binder->AddListenerVector3(Unit::SetRotation, this, [this](Vec3 angles) { SetYaw(angles.y); });
  _binder->AddListenerVector3(Unit::LookAtPosition, this, &Self::LookAtPosition);
  _binder->AddListenerObject(Unit::TryJump, this, &Self::TryJump);
  _binder->AddListenerObject(Unit::SetMoveUpdateState, this,
                             [this](bool state) { _fixedUpdateState = state; });
}

void AvatarControllerLocalView::FixedStep(float deltaTime) {
  // When this is off the body neither walks nor reports a velocity, but Turn and TryJump still
  // work.
  if (_fixedUpdateState) {
    const Vec3 velocity =
        Object().Right() * _moveAxisDirection.x + Object().Forward() * _moveAxisDirection.y;
    // The axis is in the body's own directions: (0, 5) with a step of 0.02 s moves it 0.1 m
    // forward.
    _rigidbody->MovePosition(_rigidbody->Position() + velocity * deltaTime);
    _binder->InvokeEvent(Unit::SetVelocity, velocity);
  }
}

void AvatarControllerLocalView::Update(float deltaTime) {
  _binder->InvokeEvent(Unit::SetPositionFromView, _rigidbody->Position());
  _binder->InvokeEvent(Unit::SetRotation, Object().EulerAngles());
  if (const Camera* camera = Camera::FindMain()) {
    // A figure that faces the camera, as in the shop, does not look over its shoulder.
    const Vec3 ahead = Object().Position() + Object().Forward() * kLookViewportPoint.z;
    // The dot product is negative when the two directions oppose: a camera straight behind the
    // figure gives a positive value, one that the figure looks into a negative one.
    const bool facesCamera = glm::dot(Object().Forward(), Flat(camera->Object().Forward())) < 0;
    _binder->InvokeEvent(Unit::SetLookPoint,
                         facesCamera ? ahead : camera->ViewportToWorld(kLookViewportPoint));
  }
  // Keeps the blink running, which this override would otherwise stop.
  AvatarControllerView::Update(deltaTime);
}

void AvatarControllerLocalView::SetYaw(float degrees) {
  // Only the yaw is kept, so the body stays upright.
  Object().SetRotation(Euler(0, degrees, 0));
}

void AvatarControllerLocalView::Turn(const Vec2& aim) {
  // aim.x turns the body sideways; aim.y is not used here.
  _rigidbody->MoveRotation(_rigidbody->Rotation() * AngleAxis(aim.x, kUp));
}

void AvatarControllerLocalView::LookAtPosition(const Vec3& point) {
  // The height difference is dropped, so a higher or lower point does not tilt the body.
  Object().SetRotation(LookRotation(Flat(point - Object().Position())));
}

// The body knows what it stands on, also on an edge, where a ray from its middle would miss. Until
// the next step it still stands after a jump, but is rising.
void AvatarControllerLocalView::TryJump(float force) {
  const bool canJump = _rigidbody->IsGrounded() && _rigidbody->Velocity().y <= 0;
  if (canJump) {
    _rigidbody->AddImpulse(Object().Up() * force);
  }
  // Answers a refusal too, so that the controller drops its waiting callback.
  _binder->InvokeEvent(Unit::Jumped, canJump);
}

void AvatarControllerRemoteView::Wake() {
  AvatarControllerView::Wake();
  // Starts the target where the body is; from the default 0 the first steps would draw it to the
  // origin.
  _position = Object().Position();
}

void AvatarControllerRemoteView::BinderInitialize(core::BinderRef<Unit> binder) {
  AvatarControllerView::BinderInitialize(binder);
  _binder->AddListenerVector3(Unit::SetPosition, this, &AvatarControllerRemoteView::SetPosition);
}

void AvatarControllerRemoteView::FixedStep(float deltaTime) {
  _rigidbody->SetPosition(Lerp(_rigidbody->Position(), _position, deltaTime * kGlideSpeed));
  _binder->InvokeEvent(Unit::SetPositionFromView, _rigidbody->Position());
  // A controller that is not local does not store this velocity, but takes the report as its cue
  // to check the footsteps.
  _binder->InvokeEvent(Unit::SetVelocity, _rigidbody->Velocity());
}

void AvatarControllerRemoteView::SetPosition(const Vec3& position) {
  if (Distance(position, _position) >= kTeleportDistance) {
    Teleport(position);
  }
  _position = position;
  _rigidbody->SetPosition(position);
}

}  // namespace ringfall::game
