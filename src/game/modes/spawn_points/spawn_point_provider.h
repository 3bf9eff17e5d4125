#pragma once

#include "core/lbv/binder.h"
#include "game/characters/registry/characters_storage.h"
#include "game/modes/spawn_points/spawn_points.h"
#include "kestrel/support/container.h"
#include "kestrel/support/random.h"

namespace ringfall::game {

// Each travels both ways: as the provider's request, and as the view's answer with MarkedPoints.
KESTREL_ENUM(ESpawnPointProviderPlayerLogicUnit, GetSpawnPoints);
KESTREL_ENUM(ESpawnPointProviderLandingAreaLogicUnit, GetSpawnPoints);
KESTREL_ENUM(ESpawnPointProviderDropItemLogicUnit, GetSpawnPoints);
KESTREL_ENUM(ESpawnPointProviderBarrelsLogicUnit, GetSpawnPoints);

// The scene's places for one kind of thing. A free point lies away from the things of that kind
// that exist already; the provider does not remember what it has handed out.
class ISpawnPointProvider {
 public:
  virtual ~ISpawnPointProvider() = default;

  // Takes the points from the view, and shuffles them.
  virtual void Initialize() = 0;
  virtual core::SpawnPointInfo GetRandomSpawnPoint() const = 0;
  virtual core::SpawnPointInfo GetRandomFreeSpawnPoint(float minDistance) const = 0;
  // At least `count`, and more when more are free.
  virtual SpawnPoints GetRandomFreeSpawnPoints(int count, float minDistance) const = 0;
  virtual const SpawnPoints& GetAllSpawnPoints() const = 0;
};

class ISpawnPointProviderPlayer : public ISpawnPointProvider,
                                  public core::ILogic<ESpawnPointProviderPlayerLogicUnit> {};
class ISpawnPointProviderLandingArea
    : public ISpawnPointProvider,
      public core::ILogic<ESpawnPointProviderLandingAreaLogicUnit> {};
class ISpawnPointProviderDropItem : public ISpawnPointProvider,
                                    public core::ILogic<ESpawnPointProviderDropItemLogicUnit> {};
class ISpawnPointProviderBarrels : public ISpawnPointProvider,
                                   public core::ILogic<ESpawnPointProviderBarrelsLogicUnit> {};

// Keeps away from the things that `List`, a method of the injected `Registry`, returns.
template <class Interface, class Registry, auto List>
class SpawnPointProviderController final : public Interface, public Listener {
  using Unit = typename Interface::LogicUnit;

 public:
  using Inject = Needs<Registry>;
  explicit SpawnPointProviderController(std::shared_ptr<Registry> registry)
      : _registry(std::move(registry)) {}

  void BinderInitialize(core::BinderRef<Unit> binder) override {
    _binder = binder;
    _binder->AddListenerObject(Unit::GetSpawnPoints, this,
                               &SpawnPointProviderController::SetSpawnPoints);
  }

  void Initialize() override { _binder->InvokeEvent(Unit::GetSpawnPoints); }

  core::SpawnPointInfo GetRandomSpawnPoint() const override {
    return Random::Current().Pick(_spawnPointsInfo);
  }

  core::SpawnPointInfo GetRandomFreeSpawnPoint(float minDistance) const override {
    return Random::Current().Pick(GetRandomFreeSpawnPoints(1, minDistance));
  }

  SpawnPoints GetRandomFreeSpawnPoints(int count, float minDistance) const override {
    std::vector<Vec3> occupied;
    for (const auto& thing : (*_registry.*List)()) {
      occupied.push_back(thing->Position());
    }
    return ChooseFreePoints(_spawnPointsInfo, occupied, count, minDistance);
  }

  const SpawnPoints& GetAllSpawnPoints() const override { return _spawnPointsInfo; }

 private:
  void SetSpawnPoints(const MarkedPoints& objects) {
    _spawnPointsInfo = ToSpawnPoints(objects);
    Random::Current().Shuffle(_spawnPointsInfo);
  }

  std::shared_ptr<Registry> _registry;
  SpawnPoints _spawnPointsInfo;
  core::BinderRef<Unit> _binder;
};

using SpawnPointProviderPlayerController =
    SpawnPointProviderController<ISpawnPointProviderPlayer, ICharactersStorage,
                                 &ICharactersStorage::GetCharacters>;
using SpawnPointProviderLandingAreaController =
    SpawnPointProviderController<ISpawnPointProviderLandingArea, ICharactersStorage,
                                 &ICharactersStorage::GetCharacters>;

}  // namespace ringfall::game
