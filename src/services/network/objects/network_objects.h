#pragma once

#include <map>

#include "services/network/objects/network_view.h"
#include "services/network/relay_client.h"

namespace kestrel {
class Template;
}

namespace ringfall::services {

// Keeps a scene object for every network object of the room, and hands each its samples and calls.
class NetworkObjects final : public Service<NetworkObjects> {
 public:
  NetworkObjects();

  // Throws outside a room, and for a template that the other clients would not accept.
  SceneObject& Create(const relay::ObjectBlueprint& blueprint);

  // Also for this client's own objects. With the creator and the room time of the creation, in
  // milliseconds.
  Event<NetworkView&, const relay::Player&, uint32_t> OnInstantiated;
  // The object goes at the end of the frame.
  Event<NetworkView&> OnDestroying;

 private:
  // A peer names the template, so only player characters are on offer. Null for any other name.
  static std::shared_ptr<Template> FindTemplate(std::string_view name);

  void Instantiate(const relay::notice::ObjectCreated& created, const relay::Player& owner);
  void Destroy(relay::ObjectId id, bool isLocal);
  Handle<NetworkView> ViewOf(relay::ObjectId id) const;

  std::map<relay::ObjectId, Handle<NetworkView>> _views;
};

}  // namespace ringfall::services
