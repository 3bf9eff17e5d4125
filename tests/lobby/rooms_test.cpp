/*
 * Two games of one party meet here: the host opens rooms and the guest, which the constructor
 * leaves on the room list, has to show them, join them and drop them. A room is made either by
 * taps on the host's form or by OpenRoom, which goes straight to the network service.
 * RowsAfterRefresh then lets the guest run past one refresh and reads its rows from the current
 * scene.
 */
#include "core/pool/pool_wrapper.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/text.h"
#include "lobby/room_list/room_selector_view.h"
#include "services/network/rooms/room_creator.h"
#include "testing/lobby_test.h"
#include "testing/match_test.h"

namespace ringfall::lobby {
namespace {

// Half a second over the controller's period, so a wait of this length spans a refresh wherever in
// the period it starts.
constexpr float kRefreshSeconds = RoomSelectorController::TimerValue + 0.5f;

// The guest watches the room list.
class Rooms : public testing::Test {
 protected:
  Rooms() {
    _host.WaitScene("Lobby");
    _guest.WaitScene("Lobby");
    TapThrough(_guest, {"Buttons/Rooms"});
  }

  // As another program might, with anything in its properties.
  void OpenRoom(const std::string& name, const std::string& mapKey, EGameMode mode) {
    // The guest ran last in the constructor, so the host takes a step before its services are used
    // directly.
    _host.Step();
    const auto creator = _host.SceneContainer().Resolve<services::INetworkRoomCreator<EGameMode>>();
    creator->CreateJoinRoom(name, mapKey, 4, mode, 1000, 0, nullptr);
  }

  std::vector<RoomRowView*> RowsAfterRefresh() {
    _guest.Wait(kRefreshSeconds);
    return Scenes::Current()
        .Require<RoomSelectorControllerView>()
        .Content->GetAllInChildren<RoomRowView>();
  }

  drive::Party _party;
  drive::Driver _host{_party, LobbyOptions()};
  drive::Driver _guest{_party, LobbyOptions()};
};

TEST_F(Rooms, OneCreatesARoomThatTheOtherFindsAndJoins) {
  EXPECT_TRUE(_guest.IsVisible("NoRooms"));
  TapThrough(_host, {"Buttons/Rooms", "NewRoom", "NextMap", "Modes/Survival", "Modes/Deathmatch",
                     "RoomName"});
  _host.Type("Friday night");
  _host.Tap("Form/Create");
  WaitUntilPlaying(_host);

  const auto rows = RowsAfterRefresh();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->RoomNameText->GetText(), "Friday night");
  EXPECT_EQ(rows[0]->MapNameText->GetText(), "The Island");
  // The host is the one player inside, and the limit is read from the row itself, so the test does
  // not depend on the form's default size.
  EXPECT_EQ(rows[0]->PlayerCountText->GetText(), "1/" + rows[0]->MaxPlayersText->GetText());
  EXPECT_FALSE(_guest.IsVisible("NoRooms"));
  // Compares pointers: a room that is still there keeps its row through a second refresh.
  EXPECT_EQ(RowsAfterRefresh(), rows);

  _guest.Tap("Card/Join");
  WaitUntilPlaying(_guest);
  const Json room = _guest.State()["room"];
  EXPECT_EQ(room["name"].AsString(), _host.State()["room"]["name"].AsString());
  EXPECT_EQ(room["mode"].AsString(), "Deathmatch");
}

TEST_F(Rooms, TheLongestNameThatCanBeTypedIsAccepted) {
  TapThrough(_host, {"Buttons/Rooms", "NewRoom", "RoomName"});
  // Each of the 100 characters takes four bytes in UTF-8 and two units in UTF-16, so limits
  // counted in bytes, units or characters would cut the name at different places.
  _host.Type(EncodeUtf8(std::u32string(100, U'\U0001F600')));
  _host.Tap("Form/Create");
  _host.WaitScene("Game");
}

TEST_F(Rooms, JoiningATrainingRoomLoadsTheTrainingGround) {
  OpenRoom("Range", "Map01", EGameMode::Polygon);
  _guest.WaitVisible("Card/Join");
  _guest.Tap("Card/Join");
  _guest.WaitScene("Polygon");
}

TEST_F(Rooms, AStrangersRoomIsShownHarmlessly) {
  OpenRoom("<color=red>Free\ncoins</color>" + std::string(90, 'W'), "NoSuchMap",
           EGameMode::Survival);
  const auto rows = RowsAfterRefresh();
  ASSERT_EQ(rows.size(), 1u);
  const Text& name = *rows[0]->RoomNameText;
  // The line break has become a space and the tag is left as plain characters, because tags are
  // off for this text. Just the start is compared, since the long tail may be cut.
  EXPECT_TRUE(name.GetText().starts_with("<color=red>Free coins"));
  EXPECT_FALSE(name.Format.Tags);
  EXPECT_EQ(rows[0]->MapNameText->GetText(), "");
}

TEST_F(Rooms, ARoomBeyondThePoolsRowsWaitsForOneToComeBack) {
  _guest.Step();
  const auto pool = _guest.SceneContainer().Resolve<core::IPoolWrapper>();
  std::vector<SceneObject*> taken;
  // Spawn returns null once the pool has no row left, which ends the loop. The rows are taken
  // before the room opens, so none is free for it.
  while (SceneObject* row = pool->Spawn(RoomSelectorController::kRowTemplate, {}, nullptr)) {
    taken.push_back(row);
  }
  OpenRoom("Room", "Map01", EGameMode::Survival);
  EXPECT_TRUE(RowsAfterRefresh().empty());
  // The room is known although it has no row, so the list must not claim to be empty.
  EXPECT_FALSE(_guest.IsVisible("NoRooms"));

  pool->Despawn(*taken.back());
  EXPECT_EQ(RowsAfterRefresh().size(), 1u);
}

TEST_F(Rooms, AFailedJoinLeavesTheListUsableAndAGoneRoomLosesItsRow) {
  OpenRoom("Room", "Map01", EGameMode::Survival);
  ASSERT_EQ(RowsAfterRefresh().size(), 1u);
  _guest.SceneContainer().Resolve<IRoomSelectorController>()->JoinInRoom("no such room");
  // The button locks as soon as the join is asked for and has to unlock within a second of the
  // refusal.
  EXPECT_FALSE(_guest.IsPressable("Card/Join"));
  _guest.Wait(1);
  EXPECT_TRUE(_guest.IsPressable("Card/Join"));

  _host.Restart();
  _guest.WaitVisible("NoRooms", 30);
  EXPECT_TRUE(RowsAfterRefresh().empty());
}

}  // namespace
}  // namespace ringfall::lobby
