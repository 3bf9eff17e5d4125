/*
 * Takes bullets from the pool of their calibre and remembers how fast each calibre flies.
 */
#pragma once

#include <map>

#include "game/inventory/bullets/bullet.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IPoolWrapper;
}

namespace ringfall::game {

class IVesselParentStorage;

class BulletFactory final : public IBulletFactory {
 public:
  // The scene's root creates this parent.
  static constexpr char kParentName[] = "_BulletsParent";

  using Inject = Needs<core::IPoolWrapper, IVesselParentStorage>;
  BulletFactory(std::shared_ptr<core::IPoolWrapper> poolWrapper,
                std::shared_ptr<IVesselParentStorage> parents);

  Handle<IBullet> CreateBullet(const std::string& bulletName) override;
  std::optional<float> Speed(const std::string& bulletName) override;

 private:
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<IVesselParentStorage> _parents;
  // Filled the first time a calibre's speed is found. A failed lookup is not stored, so the pool
  // is asked again next time.
  std::map<std::string, float, std::less<>> _speeds;
};

}  // namespace ringfall::game
