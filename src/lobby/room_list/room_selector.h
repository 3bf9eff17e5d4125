/*
 * Declares the controller of the room list, its interface and the events shared with its view.
 * Refreshes come from Initialization, from the timer in CustomUpdate or from a direct call, and
 * all of them run through UpdateRooms. A press on a row's join button leads to JoinInRoom, whose
 * result comes back to FinishJoin. The map of rows by room id is the state that these paths share.
 */
#pragma once

#include "core/lbv/binder.h"
#include "core/navigation/scene_navigation.h"
#include "kestrel/support/container.h"
#include "lobby/lobby_windows/lobby_state.h"
#include "lobby/lobby_windows/lobby_window_type.h"
#include "services/network/rooms/room_data_provider.h"
#include "services/network/rooms/room_joiner.h"
#include "services/network/rooms/rooms_provider.h"

namespace ringfall::core {
class IAudioController;
class IPoolWrapper;
}  // namespace ringfall::core

namespace ringfall::lobby {

class IMapInfoDataProvider;
// Only declared here, because the view's header includes this one.
class RoomRowView;

// AttachRoom carries the new row's scene object; the others carry nothing. After each refresh one
// of the two NoRoomsFound events is sent, according to whether open rooms are left.
KESTREL_ENUM(ERoomSelectorLogicUnit, AttachRoom, CloseButtonPressed, CreateButtonPressed,
             UpdateButtonPressed, NoRoomsFoundShow, NoRoomsFoundHide, ShowWindow, CloseWindow);

// The list of open rooms. It keeps itself up to date whether or not it is shown.
class IRoomSelectorController : public core::ILogic<ERoomSelectorLogicUnit>,
                                public core::IUpdatable,
                                public core::IWindow {
 public:
  // Fills the list at once; otherwise the first refresh would come only after a full TimerValue.
  // The binder must be set by then.
  virtual void Initialization() = 0;
  // A room keeps its row for as long as it is listed; new rooms go to the end.
  virtual void UpdateRooms() = 0;
  // Loads the room's scene. After a failure the list simply stays.
  virtual void JoinInRoom(const std::string& roomId) = 0;
};

class RoomSelectorController final : public IRoomSelectorController, public Listener {
 public:
  // Seconds between refreshes.
  static constexpr float TimerValue = 2;
  static constexpr const char* kRowTemplate = "RoomRow";

  using RoomJoiner = services::INetworkRoomJoiner<EGameMode>;
  using JoinedRoom = services::INetworkRoomDataProvider<EGameMode>;
  using Inject = Needs<core::IPoolWrapper, core::INavigation, services::INetworkRoomsProvider,
                       RoomJoiner, JoinedRoom, ILobbyStateController, ILobbyWindowFsm,
                       IMapInfoDataProvider, core::IAudioController>;
  RoomSelectorController(std::shared_ptr<core::IPoolWrapper> pool,
                         std::shared_ptr<core::INavigation> navigation,
                         std::shared_ptr<services::INetworkRoomsProvider> rooms,
                         std::shared_ptr<RoomJoiner> joiner, std::shared_ptr<JoinedRoom> joinedRoom,
                         std::shared_ptr<ILobbyStateController> stateController,
                         std::shared_ptr<ILobbyWindowFsm> windowFsm,
                         std::shared_ptr<IMapInfoDataProvider> maps,
                         std::shared_ptr<core::IAudioController> audio);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialization() override { UpdateRooms(); }
  void UpdateRooms() override;
  void JoinInRoom(const std::string& roomId) override;
  void CustomUpdate(float deltaTime) override;
  void Show() override { _binder->InvokeEvent(LogicUnit::ShowWindow); }
  void Close() override { _binder->InvokeEvent(LogicUnit::CloseWindow); }

 private:
  using Room = services::INetworkRoomInfo;

  // Compares by room id and returns the other rows to the pool.
  void RemoveRowsExcept(const std::vector<Room>& rooms);
  // Null when the pool has run out.
  RoomRowView* RowOf(const std::string& roomId);
  // Empty when no known map has the room's key.
  std::string MapNameOf(const Room& room) const;
  // Loads the scene only after a successful join, but returns the lobby state to Normal in both
  // cases.
  void FinishJoin(bool isInRoom);
  // Falls back to the Game scene when the mode cannot be read.
  core::ESceneType SceneOfJoinedRoom() const;
  void Open(ELobbyWindowType window);
  // Needed after a refresh as well as after a change of state, since new rows start without the
  // current state.
  void UpdateJoinButtons();

  std::shared_ptr<core::IPoolWrapper> _pool;
  std::shared_ptr<core::INavigation> _navigation;
  std::shared_ptr<services::INetworkRoomsProvider> _rooms;
  std::shared_ptr<RoomJoiner> _joiner;
  std::shared_ptr<JoinedRoom> _joinedRoom;
  std::shared_ptr<ILobbyStateController> _stateController;
  std::shared_ptr<ILobbyWindowFsm> _windowFsm;
  std::shared_ptr<IMapInfoDataProvider> _maps;
  std::shared_ptr<core::IAudioController> _audio;
  // Keyed by room id. An entry lives from a successful spawn until its row is despawned, so no row
  // here is back in the pool.
  std::map<std::string, Handle<RoomRowView>> _roomRowViews;
  // Seconds left until the next refresh.
  float _timeToUpdate = TimerValue;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::lobby
