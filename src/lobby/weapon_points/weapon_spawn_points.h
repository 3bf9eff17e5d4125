#pragma once

#include "core/lbv/view.h"
#include "core/spawning/spawn_point_info.h"

namespace ringfall::lobby {

// Asked by the logic without a payload, and answered by the view with the markers.
KESTREL_ENUM(ESpawnPointProviderWeaponObjectsLogicUnit, GetSpawnPoints);

// Where weapon models lie in the hub.
class ISpawnPointProviderWeaponObjects
    : public core::ILogic<ESpawnPointProviderWeaponObjectsLogicUnit> {
 public:
  // Copies the markers' poses as they are now.
  virtual void Initialize() = 0;
  virtual const std::vector<core::SpawnPointInfo>& GetAllSpawnPoints() const = 0;
};

class SpawnPointProviderWeaponObjectsController final : public ISpawnPointProviderWeaponObjects,
                                                        public Listener {
 public:
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override { _binder->InvokeEvent(LogicUnit::GetSpawnPoints); }
  const std::vector<core::SpawnPointInfo>& GetAllSpawnPoints() const override {
    return _spawnPointsInfo;
  }

 private:
  void SetSpawnPoints(const std::vector<SceneObject*>& markers);

  std::vector<core::SpawnPointInfo> _spawnPointsInfo;
  core::BinderRef<LogicUnit> _binder;
};

class SpawnPointProviderWeaponObjectsView final
    : public core::View<ESpawnPointProviderWeaponObjectsLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESpawnPointProviderWeaponObjectsLogicUnit> binder) override;

  // Every active object beneath it is a marker.
  Handle<SceneObject> SpawnPointsParent;
};

}  // namespace ringfall::lobby
