#pragma once

#include "kestrel/navigation/nav_mesh.h"
#include "kestrel/scene/component.h"
#include "kestrel/support/math.h"

namespace kestrel {

class Navigation;
class PhysicsBody;

// Walks its object over the scene's navigation mesh, round the other agents, with its feet on the
// ground. It takes over from the object's body once that stands: in mid-air it waits, and from
// ground that is off the mesh it makes straight for it. Moving the object teleports the agent.
// Switching it off forgets the destination and the stop.
class NavAgent final : public Component {
 public:
  explicit NavAgent(float speed = 4) : _speed(speed) {}

  // One that is off the mesh or out of reach leads to the nearest point that can be reached.
  // Giving one every frame is cheap.
  void SetDestination(const Vec3& destination);
  // A stopped agent keeps its destination.
  bool IsStopped() const { return _isStopped; }
  void SetStopped(bool isStopped) { _isStopped = isStopped; }

  // Level, and exactly zero at rest.
  const Vec3& Velocity() const { return _velocity; }
  bool IsOnMesh() const { return _route != nullptr; }

  // Metres a second.
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  // Whether it turns the object the way it walks; it does at first.
  void SetUpdatesRotation(bool updatesRotation) { _updatesRotation = updatesRotation; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  // False while it is not on the mesh.
  bool KeepOn(const std::shared_ptr<const NavMesh>& mesh);
  void Board(const std::shared_ptr<const NavMesh>& mesh);
  void Leave();

  void Advance(Navigation& navigation, float deltaTime);
  void Plan(Navigation& navigation, float deltaTime);
  Vec3 WantedVelocity(const Navigation& navigation, float deltaTime);
  void PlaceObject(float deltaTime);

  float _speed;
  bool _updatesRotation = true;
  bool _isStopped = false;
  std::optional<Vec3> _destination;
  bool _needsPlan = false;
  float _secondsUntilPlan = 0;

  std::unique_ptr<NavRoute> _route;
  Handle<PhysicsBody> _body;
  Vec3 _velocity;
  Vec3 _offMesh;  // What is left of the way onto the mesh.
  Vec3 _placedAt;
  float _feetDepth = 0;
  bool _isSettled = false;
};

}  // namespace kestrel
