#pragma once

#include <string>
#include <vector>

#include "kestrel/scene/component.h"
#include "kestrel/scene/layers.h"
#include "kestrel/support/math.h"

namespace kestrel {

// What stays the same when an object gets another parent.
enum class EKeep { WorldPose, LocalPose };

// A named place in the scene with children and components. The scene owns it: a reference or
// pointer is good until the end of the frame, and what is kept longer is a Handle.
class SceneObject final : public Listener {
 public:
  // A new top-level object of the current scene.
  static SceneObject& Create(std::string name);
  // It starts on this object's layer, at this object's pose.
  SceneObject& AddChild(std::string name);
  // With its descendants, at the end of the frame.
  void Destroy();
  // A top-level object then survives scene loads.
  void MakePersistent() { _isPersistent = true; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the top level down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  void SetLayerWithDescendants(int layer);

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  // Null at the top level.
  SceneObject* Parent() const { return _parent; }
  SceneObject& Root();
  void SetParent(SceneObject* parent, EKeep keep = EKeep::WorldPose);
  // True for the object itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  // Copy the list before adding, moving or re-parenting children while walking it.
  const std::vector<SceneObject*>& Children() const { return _children; }
  int SiblingIndex() const;
  // An index past the end makes it the last.
  void SetSiblingIndex(int index);
  // The first descendant of this name, depth first, active or not. Find gives null where Child
  // throws.
  SceneObject* Find(std::string_view name) const;
  SceneObject& Child(std::string_view name) const;

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(component), Component::HooksOf<T>()));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The first component that is a T, which may be an interface. Get gives null where Require
  // throws.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (found == nullptr) {
      ThrowLacks(TypeName<T>());
    }
    return *found;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // On this object or the nearest ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  // On this object and its descendants, in hierarchy order.
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    for (Component* component : ComponentsInChildren(includeInactive)) {
      if (auto* found = dynamic_cast<T*>(component)) {
        all.push_back(found);
      }
    }
    return all;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    const auto all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  const Vec3& LocalPosition() const { return _localPosition; }
  const Quat& LocalRotation() const { return _localRotation; }
  const Vec3& LocalScale() const { return _localScale; }
  Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEulerAngles(const Vec3& angles) { SetLocalRotation(Euler(angles)); }
  void SetLocalPose(const Vec3& position, const Quat& rotation);

  // In the world.
  const Mat4& Matrix() const { return World().Matrix; }
  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const { return World().Rotation; }
  Vec3 Scale() const { return World().Scale; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEulerAngles(const Vec3& angles) { SetRotation(Euler(angles)); }
  void SetPose(const Vec3& position, const Quat& rotation);
  // Does nothing when the point is the object's own position.
  void LookAt(const Vec3& point, const Vec3& up = kUp);
  // About the object's own axes.
  void Rotate(const Vec3& angles) { SetLocalRotation(_localRotation * Euler(angles)); }
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

  Vec3 ToWorldPoint(const Vec3& local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  Vec3 ToLocalPoint(const Vec3& world) const;
  Vec3 ToWorldDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 ToLocalDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }
  // Differs from an earlier reading when the world pose may have changed since.
  std::uint32_t PoseVersion() const { return World().Version; }

 private:
  friend class Scenes;

  struct WorldPose {
    Mat4 Matrix;
    Quat Rotation;
    Vec3 Scale;
    std::uint32_t Version = 0;
    bool IsStale = true;
  };

  explicit SceneObject(std::string name) : _name(std::move(name)) {}

  const WorldPose& World() const {
    if (_world.IsStale) {
      ComputeWorld();
    }
    return _world;
  }
  void ComputeWorld() const;
  void MarkMoved();

  Component& Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
  std::vector<SceneObject*>& Siblings() const;
  std::vector<Component*> ComponentsInChildren(bool includeInactive) const;
  void CollectComponents(bool includeInactive, std::vector<Component*>& all) const;
  void RefreshActive();
  void PropagateActive();
  void NotifyHierarchyChanged();
  [[noreturn]] void ThrowLacks(std::string_view what) const;

  std::string _name;
  std::string _tag;
  int _layer = kDefaultLayer;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = true;
  bool _isPersistent = false;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable WorldPose _world;
};

}  // namespace kestrel
