#include "game/bots/avatar/bot_avatar_view.h"

#include "kestrel/audio/audio_source.h"
#include "kestrel/navigation/nav_agent.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

namespace {

using Unit = EBotAvatarControllerLogicUnit;

// Lengths are in metres.
constexpr float kGlideEndDistance = 0.1f;
// A copy keeps its feet on ground that is no further above or below them than this.
constexpr float kFootReach = 0.6f;
// A glide's goal that is higher or lower than this is not on the same floor or slope.
constexpr float kOtherFloor = 1.5f;
constexpr float kJumpReach = 0.5f;
// Seconds. A moving goal stops this long after it was set, should no news of its bot follow.
constexpr float kMaxGoalMotion = 1;

}  // namespace

void BotAvatarControllerView::Wake() {
  Object().SetLocalRotation(kNoRotation);
  _rigidbody = Object().Require<PhysicsBody>();
  _collider = Object().Require<CapsuleCollider>();
  _navMeshAgent = Object().Require<NavAgent>();
  _navMeshAgent->SetEnabled(false);
  _navMeshAgent->SetUpdatesRotation(false);
  for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(true)) {
    if (renderer->IsSkinned()) {
      _visibleVessel.emplace_back(renderer);
    }
  }
}

void BotAvatarControllerView::BinderInitialize(core::BinderRef<Unit> binder) {
  using Self = BotAvatarControllerView;
  _binder = binder;
  _binder->AddListenerVector3(Unit::SetPosition, this, &Self::SetPosition);
  _binder->AddListenerVector3(Unit::SetRotation, this,
                              [this](Vec3 angles) { _rigidbody->SetRotation(Euler(angles)); });
  _binder->AddListenerVector3(Unit::SetVelocity, _rigidbody, &PhysicsBody::SetVelocity);
  _binder->AddListenerObject(Unit::SetVisible, this, &Self::SetVisible);
  _binder->AddListenerObject(Unit::SetFlashing, this,
                             [this](float seconds) { _avatarFlashingAnimation.Play(seconds); });
  _binder->AddListenerObject(Unit::SetCollisionState, this, &Self::SetCollisionState);
  _binder->AddListenerObject(Unit::SetNavMeshAgentState, this, &Self::SetNavMeshAgentState);
  _binder->AddListenerVector3(Unit::SetMoveTargetPosition, this, &Self::SetMoveTargetPosition);
  _binder->AddListenerObject(Unit::SetInterpolatePosition, this, [this](const BotGlide& glide) {
    _glide = glide;
    _glideTime = 0;
  });
  _binder->AddListenerObject(Unit::SetMoveState, this, &Self::SetMoveState);
  _binder->AddListenerObject(Unit::SetAudioSource, this, &Self::SetAudioSource);
  _binder->AddListenerObject(Unit::TryJump, this, &Self::TryJump);
  _binder->AddListenerObject(Unit::Destroy, this, &Self::Leave);
}

void BotAvatarControllerView::Update(float deltaTime) {
  const Vec3 prevPosition = Object().Position();
  if (_glide.Position) {
    Glide(deltaTime);
  }
  if (_binder && deltaTime > 0) {
    _pace = _navMeshAgent->IsRunning() ? _navMeshAgent->Velocity()
                                       : (Object().Position() - prevPosition) / deltaTime;
    Report(_pace);
  }
  _avatarFlashingAnimation.Update(deltaTime);
}

// The agent moves the bot after the frame's updates: told again once it has, the bot's model, and
// the report that the master sends of it in the next frame, hold where the bot stands as that frame
// starts, as its hit zones do where that frame's shots are judged.
void BotAvatarControllerView::LateUpdate(float) {
  if (_binder) {
    Report(_navMeshAgent->IsRunning() ? _navMeshAgent->Velocity() : _pace);
  }
}

