#pragma once

#include "game/loot/barrels/barrel.h"

namespace ringfall::game {

using Barrels = std::vector<std::shared_ptr<IBarrel>>;

// Holds the barrels of a match, the exploded ones too until their effect has ended.
class IBarrelsStorage : public virtual IDisposable {
 public:
  virtual int Count() const = 0;
  // Both throw for null. Doing either twice has no second effect.
  virtual void Add(std::shared_ptr<IBarrel> barrel) = 0;
  virtual void Remove(std::shared_ptr<IBarrel> barrel) = 0;
  // Null when there is none.
  virtual std::shared_ptr<IBarrel> GetBarrelByPosition(const Vec3& position) const = 0;
  // The live list, oldest first.
  virtual const Barrels& GetBarrels() const = 0;
  // Serves each subscription once.
  virtual void RaiseOnBarrelsCreated() = 0;

  Event<> OnBarrelsCreated;
  // A new barrel has no position yet.
  Event<IBarrel&> OnAddBarrel;
  Event<IBarrel&> OnRemoveBarrel;
};

class BarrelsStorage final : public IBarrelsStorage, public Listener {
 public:
  int Count() const override { return static_cast<int>(_barrels.size()); }
  void Add(std::shared_ptr<IBarrel> barrel) override;
  void Remove(std::shared_ptr<IBarrel> barrel) override;
  std::shared_ptr<IBarrel> GetBarrelByPosition(const Vec3& position) const override;
  const Barrels& GetBarrels() const override { return _barrels; }
  void RaiseOnBarrelsCreated() override { OnBarrelsCreated.RaiseOnce(); }
  void Dispose() override;

 private:
  Barrels _barrels;
};

}  // namespace ringfall::game
