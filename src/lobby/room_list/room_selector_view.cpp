/*
 * Fills the pooled rows with room data and connects the list window to the binder. The controller
 * calls SetData again on each refresh, so a row must take new data over old without leaving
 * anything behind.
 */
#include "lobby/room_list/room_selector_view.h"

#include "core/ui/attach.h"
#include "services/plugins/localization/lexicon.h"

namespace ringfall::lobby {
namespace {

using enum ERoomSelectorLogicUnit;

// Turns control bytes such as line breaks and tabs into spaces, so "a", a line break and "b"
// become "a b". The byte is unsigned because a signed char would make the bytes of non-ASCII
// letters negative and blank them too.
std::string OneLine(std::string line) {
  std::ranges::replace_if(
      line, [](unsigned char byte) { return byte < ' '; }, ' ');
  return line;
}

}  // namespace

void RoomRowView::SetData(const services::INetworkRoomInfo& roomInfo,
                          Delegate<const std::string&> joinAction) {
  const std::string& mapName = roomInfo.MapName;
  RoomNameText->SetText(OneLine(roomInfo.RoomName));
  MapNameText->SetText(mapName.empty() ? mapName : services::Lexicon::Current().Translate(mapName));
  MaxPlayersText->SetText(std::to_string(roomInfo.MaxPlayers));
  PlayerCountText->SetText(fmt::format("{}/{}", roomInfo.CountPlayers, roomInfo.MaxPlayers));
  // Without this, each refresh would add one more action to the same click.
  JoinButton->OnClick.Clear();
  // The id is copied, because roomInfo belongs to the caller and may be gone by the time of the
  // click.
  JoinButton->OnClick.Add(this, [joinAction, roomId = roomInfo.Id] { joinAction(roomId); });
}

void RoomSelectorControllerView::BinderInitialize(core::BinderRef<ERoomSelectorLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(ShowWindow, CloseWindow);
  _binder->AddListenerObject(AttachRoom, this,
                             [this](SceneObject* row) { core::AttachToList(*row, *Content); });
  _binder->AddListenerObject(NoRoomsFoundShow, this, [this] { NoRoomsFoundText->SetActive(true); });
  _binder->AddListenerObject(NoRoomsFoundHide, this,
                             [this] { NoRoomsFoundText->SetActive(false); });
  CloseWindowButton->OnClick.Add(Sender(CloseButtonPressed));
  CreateButton->OnClick.Add(Sender(CreateButtonPressed));
}

}  // namespace ringfall::lobby
