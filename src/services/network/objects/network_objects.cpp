/*
 * Mirrors the room's network objects as scene objects, with a map from network id to view as the
 * shared state. A creation notice builds the object from its template, attaches the view and
 * stores it; samples and calls are then routed through that map, and those for an unknown id are
 * dropped. A destruction notice takes the entry out again.
 */
#include "services/network/objects/network_objects.h"

#include "kestrel/io/resources.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"
#include "kestrel/support/error.h"
#include "kestrel/support/log.h"

namespace ringfall::services {
namespace {

constexpr std::string_view kTemplateFolder = "Characters/Players/";

}  // namespace

NetworkObjects::NetworkObjects() {
  RelayClient& client = RelayClient::Current();
  client.OnObjectCreated.Add(this, &NetworkObjects::Instantiate);
  client.OnObjectDestroyed.Add(this, &NetworkObjects::Destroy);
  client.OnStream.Add(this, [this](const relay::notice::Stream& stream) {
    if (const Handle<NetworkView> view = ViewOf(stream.Object)) {
      view->ReceiveState(stream.State, ToSeconds(stream.Time));
    }
  });
  client.OnCall.Add(this, [this](const relay::notice::Call& call) {
    if (const Handle<NetworkView> view = ViewOf(call.Object)) {
      view->ReceiveCall(call.Method, call.Arguments, ToSeconds(call.Time));
    }
  });
}

SceneObject& NetworkObjects::Create(const relay::ObjectBlueprint& blueprint) {
  // Checked up front because Instantiate merely logs an unknown template and returns, which would
  // leave no view to look up below.
  if (!FindTemplate(blueprint.Template)) {
    throw Error("Error. No network object template: {}", blueprint.Template);
  }
  const std::optional<relay::ObjectId> id = Relay().CreateObject(blueprint);
  if (!id) {
    throw Error("Error. Cannot create network object {} in network state {}.", blueprint.Template,
                ToString(Relay().State()));
  }
  // Counts on the creation notice having been handled inside CreateObject, so that Instantiate has
  // already put the view in the map.
  return ViewOf(*id)->Object();
}

std::shared_ptr<Template> NetworkObjects::FindTemplate(std::string_view name) {
  // The last slash must be the one that ends the folder: "Characters/Players/A" passes,
  // "Characters/Players/B/A" does not and never reaches the resource loader.
  const bool isInFolder =
      name.starts_with(kTemplateFolder) && name.rfind('/') == kTemplateFolder.size() - 1;
  return isInFolder ? Resources::Load<Template>(name) : nullptr;
}

void NetworkObjects::Instantiate(const relay::notice::ObjectCreated& created,
                                 const relay::Player& owner) {
  const relay::ObjectBlueprint& blueprint = created.Blueprint;
  const std::shared_ptr<Template> recipe = FindTemplate(blueprint.Template);
  if (!recipe) {
    Log::Warning("Warning. Ignored an object of player {} with the template {:?}.", owner.Number,
                 blueprint.Template);
    return;
  }
  NetworkView& view =
      NetworkView::Of(recipe->Instantiate(blueprint.Position, glm::normalize(blueprint.Rotation)));
  // Attached and mapped before the event, so that a subscriber can already send calls through the
  // view.
  view.Attach(created.Object, owner.IsLocal);
  _views[created.Object] = view;
  OnInstantiated(view, owner, created.Time);
}

void NetworkObjects::Destroy(relay::ObjectId id, bool) {
  const Handle<NetworkView> view = ViewOf(id);
  _views.erase(id);
  if (view) {
    // Must come before the object is destroyed, or the view's OnDestroy would ask the relay to
    // destroy an object that it has just reported as gone.
    view->Detach();
    view->Object().Destroy();
    OnDestroying(*view);
  }
}

Handle<NetworkView> NetworkObjects::ViewOf(relay::ObjectId id) const {
  const auto found = _views.find(id);
  return found == _views.end() ? nullptr : found->second;
}

}  // namespace ringfall::services
