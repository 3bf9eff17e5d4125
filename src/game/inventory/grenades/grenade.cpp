/*
 * Serves grenade records from a keyed table and builds grenades from them. LoadData has to fill
 * the table before a key is looked up or drawn, and the factory goes through the provider for its
 * record.
 */
#include "game/inventory/grenades/grenade.h"

#include "kestrel/support/random.h"

namespace ringfall::game {

GrenadeDataProvider::GrenadeDataProvider(
    std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
    : _table(std::move(resourceProvider), "grenadeKey") {}

void GrenadeDataProvider::LoadData(std::string_view grenadeJsonPath) {
  _table.Load(grenadeJsonPath);
}

GrenadeDataPtr GrenadeDataProvider::GetGrenadeData(const std::string& grenadeKey) const {
  return _table.Get(grenadeKey);
}

std::vector<GrenadeDataPtr> GrenadeDataProvider::GetAllGrenadeData() const {
  return _table.All();
}

std::string GrenadeDataProvider::GetRandomGrenadeKey() const {
  return Random::Current().Pick(_table.All())->Name;
}

GrenadeFactory::GrenadeFactory(std::shared_ptr<IGrenadeDataProvider> provider)
    : _provider(std::move(provider)) {}

std::shared_ptr<IGrenade> GrenadeFactory::CreateGrenade(const std::string& key) const {
  // Each call makes a grenade of its own. An unknown key throws in the provider, before anything
  // is built.
  return std::make_shared<Grenade>(_provider->GetGrenadeData(key));
}

}  // namespace ringfall::game
