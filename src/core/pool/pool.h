#pragma once

#include <deque>

#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"

namespace ringfall::core {

// How an instance is parked: switched off, or left active far away.
enum class DespawnMode { Deactivate, Move };
enum class PoolType { Vessel, AudioSource, ParticleSystem };

// What a pool does with an instance's sound source or particle system.
struct ComponentHandlingType {
  bool playOnSpawn = false;
  bool stopOnDespawn = false;
};

// For a component on the top object of a pooled instance.
class IPoolListener {
 public:
  virtual ~IPoolListener() = default;

  virtual void OnSpawn() {}
  virtual void OnDespawn() {}
};

// Ready instances of one template, reused in the order in which they were parked.
class Pool {
 public:
  Pool(std::shared_ptr<kestrel::Template> from, int startSize, bool growth)
      : Template(std::move(from)), size(startSize), allowGrowth(growth) {}

  std::string poolName() const { return Template ? Template->Name() : "None"; }
  int spawnedCount() const { return static_cast<int>(_spawned.size()); }
  int leftCount() const { return static_cast<int>(_despawned.size()); }
  int totalCount() const { return spawnedCount() + leftCount(); }
  bool Empty() const { return _despawned.empty(); }
  PoolType Type() const { return _type; }
  bool IsSpawned(const SceneObject& object) const;

  // Creates `size` parked instances.
  void Initialize();
  // An instance at the top level, or null when none is left. Pop and Push only move it between the
  // lists; Spawn and Despawn also tell its listeners and apply the component handling.
  SceneObject* Pop();
  void Push(SceneObject& object);
  SceneObject* Spawn(const Vec3& position, const Quat& rotation);
  void Despawn(SceneObject& target);
  void DespawnAll();
  // Destroys the parked instances.
  void ClearAndDestroy();

  std::shared_ptr<kestrel::Template> Template;
  int size;
  bool allowGrowth;
  DespawnMode mode = DespawnMode::Deactivate;
  Vec3 despawnPos{-100};
  bool debugMessages = true;
  ComponentHandlingType audioSourceHandling;
  ComponentHandlingType particleSystemHandling;

 private:
  friend class PoolsManager;

  SceneObject* Take();
  SceneObject* Place(const Vec3& position, const Quat& rotation);
  void AddewObject();
  void CreateParked();
  void Park(SceneObject& object);
  SceneObject& Root();

  std::deque<Handle<SceneObject>> _despawned;
  std::vector<Handle<SceneObject>> _spawned;
  Handle<SceneObject> _root;
  PoolType _type = PoolType::Vessel;
};

}  // namespace ringfall::core
