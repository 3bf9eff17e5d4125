#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"
#include "lobby/room_list/room_selector.h"

namespace ringfall::lobby {

// One pooled row of the list.
class RoomRowView final : public Component {
 public:
  // Replaces all that an earlier call set. The action takes the room's id.
  void SetData(const services::INetworkRoomInfo& roomInfo, Delegate<const std::string&> joinAction);
  void JoinButtonSetState(bool state) { JoinButton->SetInteractable(state); }

  // Shows what a stranger wrote: it must read no tags, and be clipped.
  Handle<Text> RoomNameText;
  Handle<Text> MapNameText;
  Handle<Text> MaxPlayersText;
  Handle<Text> PlayerCountText;
  Handle<Button> JoinButton;
};

class RoomSelectorControllerView final : public core::FadingWindowView<ERoomSelectorLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ERoomSelectorLogicUnit> binder) override;

  Handle<SceneObject> Content;
  Handle<Button> CloseWindowButton;
  Handle<Button> CreateButton;
  Handle<SceneObject> NoRoomsFoundText;
};

}  // namespace ringfall::lobby
