#pragma once

#include <cstdint>
#include <string>

#include "kestrel/support/math.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::services {

class INetworkObjectCreator {
 public:
  virtual ~INetworkObjectCreator() = default;

  // Creates the object here at once, and on everybody who is or comes to be in the room; offline,
  // only here. The template must lie directly under "Characters/Players/". The service has a
  // single interest group, so `group` changes nothing.
  virtual SceneObject& Instantiate(const std::string& templateName, const Vec3& position,
                                   const Quat& rotation, uint8_t group) = 0;
};

class RelayObjectCreator final : public INetworkObjectCreator {
 public:
  SceneObject& Instantiate(const std::string& templateName, const Vec3& position,
                           const Quat& rotation, uint8_t group) override;
};

}  // namespace ringfall::services
