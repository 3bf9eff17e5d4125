/*
 * Two players stand in one deathmatch, and the HUD is read from Ann's game while Bob's supplies a
 * real rival. Damage and kills are fed into Ann's character or its events rather than fought out,
 * which keeps the figures exact. PutRivalAt moves each player through that player's own game, then
 * gives the new places time to reach Ann. Scenes::Current() names no game, so the helpers touch
 * Ann's engine before they use it.
 */
#include "core/spawning/spawn_point_info.h"
#include "drive/thumbs.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/hit_collider.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_spawner.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/hud/damage_indicator/damage_indicator_view.h"
#include "game/hud/decals/decal_controller.h"
#include "game/hud/decals/decal_view.h"
#include "game/hud/kill_feed/game_events_info_view.h"
#include "game/hud/map/full_screen_map_view.h"
#include "game/hud/players_table/players_table_view.h"
#include "game/hud/radar/radar_view.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "kestrel/physics/collider.h"
#include "kestrel/physics/physics.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/ui/rect_transform.h"
#include "kestrel/ui/ui.h"
#include "testing/match_test.h"

namespace ringfall::game {
namespace {

using Texts = std::vector<std::string>;

// Two people who stand still, seen from the first one's device.
class BattleHud : public testing::Test {
 protected:
  BattleHud() {
    _ann.WaitScene("Game");
    // Bob is built only now, when Ann is already in the match, so that he joins hers; that is why
    // he is an optional and not a plain member.
    _bob.emplace(_party, DeathmatchOptions(300, 2));
    WaitUntilPlaying(*_bob);
    _ann.Wait(4);
    // In each game the list starts with that game's own player, which Put relies on as well; here
    // the second is Bob as Ann sees him.
    _self = Get<ICharactersStorage>()->GetPlayers().at(0).get();
    _rival = Get<ICharactersStorage>()->GetPlayers().at(1).get();
  }

  template <class Service>
  std::shared_ptr<Service> Get() {
    return _ann.SceneContainer().Resolve<Service>();
  }
  template <class View>
  View& Find() {
    // Bob's game may have run last; this turns back to Ann's before the scene is searched.
    _ann.Engine();
    return *Scenes::Current().FindFirst<View>(true);
  }

  // Both end up on the waiting area's flat airfield or in the air beside it, the first facing
  // north.
  void PutRivalAt(const Vec3& offset) {
    const Vec3 here =
        Scenes::Current().FindObject("LandingAreaPoints")->Children().at(0)->Position();
    Put(_ann, here);
    Put(*_bob, here + offset);
    // Bob was moved in his own game, so his new place still has to travel to Ann's.
    _ann.Wait(1.5f);
  }

  // The weapon data is the AK47's whatever the type of damage. The tests pass 777 as the id of an
  // attacker who is not in the match.
  void Hurt(int damage, int attackerId, EDamageType type = EDamageType::Weapon) {
    const auto weapon = Get<IWeaponDataProvider>()->GetWeaponData("AK47");
    _self->Model()->TakeDamage(damage, EHitType::Normal, type, weapon->WeaponType, weapon->Id,
                               attackerId);
  }

  Texts TextsUnder(std::string_view name) {
    _ann.Engine();
    Texts texts;
    for (const Text* text : Scenes::Current().FindObject(name)->GetAllInChildren<Text>()) {
      texts.push_back(text->GetText());
    }
    return texts;
  }

  drive::Party _party;
  drive::Driver _ann{_party, DeathmatchOptions(300, 2)};
  std::optional<drive::Driver> _bob;
  Handle<IPlayer> _self, _rival;

