#pragma once

#include "core/pool/pool.h"
#include "core/pool/singleton.h"

namespace ringfall::core {

// The scene's pools, each known by its template's name.
class PoolsManager final : public Singleton<PoolsManager> {
 public:
  // The scene's manager; one is created when it has none.
  static PoolsManager& Instance();

  // For scene builders: a pool of this template, which grows unless told otherwise. The template is
  // the resource at `templatePath`.
  static Pool& AddPool(std::string_view templatePath, int size, bool allowGrowth = true);
  static Pool& AddPool(std::shared_ptr<Template> from, int size, bool allowGrowth = true);
  static void RemovePool(std::string_view name);

  // Null when there is no such pool, or nothing is left in it.
  static SceneObject* Spawn(std::string_view name, const Vec3& position, const Quat& rotation);
  static SceneObject* Spawn(const Template& from, const Vec3& position, const Quat& rotation);
  // An object that no pool has in use is only moved to the top level.
  static void Despawn(SceneObject& target);
  static void DespawnAll();

  Pool* Item(std::string_view name) const;
  std::vector<std::shared_ptr<Template>> Templates() const;

  bool debugMessages = true;
  bool spawnDespawnMessages = true;

 private:
  void Wake() override;

  std::vector<std::unique_ptr<Pool>> _pools;
  bool _isFilled = false;
};

}  // namespace ringfall::core
