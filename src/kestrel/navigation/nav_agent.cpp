/*
 * Walks an object along a route on the navigation mesh, one time step after another. KeepOn boards
 * or leaves the mesh, and Advance may run only while there is a route, since it uses it unchecked.
 * Advance refreshes the plan, eases the velocity towards the wanted one, moves the route and then
 * places the object to match. The position last placed is remembered, so a move made by anything
 * else shows up as a difference and makes the agent board afresh.
 */
#include "kestrel/navigation/nav_agent.h"

#include "kestrel/navigation/navigation.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scene_object.h"

namespace kestrel {
namespace {

// Lengths are in metres.
constexpr float kArrivalDistance = 0.05f;
constexpr float kPersonalSpace = 2;
// The mesh only roughly follows the ground, which is sought this far above and below it.
constexpr float kHeightError = 0.6f;
constexpr float kAcceleration = 30;
constexpr float kClimbSpeed = 8;
constexpr float kSecondsBetweenPlans = 0.3f;
constexpr float kTurnDegreesPerSecond = 540;

std::optional<float> GroundNear(const Vec3& point) {
  return Physics::GroundBelow(point + kUp * kHeightError, 2 * kHeightError);
}

}  // namespace

void NavAgent::SetDestination(const Vec3& destination) {
  // A goal within 5 cm of the present one changes nothing, so repeating it does not ask for a new
  // plan.
  if (IsFinite(destination) &&
      (!_destination || Distance(*_destination, destination) > kArrivalDistance)) {
    _destination = destination;
    _needsPlan = true;
  }
}

void NavAgent::OnEnable() {
  Navigation::Current()._agents.push_back(this);
}

void NavAgent::OnDisable() {
  std::erase(Navigation::Current()._agents, this);
  Leave();
  _destination.reset();
  _isStopped = false;
}

bool NavAgent::KeepOn(const std::shared_ptr<const NavMesh>& mesh) {
  // The exact comparison works because `_placedAt` is read back from the object after it is set.
  if (_route && (&_route->Surface() != mesh.get() || Object().Position() != _placedAt)) {
    Leave();
  }
  if (!_route && mesh && IsFinite(Object().Position())) {
    Board(mesh);
  }
  return IsOnMesh();
}

void NavAgent::Board(const std::shared_ptr<const NavMesh>& mesh) {
  constexpr float kFarthestMesh = 64;
  _body = Object().Get<PhysicsBody>();
  _feetDepth = _body ? _body->FeetDepth() : 0;
  const Vec3 feet = Object().Position() - kUp * _feetDepth;
  std::optional<NavPoint> start = mesh->Nearest(feet, Vec3(kHeightError));
  // The wider search, with reaches of 4, 16 and 64, needs ground under the feet, so a falling
  // object stays with its body.
  if (!start && GroundNear(feet)) {
    for (float reach = 4; !start && reach <= kFarthestMesh; reach *= 4) {
      start = mesh->Nearest(feet, Vec3(reach));
    }
  }
  if (!start) {
    return;
  }
  _route = std::make_unique<NavRoute>(mesh, *start);
  // Route position plus this offset is where the feet are now, so boarding does not make the
  // object jump.
  _offMesh = feet - start->Position;
  _placedAt = Object().Position();
  _needsPlan = true;
  _secondsUntilPlan = 0;
  if (_body) {
    _body->SetSteered(true);
  }
}

// The destination is kept, so an agent that boards again resumes its way.
void NavAgent::Leave() {
  _route.reset();
  _velocity = {};
  if (_body) {
    _body->SetSteered(false);
  }
}

void NavAgent::Advance(Navigation& navigation, float deltaTime) {
  Plan(navigation, deltaTime);
  const bool isBoarding = _offMesh != Vec3();
  if (isBoarding) {
    // The floor of 1 lets an agent whose speed is zero still reach the mesh.
    _offMesh = MoveTowards(_offMesh, Vec3(), std::max(_speed, 1.f) * deltaTime);
  } else {
    _velocity =
        MoveTowards(_velocity, WantedVelocity(navigation, deltaTime), kAcceleration * deltaTime);
  }
  const bool isWalking = _velocity != Vec3();
  if (isWalking) {
    _route->MoveTo(_route->Position() + _velocity * deltaTime);
  }
  if (isBoarding || isWalking || !_isSettled) {
    PlaceObject(deltaTime);
  }
}

void NavAgent::Plan(Navigation& navigation, float deltaTime) {
  _secondsUntilPlan -= deltaTime;
  if (!_destination || _isStopped || _secondsUntilPlan > 0) {
    return;
  }
  if (!_needsPlan) {
    _route->Straighten();
  } else if (navigation.MayPlan()) {
    _route->HeadFor(*_destination);
    _needsPlan = false;
  } else {
    // The timer is left expired, so the agent asks again on its next step.
    return;
  }
  _secondsUntilPlan = kSecondsBetweenPlans;
}

Vec3 NavAgent::WantedVelocity(const Navigation& navigation, float deltaTime) {
  const Vec3 position = _route->Position();
  const float left = Distance(position, _route->End());
  const auto corner = _isStopped || left < kArrivalDistance ? std::nullopt : _route->NextCorner();
  if (!corner) {
    return {};
  }
  const Vec3 ahead = Normalized(Flat(*corner - position));
  // Others matter less near the goal, or two agents with the same one would circle it for ever.
  const Vec3 push =
      navigation.Crowding(position, kPersonalSpace) * Clamp01(left / kPersonalSpace - 1);
  // Two that meet head-on both keep to their right.
  const Vec3 sidestep = glm::cross(kUp, ahead) * Clamp01(-3 * glm::dot(push, ahead));
  // The root leaves room to brake: 0.3 m from the end it allows 3 m/s, which takes 0.15 m to stop.
  // The last term prevents a step past the end.
  const float speed = std::min({_speed, std::sqrt(kAcceleration * left), left / deltaTime});
  // A push capped at 0.8 cannot outweigh the unit vector ahead, and the sidestep is at right
  // angles to it, so the agent never turns back.
  return Normalized(ahead + ClampLength(push, 0.8f) + sidestep) * speed;
}

void NavAgent::PlaceObject(float deltaTime) {
  Vec3 position = _route->Position() + _offMesh;
  const float height = GroundNear(position).value_or(position.y) + _feetDepth;
  // Limiting the climb turns a step in the ground into a short glide; Advance keeps calling until
  // the height is reached.
  position.y = MoveTowards(_placedAt.y, height, kClimbSpeed * deltaTime);
  _isSettled = position.y == height;
  Object().SetPosition(position);
  _placedAt = Object().Position();
  if (_updatesRotation && _velocity != Vec3()) {
    Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(_velocity),
                                       kTurnDegreesPerSecond * deltaTime));
  }
}

}  // namespace kestrel