 private:
  static void Put(drive::Driver& driver, const Vec3& position) {
    Container& scene = driver.SceneContainer();
    const core::SpawnPointInfo point(position, kNoRotation, "");
    scene.Resolve<IPlayerSpawnerBehavior>()->SpawnPlayer(
        scene.Resolve<ICharactersStorage>()->GetPlayers().at(0), point, false);
  }
};

TEST_F(BattleHud, DamageFlashesByItsSizeAndPointsOnlyAtAnEnemy) {
  // Ann faces north and the rival stands south-west of her, at 225 degrees clockwise. With eight
  // sectors of 45 degrees each, that is sector 5.
  PutRivalAt({-4, 0, -4});
  const auto& view = Find<DamageIndicatorView>();
  const auto litSectors = [&] {
    std::vector<int> lit;
    for (int sector = 0; sector < 8; ++sector) {
      if (view.ImageDirection[sector]->Tint().a > 0) {
        lit.push_back(sector);
      }
    }
    return lit;
  };

  Hurt(4, _self->Id(), EDamageType::DeathArea);
  EXPECT_FLOAT_EQ(view.ImageHit->Tint().a, 0.06f);
  Hurt(25, 777);
  // Neither damage from the area, charged to the player's own id, nor a hit from an unknown
  // attacker has an enemy to point at.
  EXPECT_TRUE(litSectors().empty());
  Hurt(5, _rival->Id());
  EXPECT_FLOAT_EQ(view.ImageHit->Tint().a, 0.25f);
  EXPECT_EQ(litSectors(), std::vector{5});

  _ann.Wait(3);
  // The flash has faded after three seconds, but the direction mark is still lit: the two run on
  // separate times.
  EXPECT_EQ(view.ImageHit->Tint().a, 0);
  EXPECT_EQ(litSectors(), std::vector{5});
  // 4, 25 and 5 add up to 34, which leaves 66 of 100.
  EXPECT_EQ(TextsUnder("PlayerHp"), Texts{"66/100%"});
}

TEST_F(BattleHud, TheKillCameraFacesTheKillerAndTheScoresFollow) {
  PutRivalAt({0, 0, 8});
  Hurt(100, _rival->Id());
  _ann.Wait(1);
  EXPECT_EQ(TextsUnder("KillPanel"), Texts{ToUpper(_rival->Nickname()) + " KILLED YOU WITH AK47"});
  const SceneObject& camera = Camera::Main().Object();
  // The camera stands 5 m from the killer, measured on the ground so that its height does not
  // count.
  EXPECT_NEAR(Length(Flat(camera.Position() - _rival->Position())), 5, 0.1f);
  EXPECT_LT(Angle(camera.Forward(), Flat(_rival->Position() - camera.Position())), 2);

  // That makes 5.5 seconds since the kill, still dead; two seconds later the player has control
  // again, so the respawn falls between 5.5 and 7.5 seconds.
  _ann.Wait(4.5f);
  EXPECT_FALSE(_self->Model()->IsLive());
  _ann.Wait(2);
  EXPECT_TRUE(drive::Thumbs(_ann).HaveControl());
  EXPECT_FALSE(_ann.IsVisible("KillPanel"));
  EXPECT_EQ(TextsUnder("Scores"), (Texts{"KILLS: 0", "RANK: 2/2"}));

  _ann.PressKey(EKey::Tab);
  // After the headings each row gives a name, kills, deaths and assists. The rival's one kill puts
  // him first, so the player's own row is the second, index 1.
  EXPECT_EQ(TextsUnder("PlayersTableTabPage"),
            (Texts{"Number of players: 2", "KILLS", "DEATHS", "ASSISTS", _rival->Nickname(), "1",
                   "0", "0", _self->Nickname(), "0", "1", "0"}));
  EXPECT_EQ(
      Scenes::Current().FindAll<PlayersTableRowView>().at(1)->PlayerName.Background->GetColor(),
      PlayersTableController::kOwnRowColor);
  EXPECT_FALSE(_ann.IsPressable("BotManagerUiTab"));
  _ann.PressKey(EKey::Tab);
  EXPECT_FALSE(_ann.IsVisible("PlayersTable"));
}

TEST_F(BattleHud, TheKillCameraStaysOnTheKillersSideOfAWall) {
  PutRivalAt({0, 0, 8});
  _ann.Engine();
  const SceneObject& eyes =
      _rival->AvatarTransformPoints()->Point(ETransformPointKeys::CameraParent);
  const Vec3 ahead = Normalized(Flat(eyes.Forward()));
  // Its near face 1.2 m in front of the killer's eyes, where the camera would stand 5 m out.
  SceneObject& wall = SceneObject::Create("Wall");
  // The box is 1 m thick, so a centre 1.7 m ahead puts the near face at 1.7 - 0.5 = 1.2 m.
  wall.SetPose(eyes.Position() + ahead * 1.7f, LookRotation(ahead));
  wall.Add<BoxCollider>(Vec3(30, 12, 1));
  _ann.Step();

  Hurt(100, _rival->Id());
  _ann.Wait(0.5f);
  // Leaves out the players' layer, or the killer's own body would count as an obstacle between
  // eyes and camera.
  const LayerMask scenery = ~MaskOf({kPlayerLayer});
  // Checked frame by frame, because a camera that slips through the wall for a single frame would
  // be missed by one look at the end.
  for (int frame = 0; frame < 60; ++frame) {
    _ann.Step();
    const Vec3 camera = Camera::Main().Object().Position();
    ASSERT_FALSE(Physics::Linecast(eyes.Position(), camera, scenery)) << "behind the wall";
    // The camera keeps at least 0.3 m from the wall's face and, by the next check, as much from
    // the killer's eyes: between 0.3 and 0.9 m along the line of sight.
    ASSERT_LT(glm::dot(camera - eyes.Position(), ahead), 1.2f - 0.3f);
    ASSERT_GT(glm::dot(camera - eyes.Position(), ahead), 0.3f) << "not looking at the killer";
    ASSERT_TRUE(Physics::OverlapSphere(camera, 0.2f, scenery).empty()) << "inside scenery";
  }
  EXPECT_EQ(TextsUnder("KillPanel"), Texts{ToUpper(_rival->Nickname()) + " KILLED YOU WITH AK47"});
}

TEST_F(BattleHud, ThePlayerRespawnsWhenItsKillerHasLeftOrLeaves) {
  Hurt(100, 777);
  _ann.Wait(1);
  // There is no killer to show, so no panel opens, yet the player must still come back.
  EXPECT_FALSE(_ann.IsVisible("KillPanel"));
  WaitUntilPlaying(_ann);
  _ann.Wait(4);

  Hurt(100, _rival->Id());
  // Bob leaves while the kill camera is on him, so the camera loses its target before the respawn.
  _bob->Quit();
  _ann.Wait(1);
  EXPECT_FALSE(_self->Model()->IsLive());
  WaitUntilPlaying(_ann);
  EXPECT_LT(Distance(Camera::Main().Object().Position(), _self->Position()), 3);
  // The radar holds one point for each character but the player, so the point of the one who left
  // must be gone. The number is taken from the storage, not fixed.
  EXPECT_EQ(std::ssize(Find<RadarView>().RectWindow->Object().Children()),
            Get<ICharactersStorage>()->CharactersCount() - 1);
}

TEST_F(BattleHud, TheFeedKeepsTheFourLatestRowsAndSkipsWhatItCannotShow) {
  const auto players = Get<ICharactersStorage>()->GetCharacters();
  const auto& onKill = Get<ICharacterEvents>()->OnKill;
  // Rows live between three and four seconds, as the end of this test shows, so any from the start
  // of the match are gone after this.
  _ann.Wait(4);
  onKill(nullptr, players[1], {}, EHitType::Normal, EWeaponType::Pistol, EDamageType::Weapon);
  onKill(players[0], players[1], {}, EHitType::Normal, EWeaponType{42}, EDamageType::Weapon);
  // A kill without a killer and one with weapon type 42 add no row at all, not even a half-filled
  // one.
  EXPECT_TRUE(TextsUnder("KillFeed").empty());

  onKill(players[0], players[1], {}, EHitType::Normal, EWeaponType::Pistol, EDamageType::Weapon);
  EXPECT_EQ(TextsUnder("KillFeed"), (Texts{_self->Nickname(), _rival->Nickname()}));
  // The kill's row is still up when four more arrive, so five compete for four places. If its
  // timer went on for a row that took its place, a name would be missing at the check three
  // seconds later.
  _ann.Wait(2);
  for (const char* name : {"a", "b", "c", "d"}) {
    Get<IGameEventsInfoController>()->DrawEvent({EGameEvent::PlayerJoin, name});
  }
  _ann.Wait(3);
  EXPECT_EQ(TextsUnder("KillFeed"), (Texts{"a", "b", "c", "d"}));
  _ann.Wait(1);
  EXPECT_TRUE(TextsUnder("KillFeed").empty());
}

TEST_F(BattleHud, MarkersAndLabelsStandWhereTheRivalIs) {
  PutRivalAt({3, 0, 6});
  const auto& radar = Find<RadarView>();
  const auto& dot = *radar.RectWindow->Object().GetInChildren<MapPointView>();
  // The radar's window spans 150 m, so a rival 3 m east and 6 m north lies 0.02 of the width and
  // 0.04 of the height from the middle.
  EXPECT_LT(Distance(dot.RectTransform().AnchoredPosition(),
                     Vec2(3, 6) / 150.0f * radar.RectWindow->Size()),
            0.2f);

  EXPECT_TRUE(TextsUnder("NameLabels").empty());
  Get<IDecalController>()->SetVisible(true);
  _ann.Step();
  EXPECT_EQ(TextsUnder("NameLabels"), Texts{_rival->Nickname()});
  PutRivalAt({0, 0, -6});
  // The rival is now behind the camera, where a label has no place on the screen; the radar looks
  // all round and keeps its point.
  EXPECT_TRUE(TextsUnder("NameLabels").empty());

  EXPECT_TRUE(dot.IsActive());
  // Half of the 150 m span is 75, so at 76 m the rival is just off the radar.
  PutRivalAt({76, 0, 0});
  EXPECT_FALSE(dot.IsActive());

  // As in the training ground: far enough away, a label would shrink below nothing.
  Get<IDecalController>()->SetMaxDistanceForDraw(600);
  const auto& label = Find<DecalView>().Object().Require<RectTransform>();
  // Both distances are well inside the limit of 600, so what hides the label at 140 m is its size
  // and not the limit. Its width has to stay positive even while it is hidden.
  for (const auto& [away, isShown] : {std::pair(120.f, true), {140.f, false}}) {
    PutRivalAt({0, 0, away});
    EXPECT_EQ(TextsUnder("NameLabels").size(), isShown ? 1u : 0u) << away;
    EXPECT_GT(label.SizeDelta().x, 0) << away;
  }
}

TEST_F(BattleHud, TheMapZoomsRoundItsCentreAndCountsEachGestureOnce) {
  const auto& map = Find<FullScreenMapView>();
  // Pixels between the player's own marker and the middle of the screen.
  const auto offCentre = [&] {
    return Distance(map.PointSelf->RectTransform().ScreenPosition(), Ui::ScreenSize() / 2.0f);
  };
  _ann.Tap("OpenMap");
  EXPECT_FALSE(drive::Thumbs(_ann).HaveControl());
  _ann.Drag("ZoomSlider", {0, 300}, 0.5f);
  _ann.Tap("ZoomIn");
  _ann.Tap("ZoomOut");
  EXPECT_FLOAT_EQ(map.ImageMap->Object().LocalScale().x, 4.75f);
  // Scale() includes the parents' scale: the marker shrinks against the map, so at a zoom of 4.75
  // it still appears at its normal size.
  EXPECT_NEAR(map.PointSelf->Object().Scale().x, 1, 0.001f);
  EXPECT_LT(offCentre(), 1);

  _ann.Drag("FullScreenMap/Viewport", {200, 0}, 0.3f);
  // The map must stay where it was dragged; three seconds would show it sliding back to the player
  // by itself.
  _ann.Wait(3);
  EXPECT_GT(offCentre(), 100);
  _ann.Tap("FindMe");
  EXPECT_LT(offCentre(), 1);
  _ann.PressKey(EKey::M);
  EXPECT_TRUE(drive::Thumbs(_ann).HaveControl());

  // Leaving the match sends battle_finish, so the report is read after the quit. Zooming by the
  // slider counts neither as zooming in nor out; the two taps count once each.
  _ann.Quit();
  EXPECT_EQ(ReportedEvents(_ann, "battle_finish").at(0)["mini_map"].AsString(),
            R"({"use_count":1,"zoom_in_count":1,"zoom_out_count":1})");
}

}  // namespace
}  // namespace ringfall::game