void BotAvatarControllerView::SetVisibleVesselState(bool isShow) {
  for (const Handle<MeshRenderer>& renderer : _visibleVessel) {
    renderer->SetEnabled(isShow);
  }
}

void BotAvatarControllerView::SetPosition(const Vec3& position) {
  Object().SetPosition(position);
  _rigidbody->SetPosition(position);
}

void BotAvatarControllerView::SetVisible(bool isVisible) {
  _avatarVisible = isVisible;
  SetVisibleVesselState(isVisible);
  if (!isVisible) {
    _avatarFlashingAnimation.Stop();
  }
}

void BotAvatarControllerView::SetCollisionState(bool state) {
  _collider->SetEnabled(state);
  _rigidbody->SetGravity(state);
  _rigidbody->SetKinematic(!state);
}

// Only a local bot hears this, and a glide left from its time as a copy would fight the agent.
void BotAvatarControllerView::SetNavMeshAgentState(bool state) {
  _navMeshAgent->SetEnabled(state);
  _glide = {};
}

void BotAvatarControllerView::SetMoveTargetPosition(const Vec3& position) {
  if (_navMeshAgent->IsEnabled()) {
    _targetPosition = position;
    _navMeshAgent->SetDestination(position);
  }
}

void BotAvatarControllerView::SetMoveState(bool isMoving) {
  if (_navMeshAgent->IsEnabled()) {
    _navMeshAgent->SetStopped(!isMoving);
  }
}

void BotAvatarControllerView::SetAudioSource(const Handle<AudioSource>& source) {
  source->Object().SetParent(&Object());
  source->Object().SetLocalPosition({});
}

void BotAvatarControllerView::TryJump(float force) {
  const Vec3 position = Object().Position();
  if (Physics::GroundBelow(position + kUp * kJumpReach, 2 * kJumpReach)) {
    _rigidbody->SetVelocity({});
    _rigidbody->AddImpulse((Object().Up() + Normalized(_targetPosition - position)) * force);
  }
}

// The object lasts until the frame ends, and must report nothing more to its disposed bot.
void BotAvatarControllerView::Leave() {
  SetEnabled(false);
  Object().Destroy();
}

// The goal lies ahead of a walking bot at that bot's own height, so on a slope the straight way to
// it leads through the ground or the air.
// A moving goal carries the copy along, which makes up the rest of the way at the glide's speed.
void BotAvatarControllerView::Glide(float deltaTime) {
  const float motion = std::clamp(kMaxGoalMotion - _glideTime, 0.f, deltaTime);
  _glideTime += deltaTime;
  const Vec3 carried = _glide.Velocity * motion;
  *_glide.Position += carried;
  const Vec3 from = Object().Position();
  Vec3 goal = *_glide.Position;
  const bool isWalking = _rigidbody->IsGrounded() && std::abs(goal.y - from.y) < kOtherFloor;
  if (isWalking) {
    goal.y = from.y;
  }
  Vec3 position = MoveTowards(from + carried, goal, deltaTime * _glide.Speed);
  if (Distance(position, goal) <= kGlideEndDistance && carried == Vec3(0)) {
    _glide = {};
  }
  if (isWalking) {
    position.y =
        Physics::GroundBelow(position + kUp * kFootReach, 2 * kFootReach).value_or(position.y);
  }
  Object().SetPosition(position);
}

Vec3 BotAvatarControllerView::CopyVelocity() const {
  return _glide.Position && _glideTime < kMaxGoalMotion ? _glide.Velocity : Vec3(0);
}

void BotAvatarControllerView::Report(const Vec3& velocity) {
  _binder->InvokeEvent(Unit::SetVelocityFromView, velocity);
  _binder->InvokeEvent(Unit::SetMoveDirectionFromView, Object().ToLocalDirection(velocity));
  _binder->InvokeEvent(Unit::SetPositionFromView, Object().Position());
  _binder->InvokeEvent(Unit::SetRotationFromView, Object().EulerAngles());
}

}  // namespace ringfall::game
