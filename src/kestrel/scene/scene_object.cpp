/*
 * Keeps the tree of scene objects, their active state and their poses. Scenes owns the objects,
 * while parents, child lists and the list of roots hold plain pointers that have to change
 * together. Only local poses are stored as truth: a setter for the world pose converts to local
 * values, and the cached world pose is marked stale and computed again when it is next read.
 * Changes of parent or active state update the tree first and then call the components below, from
 * a list collected beforehand.
 */
#include "kestrel/scene/scene_object.h"

#include "kestrel/scene/scenes.h"
#include "kestrel/support/error.h"
#include "kestrel/support/log.h"

namespace kestrel {
namespace {

// An axis scaled to nothing has no inverse; it maps to 0.
Vec3 Unscale(const Vec3& value, const Vec3& scale) {
  const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
  Scenes& scenes = Scenes::Current();
  auto& object = scenes.Own(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  scenes._roots.push_back(&object);
  return object;
}

SceneObject& SceneObject::AddChild(std::string name) {
  auto& child =
      Scenes::Current().Own(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  // The active flag is simply copied, as the child has no components yet that would need to hear
  // of it.
  child._parent = this;
  child._layer = _layer;
  child._isActiveInHierarchy = _isActiveInHierarchy;
  _children.push_back(&child);
  return child;
}

void SceneObject::Destroy() {
  // Only queues a handle. The object stays linked, active and usable until
  // Scenes::FinishDestruction, and asking twice does no harm because the handle turns false once
  // the object is freed.
  Scenes::Current()._doomedObjects.emplace_back(this);
}

std::string SceneObject::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayerWithDescendants(int layer) {
  _layer = layer;
  for (SceneObject* child : _children) {
    child->SetLayerWithDescendants(layer);
  }
}

void SceneObject::SetActive(bool isActive) {
  _isActiveSelf = isActive;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // Nothing to do when the effective state stays the same, for example when a child is switched
  // off under a parent that is already inactive.
  if (_isActiveInHierarchy == (_isActiveSelf && (!_parent || _parent->_isActiveInHierarchy))) {
    return;
  }
  // Flags first, so that every callback sees the whole subtree in its new state.
  PropagateActive();
  // Subtrees that are switched off themselves are left out, since they were inactive before and
  // still are. This object's own components are always in the list, even when it has just been
  // switched off.
  for (Component* component : ComponentsInChildren(false)) {
    if (!component->Object()._isActiveInHierarchy) {
      component->StopAllRoutines();
    }
    component->RefreshRunning();
  }
}

void SceneObject::PropagateActive() {
  _isActiveInHierarchy = _isActiveSelf && (!_parent || _parent->_isActiveInHierarchy);
  for (SceneObject* child : _children) {
    child->PropagateActive();
  }
}

SceneObject& SceneObject::Root() {
  return _parent ? _parent->Root() : *this;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : Scenes::Current()._roots;
}

void SceneObject::SetParent(SceneObject* parent, EKeep keep) {
  if (parent == _parent) {
    return;
  }
  if (parent != nullptr && parent->IsUnder(*this)) {
    throw Error("Error. {} cannot be put under itself.", Path());
  }
  // Must be copied before the links change, because afterwards World() would be computed from the
  // new parent.
  const WorldPose before = World();
  // Siblings() depends on _parent, so this call gives the old list and the one after the
  // assignment gives the new list.
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  MarkMoved();
  if (keep == EKeep::WorldPose) {
    // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
    _localScale = parent ? Unscale(before.Scale, parent->Scale()) : before.Scale;
    SetPose(Vec3(before.Matrix[3]), before.Rotation);
  }
  // Components hear of the move while the active flags are still those from the old parent;
  // RefreshActive then brings them up to date.
  NotifyHierarchyChanged();
  RefreshActive();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The range is taken after the removal: with three siblings, index 5 is clamped to 2, which is
  // the last place. Moving A in A, B, C to index 1 gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  NotifyHierarchyChanged();
}

void SceneObject::NotifyHierarchyChanged() {
  for (Component* component : ComponentsInChildren(true)) {
    if (component->_isAwake && !component->_isRetired) {
      Guarded([&] { component->OnHierarchyChanged(); });
    }
  }
}

SceneObject* SceneObject::Find(std::string_view name) const {
  for (SceneObject* child : _children) {
    if (SceneObject* found = child->_name == name ? child : child->Find(name)) {
      return found;
    }
  }
  return nullptr;
}

SceneObject& SceneObject::Child(std::string_view name) const {
  SceneObject* found = Find(name);
  if (found == nullptr) {
    ThrowLacks(name);
  }
  return *found;
}

void SceneObject::ThrowLacks(std::string_view what) const {
  throw Error("Error. {} has no {}.", Path(), what);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  added._hooks = hooks;
  // Outside an assembly this wakes the component before Attach returns, so its object and hooks
  // must be set by now.
  Scenes::Current().Admit(added);
  return added;
}

std::vector<Component*> SceneObject::ComponentsInChildren(bool includeInactive) const {
  std::vector<Component*> all;
  CollectComponents(includeInactive, all);
  return all;
}

void SceneObject::CollectComponents(bool includeInactive, std::vector<Component*>& all) const {
  for (const auto& component : _components) {
    all.push_back(component.get());
  }
  for (const SceneObject* child : _children) {
    // Only descendants are tested. The object on which the walk starts is included whatever its
    // state, so callers that care must check it themselves.
    if (includeInactive || child->_isActiveSelf) {
      child->CollectComponents(includeInactive, all);
    }
  }
}

void SceneObject::SetLocalPosition(const Vec3& position) {
  _localPosition = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  _localRotation = glm::normalize(rotation);
  MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  _localScale = scale;
  MarkMoved();
}

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation) {
  _localPosition = position;
  SetLocalRotation(rotation);
}

void SceneObject::SetPosition(const Vec3& position) {
  SetLocalPosition(_parent ? _parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  // World rotation is parent * local, so the parent's part is undone from the left. For unit
  // quaternions the conjugate is the inverse.
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
  if (!NearlyEqual(point, Position())) {
    SetRotation(LookRotation(point - Position(), up));
  }
}

void SceneObject::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // The offset from the point is turned and added back: an object at (3, 0, 0) turned by 180
  // degrees about the y axis through (1, 0, 0) lands on (-1, 0, 0).
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 SceneObject::ToLocalPoint(const Vec3& world) const {
  const Vec3 inParent = _parent ? _parent->ToLocalPoint(world) : world;
  // Undoes the local pose in reverse order. With no parent or rotation, position x = 1 and scale x
  // = 2, world x = 5 gives (5 - 1) / 2 = 2.
  return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::ComputeWorld() const {
  _world.Matrix = Compose(_localPosition, _localRotation, _localScale);
  _world.Rotation = _localRotation;
  _world.Scale = _localScale;
  if (_parent != nullptr) {
    const WorldPose& parent = _parent->World();
    _world.Matrix = parent.Matrix * _world.Matrix;
    _world.Rotation = parent.Rotation * _localRotation;
    _world.Scale *= parent.Scale;
  }
  // Counts computations, not setter calls, so several moves between two reads raise it by one.
  ++_world.Version;
  _world.IsStale = false;
}

void SceneObject::MarkMoved() {
  // The descendants of a stale object are stale already.
  if (!std::exchange(_world.IsStale, true)) {
    for (SceneObject* child : _children) {
      child->MarkMoved();
    }
  }
}

}  // namespace kestrel
