/*
 * Holds the handles through which the menu lobby's code reaches the objects of its scene. The menu
 * and live-ops handles come in through base structs, so one storage can be passed to code that
 * knows just its own part.
 */
#pragma once

#include "infrastructures/liveops_views.h"
#include "infrastructures/menu_views.h"
#include "kestrel/scene/component.h"

namespace ringfall::lobby {
class LobbyWindowsView;
class MapSelectorControllerView;
class RoomCreatorControllerView;
class RoomSelectorControllerView;
class SelectModeView;
class SerachGameView;
}  // namespace ringfall::lobby
namespace ringfall::shop {
class LobbyAvatarInputView;
}

namespace ringfall::core {

class MessageBoxControllerView;

// The views and places of the `Lobby` scene.
struct LobbySoloBehaviourStorage final : Component, MenuViews, MenuLiveOpsViews {
  // The type is written with its namespace because the field has the same name.
  Handle<core::MessageBoxControllerView> MessageBoxControllerView;
  Handle<lobby::LobbyWindowsView> LobbyWindowsView;
  Handle<lobby::SelectModeView> SelectModeView;
  Handle<lobby::SerachGameView> SerachGameView;
  Handle<lobby::RoomSelectorControllerView> RoomSelectorControllerView;
  Handle<lobby::RoomCreatorControllerView> RoomCreatorControllerView;
  Handle<lobby::MapSelectorControllerView> MapSelectorControllerView;

  // The showcase.
  Handle<shop::LobbyAvatarInputView> LobbyAvatarInputView;
  // LobbyInfrastructure passes this to the showcase's Initialize as its parent.
  Handle<SceneObject> LobbyAvatarControllerParent;
};

}  // namespace ringfall::core
