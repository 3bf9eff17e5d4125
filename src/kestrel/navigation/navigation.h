#pragma once

#include <vector>

#include "kestrel/navigation/nav_mesh.h"
#include "kestrel/scene/component.h"
#include "kestrel/scene/service.h"
#include "kestrel/support/math.h"

namespace kestrel {

class NavAgent;

// Gives the scene its navigation mesh while it runs. The object's pose does not move the mesh.
class NavSurface final : public Component {
 public:
  explicit NavSurface(std::shared_ptr<const NavMesh> mesh) : _mesh(std::move(mesh)) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const NavMesh> _mesh;
};

// Moves the current engine's agents, once a frame after the updates.
class Navigation final : public Service<Navigation> {
 public:
  // Null in a scene that has no surface.
  static const std::shared_ptr<const NavMesh>& Surface() { return Current()._mesh; }

  void OnPhase(EFramePhase phase, float deltaTime) override;

 private:
  friend class NavAgent;
  friend class NavSurface;

  // Whether this frame has time left to plan another way.
  bool MayPlan() { return _plansLeft-- > 0; }
  // Points away from the agents that are nearer than `room`, the more strongly the nearer they are.
  Vec3 Crowding(const Vec3& position, float room) const;

  std::shared_ptr<const NavMesh> _mesh;
  std::vector<NavAgent*> _agents;
  std::vector<Vec3> _places;  // Sorted by x.
  int _plansLeft = 0;
};

}  // namespace kestrel
