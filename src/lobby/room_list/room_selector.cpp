/*
 * Keeps the room list in step with the network's rooms and takes the player into a chosen one.
 * Each refresh, timed or requested, drops closed rooms, returns stale rows to the pool, then fills
 * a row for each remaining room as far as the pool allows. Joining blocks the lobby state, which
 * also governs the join buttons, and the callback releases it. Rows reach the view through the
 * binder, so that must be set before the first refresh.
 */
#include "lobby/room_list/room_selector.h"

#include "core/audio/click.h"
#include "core/pool/pool_wrapper.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/log.h"
#include "lobby/match_start/map_info.h"
#include "lobby/match_start/room_entry.h"
#include "lobby/room_list/room_selector_view.h"

namespace ringfall::lobby {

using enum ERoomSelectorLogicUnit;

RoomSelectorController::RoomSelectorController(
    std::shared_ptr<core::IPoolWrapper> pool, std::shared_ptr<core::INavigation> navigation,
    std::shared_ptr<services::INetworkRoomsProvider> rooms, std::shared_ptr<RoomJoiner> joiner,
    std::shared_ptr<JoinedRoom> joinedRoom, std::shared_ptr<ILobbyStateController> stateController,
    std::shared_ptr<ILobbyWindowFsm> windowFsm, std::shared_ptr<IMapInfoDataProvider> maps,
    std::shared_ptr<core::IAudioController> audio)
    : _pool(std::move(pool)),
      _navigation(std::move(navigation)),
      _rooms(std::move(rooms)),
      _joiner(std::move(joiner)),
      _joinedRoom(std::move(joinedRoom)),
      _stateController(std::move(stateController)),
      _windowFsm(std::move(windowFsm)),
      _maps(std::move(maps)),
      _audio(std::move(audio)) {}

void RoomSelectorController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(UpdateButtonPressed, this, [this] {
    core::PlayClick(*_audio);
    UpdateRooms();
  });
  _binder->AddListenerObject(CreateButtonPressed, this,
                             [this] { Open(ELobbyWindowType::RoomCreatorWindow); });
  _binder->AddListenerObject(CloseButtonPressed, this,
                             [this] { Open(ELobbyWindowType::MainMenu); });
  _stateController->Subscribe({this, &RoomSelectorController::UpdateJoinButtons});
}

void RoomSelectorController::UpdateRooms() {
  auto rooms = _rooms->GetRooms();
  std::erase_if(rooms, [](const Room& room) { return room.RoomIsClosed; });
  // Stale rows go back first, so the pool has them again when new rooms ask for rows.
  RemoveRowsExcept(rooms);
  _binder->InvokeEvent(rooms.empty() ? NoRoomsFoundShow : NoRoomsFoundHide);
  for (Room& room : rooms) {
    // A room without a row is skipped. Nothing is stored for it, so the next refresh tries again.
    if (RoomRowView* row = RowOf(room.Id)) {
      room.MapName = MapNameOf(room);
      row->SetData(room, {this, &RoomSelectorController::JoinInRoom});
    }
  }
  // Rows that were just spawned have not yet been given the current state.
  UpdateJoinButtons();
}

void RoomSelectorController::JoinInRoom(const std::string& roomId) {
  core::PlayClick(*_audio);
  // Blocked before the request, so that the state is already set whenever the callback comes.
  _stateController->Advance(ELobbyState::Blocked);
  _joiner->JoinToRoom(roomId, {this, &RoomSelectorController::FinishJoin});
}

void RoomSelectorController::CustomUpdate(float deltaTime) {
  _timeToUpdate -= deltaTime;
  if (_timeToUpdate <= 0) {
    // The timer is set anew, not added to: at -0.1 it becomes 2, not 1.9.
    _timeToUpdate = TimerValue;
    UpdateRooms();
  }
}

// With rows A, B and C and rooms B and D, rows A and C are despawned and B stays. D gets its row
// later, in RowOf.
void RoomSelectorController::RemoveRowsExcept(const std::vector<Room>& rooms) {
  for (auto row = _roomRowViews.begin(); row != _roomRowViews.end();) {
    if (std::ranges::find(rooms, row->first, &Room::Id) == rooms.end()) {
      _pool->Despawn(row->second->Object());
      // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
      row = _roomRowViews.erase(row);
    } else {
      ++row;
    }
  }
}

RoomRowView* RoomSelectorController::RowOf(const std::string& roomId) {
  if (!_roomRowViews.contains(roomId)) {
    SceneObject* row = _pool->Spawn(kRowTemplate, {}, nullptr);
    if (row == nullptr) {
      return nullptr;
    }
    _roomRowViews[roomId] = row->Require<RoomRowView>();
    // Sent only for a new row, so a known row keeps its place in the list.
    _binder->InvokeEvent(AttachRoom, row);
  }
  return _roomRowViews[roomId].Get();
}

// The key is whatever the room's creator wrote.
std::string RoomSelectorController::MapNameOf(const Room& room) const {
  // Held in a local because the iterator below points into it. The name is returned as a copy, and
  // a key that matches no map gives an empty one.
  const auto maps = _maps->GetAllMapsInfo();
  const auto map = std::ranges::find(maps, room.MapKey, &MapInfoData::Key);
  return map == maps.end() ? std::string() : map->Name;
}

void RoomSelectorController::FinishJoin(bool isInRoom) {
  if (isInRoom) {
    _navigation->LoadSceneAsync(SceneOfJoinedRoom());
  }
  // Runs after success and failure alike, or the lobby would stay blocked.
  _stateController->Advance(ELobbyState::Normal);
}

// The match's set-up knows the way out of a room without a valid mode.
core::ESceneType RoomSelectorController::SceneOfJoinedRoom() const {
  // An Error from either call leads to the Game scene, so FinishJoin still loads a scene and goes
  // on to reset the state.
  try {
    return SceneOf(_joinedRoom->GetGameMode());
  } catch (const Error& error) {
    Log::Warning("Warning. The joined room has no mode: {}", error.what());
    return core::ESceneType::Game;
  }
}

void RoomSelectorController::Open(ELobbyWindowType window) {
  core::PlayClick(*_audio);
  _windowFsm->Advance(window);
}

void RoomSelectorController::UpdateJoinButtons() {
  for (const auto& [roomId, row] : _roomRowViews) {
    row->JoinButtonSetState(_stateController->GetState() == ELobbyState::Normal);
  }
}

}  // namespace ringfall::lobby
