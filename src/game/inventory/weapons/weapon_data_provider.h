#pragma once

#include "game/inventory/items/item_table.h"
#include "game/inventory/weapons/weapon_data.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class IWeaponDataProvider {
 public:
  virtual ~IWeaponDataProvider() = default;

  virtual void LoadData(std::string_view weaponJsonPath) = 0;
  // These two throw for a weapon that is not in the table.
  virtual WeaponDataPtr GetWeaponData(const std::string& weaponKey) const = 0;
  virtual WeaponDataPtr GetWeaponDataById(int id) const = 0;
  // For what a peer names: these two give null instead.
  virtual WeaponDataPtr FindWeaponData(const std::string& weaponKey) const = 0;
  virtual WeaponDataPtr FindWeaponDataById(int id) const = 0;
  // Only the enabled ones.
  virtual std::vector<WeaponDataPtr> GetAllWeaponDatas() const = 0;
  // An enabled weapon other than the fists.
  virtual std::string GetRandomWeaponKey() const = 0;
};

class WeaponDataProvider final : public IWeaponDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit WeaponDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider);

  void LoadData(std::string_view weaponJsonPath) override;
  WeaponDataPtr GetWeaponData(const std::string& weaponKey) const override;
  WeaponDataPtr GetWeaponDataById(int id) const override;
  WeaponDataPtr FindWeaponData(const std::string& weaponKey) const override;
  WeaponDataPtr FindWeaponDataById(int id) const override;
  std::vector<WeaponDataPtr> GetAllWeaponDatas() const override;
  std::string GetRandomWeaponKey() const override;

 private:
  ItemTable<WeaponData> _table;
};

}  // namespace ringfall::game
