/*
 * Publishes the enabled surface's mesh and drives the agents over it in two passes. The first
 * settles which agents are on the mesh and records where they stand; only then does the second
 * advance them, so `Crowding` measures against one snapshot.
 */
#include "kestrel/navigation/navigation.h"

#include "kestrel/navigation/nav_agent.h"

namespace kestrel {
namespace {

constexpr int kPlansPerFrame = 6;

}  // namespace

void NavSurface::OnEnable() {
  Navigation::Current()._mesh = _mesh;
}

void NavSurface::OnDisable() {
  // A surface enabled since may have put its own mesh there, which must stay.
  if (Navigation::Surface() == _mesh) {
    Navigation::Current()._mesh.reset();
  }
}

void Navigation::OnPhase(EFramePhase phase, float deltaTime) {
  if (phase != EFramePhase::Navigation || deltaTime <= 0) {
    return;
  }
  _places.clear();
  for (NavAgent* agent : _agents) {
    if (agent->KeepOn(_mesh)) {
      _places.push_back(agent->_route->Position());
    }
  }
  std::ranges::stable_sort(_places, {}, &Vec3::x);
  _plansLeft = kPlansPerFrame;
  for (NavAgent* agent : _agents) {
    if (agent->IsOnMesh()) {
      agent->Advance(*this, deltaTime);
    }
  }
}

Vec3 Navigation::Crowding(const Vec3& position, float room) const {
  Vec3 push;
  // The order by x lets the search stop at the strip's edge. With `room` 2, a neighbour 0.5 away
  // on the level adds a push of 0.75.
  for (auto other = std::ranges::lower_bound(_places, position.x - room, {}, &Vec3::x);
       other != _places.end() && other->x < position.x + room; ++other) {
    const Vec3 apart = position - *other;
    push += Normalized(Flat(apart)) * Clamp01(1 - Length(apart) / room);
  }
  return push;
}

}  // namespace kestrel
