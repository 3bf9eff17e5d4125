/*
 * Declares the maker of barrels, which callers use through its interface. One method gives a fresh
 * barrel from the table, the other a barrel with known position and health. The implementation
 * keeps the services that a barrel needs and hands them to each one that it builds.
 */
#pragma once

#include "game/loot/barrels/barrel.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

class IBarrelsInfoDataProvider;
class IVesselParentStorage;

// Makes a barrel with its pooled object, and registers it.
class IBarrelsFactory {
 public:
  virtual ~IBarrelsFactory() = default;

  // Undamaged, at the origin.
  virtual std::shared_ptr<IBarrel> CreateBarrelStart() = 0;
  // `hp` replaces the table's health, while damage and radius stay standard. With 0 the barrel is
  // there but ignores bullets.
  virtual std::shared_ptr<IBarrel> CreateBarrel(const Vec3& position, int hp) = 0;
};

class BarrelsFactory final : public IBarrelsFactory {
 public:
  static constexpr char kTemplate[] = "Barrel";
  static constexpr char kParentName[] = "_BarrelsParent";

  using Inject =
      Needs<core::IPoolWrapper, IBarrelsStorage, IBarrelsInfoDataProvider, ICharactersStorage,
            core::IAudioController3D, services::INetworkEventSystem, IVesselParentStorage>;
  BarrelsFactory(std::shared_ptr<core::IPoolWrapper> pools,
                 std::shared_ptr<IBarrelsStorage> barrels,
                 std::shared_ptr<IBarrelsInfoDataProvider> table,
                 std::shared_ptr<ICharactersStorage> characters,
                 std::shared_ptr<core::IAudioController3D> audio,
                 std::shared_ptr<services::INetworkEventSystem> events,
                 std::shared_ptr<IVesselParentStorage> parents);

  std::shared_ptr<IBarrel> CreateBarrelStart() override;
  std::shared_ptr<IBarrel> CreateBarrel(const Vec3& position, int hp) override;

 private:
  // Spawns, binds and registers a barrel with this data; it stays at the origin until someone
  // places it.
  std::shared_ptr<IBarrel> Create(const BarrelsData& data);

  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  // Also given to the barrels, which take themselves out of it.
  std::shared_ptr<IBarrelsStorage> _barrelsStorage;
  std::shared_ptr<IBarrelsInfoDataProvider> _barrelsInfoDataProvider;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<core::IAudioController3D> _audioController;
  std::shared_ptr<services::INetworkEventSystem> _networkEventSystem;
  std::shared_ptr<IVesselParentStorage> _parents;
};

}  // namespace ringfall::game
