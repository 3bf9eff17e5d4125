/*
 * Chooses between two ways to make an object: offline it instantiates the template directly,
 * without the relay, and otherwise it goes through NetworkObjects, which throws when the template
 * or the network state does not allow it.
 */
#include "services/network/objects/object_creator.h"

#include "kestrel/io/resources.h"
#include "kestrel/scene/template.h"
#include "services/network/objects/network_objects.h"

namespace ringfall::services {

SceneObject& RelayObjectCreator::Instantiate(const std::string& templateName, const Vec3& position,
                                             const Quat& rotation, uint8_t) {
  if (Relay().IsOffline()) {
    return Resources::Require<Template>(templateName)->Instantiate(position, rotation);
  }
  return NetworkObjects::Current().Create({templateName, position, rotation});
}

}  // namespace ringfall::services
