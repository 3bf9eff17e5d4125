/*
 * Keeps the scene's pools in one list and finds the right one for a request: a spawn goes to the
 * first pool with the wanted template or template name, a despawn to the pool that has the object
 * in use. Pools can be added before the manager wakes, and Wake then fills them; a pool added
 * later is filled at once.
 */
#include "core/pool/pools_manager.h"

#include "kestrel/io/resources.h"

namespace ringfall::core {

PoolsManager& PoolsManager::Instance() {
  PoolsManager* manager = FindInstance();
  return manager ? *manager : SceneObject::Create("Pool manager").Add<PoolsManager>();
}

Pool& PoolsManager::AddPool(std::string_view templatePath, int size, bool allowGrowth) {
  return AddPool(Resources::Require<Template>(templatePath), size, allowGrowth);
}

Pool& PoolsManager::AddPool(std::shared_ptr<Template> from, int size, bool allowGrowth) {
  PoolsManager& manager = Instance();
  // The pool sits behind a unique_ptr, so the returned reference stays good when the vector grows.
  Pool& pool = *manager._pools.emplace_back(std::make_unique<Pool>(from, size, allowGrowth));
  if (manager._isFilled) {
    pool.Initialize();
  }
  return pool;
}

void PoolsManager::RemovePool(std::string_view name) {
  const Pool* pool = Instance().Item(name);
  // An unknown name gives null, which equals no entry, so nothing is erased.
  std::erase_if(Instance()._pools, [&](const auto& each) { return each.get() == pool; });
}

SceneObject* PoolsManager::Spawn(std::string_view name, const Vec3& position,
                                 const Quat& rotation) {
  Pool* pool = Instance().Item(name);
  return pool ? pool->Place(position, rotation) : nullptr;
}

SceneObject* PoolsManager::Spawn(const Template& from, const Vec3& position, const Quat& rotation) {
  for (const auto& pool : Instance()._pools) {
    if (pool->Template.get() == &from) {
      return pool->Place(position, rotation);
    }
  }
  return nullptr;
}

void PoolsManager::Despawn(SceneObject& target) {
  target.SetParent(nullptr);
  for (const auto& pool : Instance()._pools) {
    if (pool->IsSpawned(target)) {
      pool->Despawn(target);
      return;
    }
  }
}

void PoolsManager::DespawnAll() {
  for (const auto& pool : Instance()._pools) {
    pool->DespawnAll();
  }
}

Pool* PoolsManager::Item(std::string_view name) const {
  const auto found =
      std::ranges::find_if(_pools, [&](const auto& pool) { return pool->poolName() == name; });
  return found == _pools.end() ? nullptr : found->get();
}

std::vector<std::shared_ptr<Template>> PoolsManager::Templates() const {
  std::vector<std::shared_ptr<Template>> templates;
  for (const auto& pool : _pools) {
    templates.push_back(pool->Template);
  }
  return templates;
}

void PoolsManager::Wake() {
  _isFilled = true;
  // AddPool has already filled a pool that is added during this loop, since _isFilled is set
  // first. The count taken beforehand keeps it from being filled twice, and an index stays valid
  // when the vector grows.
  for (std::size_t i = 0, count = _pools.size(); i < count; ++i) {
    _pools[i]->Initialize();
  }
}

}  // namespace ringfall::core
