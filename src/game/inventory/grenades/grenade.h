/*
 * Describes grenades and the two services around them: a provider that looks records up by key,
 * and a factory that wraps a record in a new grenade. Records are held through pointers to const,
 * so a grenade can be given another record but cannot alter the one it has. Load the provider's
 * table before asking the factory for a grenade.
 */
#pragma once

#include "game/inventory/items/item_table.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

// From "Jsons/Grenade".
struct GrenadeData {
  int Id = 0;
  std::string Name;
  std::string Type;
  int Damage = 0;
  int Cooldown = 0;
  // A new field has to be named here too to take part in the JSON mapping.
  KESTREL_JSON(Id, Name, Type, Damage, Cooldown);
};
using GrenadeDataPtr = std::shared_ptr<const GrenadeData>;

// No inventory item: no mode hands grenades out.
class IGrenade {
 public:
  virtual ~IGrenade() = default;

  virtual const GrenadeDataPtr& GrenadeData() const = 0;
  virtual void SetGrenadeData(GrenadeDataPtr grenadeData) = 0;
};

class Grenade final : public IGrenade {
 public:
  explicit Grenade(GrenadeDataPtr grenadeData) : _grenadeData(std::move(grenadeData)) {}

  // Refers to the grenade's own pointer: it shows the new record after SetGrenadeData and ends
  // with the grenade. Copy it to keep a record for longer.
  const GrenadeDataPtr& GrenadeData() const override { return _grenadeData; }
  void SetGrenadeData(GrenadeDataPtr grenadeData) override {
    _grenadeData = std::move(grenadeData);
  }

 private:
  GrenadeDataPtr _grenadeData;
};

class IGrenadeDataProvider {
 public:
  virtual ~IGrenadeDataProvider() = default;

  virtual void LoadData(std::string_view grenadeJsonPath) = 0;
  // Throws for an unknown key.
  virtual GrenadeDataPtr GetGrenadeData(const std::string& grenadeKey) const = 0;
  virtual std::vector<GrenadeDataPtr> GetAllGrenadeData() const = 0;
  virtual std::string GetRandomGrenadeKey() const = 0;
};

class GrenadeDataProvider final : public IGrenadeDataProvider {
 public:
  using Inject = Needs<core::IKestrelResourceProvider>;
  // Inject names the same dependency as this parameter, so change the two together.
  explicit GrenadeDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider);

  void LoadData(std::string_view grenadeJsonPath) override;
  GrenadeDataPtr GetGrenadeData(const std::string& grenadeKey) const override;
  std::vector<GrenadeDataPtr> GetAllGrenadeData() const override;
  std::string GetRandomGrenadeKey() const override;

 private:
  ItemTable<GrenadeData> _table;
};

class IGrenadeFactory {
 public:
  virtual ~IGrenadeFactory() = default;

  virtual std::shared_ptr<IGrenade> CreateGrenade(const std::string& key) const = 0;
};

class GrenadeFactory final : public IGrenadeFactory {
 public:
  using Inject = Needs<IGrenadeDataProvider>;
  explicit GrenadeFactory(std::shared_ptr<IGrenadeDataProvider> provider);

  std::shared_ptr<IGrenade> CreateGrenade(const std::string& key) const override;

 private:
  std::shared_ptr<IGrenadeDataProvider> _provider;
};

}  // namespace ringfall::game
