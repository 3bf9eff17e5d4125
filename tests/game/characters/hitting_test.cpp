/*
 * Checks what reaches Ann's avatar from the world around it: bullets, the death area, backpacks,
 * ground and walls. Bullets, colliders and tagged scene objects are set up near her, time is
 * stepped so that physics can report the contacts, and then her hit points or the events of her
 * hitting controller are read. The fixture counts OnHit from its constructor on, so _hits runs
 * through a whole test and also shows hits that took no hit points.
 */
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/hitting/hit_collider.h"
#include "game/inventory/bullets/bullet.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/backpacks/drop_item_view.h"
#include "kestrel/physics/collider.h"
#include "services/network/network_client.h"
#include "testing/player_test.h"
#include "testing/test_terrain.h"

namespace ringfall::game {
namespace {

constexpr int kEnemy = 77;

// Loses an item with every take.
struct CountingBackpack final : IDropItem {
  using Item = std::shared_ptr<IInventoryItemData>;

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { Binder = binder; }
  int Count() const override { return Items; }
  void Take(ICharacter&, Item) override { --Items; }
  void Destroy() override { OnItemDestroy(); }

  EDropItemType ItemType() const override { return {}; }
  Vec3 Position() const override { return {}; }
  const std::string& Value() const override { return Text; }
  void SetPosition(const Vec3&) override {}
  void Build(Handle<IDropItemMediator>, Handle<IDropItemSyncManager>) override {}
  std::vector<Item> GetItems() const override { return {}; }
  void AddInnerItem(Item) override {}
  void RemoveInnerItem(Item) override {}
  void DestroyWithoutSync() override {}
  void Dispose() override {}

  core::BinderRef<LogicUnit> Binder;
  int Items = 0;
  std::string Text;
};

std::shared_ptr<IDropItem> DropBackpack(const Vec3& position, int items) {
  SceneObject& object = SceneObject::Create("Backpack");
  object.SetTag(kDropItemTag);
  object.SetPosition(position);
  object.Add<SphereCollider>(2).SetTrigger();
  const auto backpack = std::make_shared<CountingBackpack>();
  backpack->Items = items;
  // Bind comes first, as it gives the backpack the Binder through which the event below hands the
  // item to its view.
  core::BinderExtension::Bind(backpack, object.Add<DropItemView>());
  backpack->Binder->InvokeEvent(EDropItemLogicUnit::SetDropItemToView,
                                std::shared_ptr<IDropItem>(backpack));
  return backpack;
}

class HittingTest : public PlayerTest {
 protected:
  HittingTest() {
    Hitting().OnHit.Add(this, [this] { ++_hits; });
  }

  IAvatarHittingController& Hitting() { return *_ann.Me().AvatarHittingController(); }

  // Fires a bullet of 33 at Ann from the front, and gives the hit points that it took.
  int Shoot(float height, int ownerId = kEnemy) {
    // The result is the difference over the whole 0.4 s, so any other damage in that time would
    // count too. The bullet starts at z = 6 and flies towards -z, so Ann has to stand near the
    // origin.
    const int before = Model().Hp();
    const auto rifle = _ann.Get<IWeaponDataProvider>()->GetWeaponData("AK47");
    const auto bullet = _ann.Get<IBulletFactory>()->CreateBullet("7.62mm");
    bullet->InitializationLogic(ownerId, 33, rifle);
    bullet->InitializationView({0, height, 6}, -kForward, services::NetworkClient::ServerTime());
    _ann.StepSeconds(0.4f);
    return before - Model().Hp();
  }

  int _hits = 0;
};

TEST_F(HittingTest, EachZoneScalesABulletsDamage) {
  std::vector<EHitType> types;
  Model().OnTakeDamage.Add(
      this, [&](EHitType type, EDamageType, EWeaponType, int, int) { types.push_back(type); });
  // Head, body and legs: 33 * 2 = 66, 33, and 33 * 0.7 = 23.1, which gives 23. Hit points are
  // refilled each time, as the three together, 122, would kill her. A leg shot is still reported
  // as Normal.
  for (const auto& [height, damage] : {std::pair(1.65f, 66), {1.2f, 33}, {0.5f, 23}}) {
    Model().SetHp(100);
    EXPECT_EQ(Shoot(height), damage) << height;
  }
  EXPECT_EQ(types, std::vector({EHitType::Headshot, EHitType::Normal, EHitType::Normal}));
}

TEST_F(HittingTest, OwnBulletsAndTheDeadAreIgnoredAndTheProtectedOnlyNotice) {
  EXPECT_EQ(Shoot(1.2f, _ann.Me().Id()), 0);
  _ann.Me().Die();
  Shoot(1.2f);
  EXPECT_EQ(_hits, 0);

  _ann.Spawn({}, 0, true);
  EXPECT_EQ(Shoot(1.2f), 0);
  // Lets the protection of the spawn run out, so that the next zero is owed to SetActiveTakeDamage
  // alone.
  _ann.StepSeconds(3);
  Hitting().SetActiveTakeDamage(false);
  EXPECT_EQ(Shoot(1.2f), 0);
  Hitting().SetActiveTakeDamage(true);
  EXPECT_EQ(Shoot(1.2f), 33);
  // The protected hit, the one with damage switched off and the one that hurt; her own bullet and
  // the shot at her dead body add none.
  EXPECT_EQ(_hits, 3);
}

TEST_F(HittingTest, OutsideTheZoneHitPointsDrainByOneAFrameAtMost) {
  SceneObject& zone = SceneObject::Create("Zone");
  zone.SetTag(kDeathAreaTag);
  zone.Add<CylinderCollider>(10, 50).SetTrigger();
  Hitting().SetDeathAreaDamage(4);
  _ann.StepSeconds(1);
  EXPECT_EQ(Model().Hp(), 100);

  _ann.Spawn({20, 0, 0});
  _ann.StepSeconds(2.1f);
  // 2.1 s at 4 a second make 8.4, of which 8 whole points are gone.
  EXPECT_EQ(Model().Hp(), 92);
  Hitting().SetDeathAreaDamage(400);
  _ann.StepSeconds(1);
  // At 400 a second she would be dead at once, but the limit of one point a frame takes just 30 in
  // this second: 92 - 30 = 62.
  EXPECT_EQ(Model().Hp(), 62);
}

TEST_F(HittingTest, TheVictimIsNoneOfItsOwnAssists) {
  // Starts with an id that nobody has, so the test fails if OnDie does not come.
  std::vector<int> assists{-1};
  Model().OnDie.Add(
      this, [&](auto, auto, auto, int, int, const std::vector<int>& ids) { assists = ids; });
  // The zone, which hurts in the victim's own name, moves away from her.
  SceneObject& zone = SceneObject::Create("Zone");
  zone.SetTag(kDeathAreaTag);
  zone.Add<CylinderCollider>(10, 50).SetTrigger();
  _ann.StepSeconds(0.2f);
  Hitting().SetDeathAreaDamage(30);
  zone.SetPosition({100, 0, 0});
  _ann.StepSeconds(0.2f);
  // Stops the drain, so that the damage below comes from known attackers alone; the check after it
  // makes sure that the zone did hurt her.
  Hitting().SetDeathAreaDamage(0);
  ASSERT_LT(Model().Hp(), 100);
  // A barrel that she shot herself.
  Model().TakeDamage(10, EHitType::Normal, EDamageType::Barrel, EWeaponType::None, -1,
                     _ann.Me().Id());
  Shoot(1.2f);
  // Attacker 2 deals the last blow and is not listed as an assist either, which leaves the enemy
  // whose bullet took 33.
  Model().TakeDamage(100, EHitType::Normal, EDamageType::Weapon, EWeaponType::Rifle, 7, 2);
  EXPECT_EQ(assists, std::vector{kEnemy});
}

TEST_F(HittingTest, BackpacksAreInReachUntilEmptiedLeftOrDeath) {
  std::vector<bool> changes;
  Hitting().OnDropItemsArea.Add(this, [&](bool isInReach) { changes.push_back(isInReach); });
  const auto first = DropBackpack({1, 0, 0}, 1);
  const auto second = DropBackpack({0, 0, 1}, 2);
  const auto third = DropBackpack({20, 0, 0}, 1);
  _ann.StepSeconds(0.1f);
  EXPECT_EQ(Hitting().DropItemsInAreaCount(), 2);

  // The item comes from the first backpack, which held one and so drops out of reach; had it come
  // from the second, both would remain.
  Hitting().TakeItem(nullptr);
  EXPECT_EQ(Hitting().DropItemsInArea(), std::vector{second});
  _ann.Spawn({20, 0, 0});
  _ann.StepSeconds(0.1f);
  EXPECT_EQ(Hitting().DropItemsInArea(), std::vector{third});
  _ann.Me().Die();
  EXPECT_EQ(Hitting().DropItemsInAreaCount(), 0);
  // In order: first and second come into reach, first is emptied, second is left behind, third
  // comes into reach, death clears it. A false can come while another backpack is still in reach,
  // as it does when the first is emptied.
  EXPECT_EQ(changes, std::vector({true, true, false, false, true, false}));
}

TEST_F(HittingTest, OnlyGroundCountsAsLanding) {
  SceneObject& roof = SceneObject::Create("Roof");
  roof.SetTag(kNotAGroundTag);
  // Its top is at 3 + 0.5 = 3.5, between her spawn at 5 and the ground, so she comes to rest on it
  // first.
  roof.Add<BoxCollider>(Vec3(4, 1, 4), Vec3(0, 3, 0));
  int landings = 0;
  Hitting().OnTouchGround.Add(this, [&] { ++landings; });
  _ann.Spawn({0, 5, 0});
  _ann.StepSeconds(1);
  EXPECT_EQ(landings, 0);
  roof.Destroy();
  _ann.StepSeconds(1.5f);
  EXPECT_EQ(landings, 1);
}

TEST_F(HittingTest, ThrownItemsGoToTheFirstFreeSide) {
  // Each pair holds a new wall and the place expected once it stands. Walls stay, so the sides run
  // out in the order front, left, right, back, and with all four blocked the answer is her own
  // place.
  const std::pair<Vec3, Vec3> wallsAndPlaces[] = {{{0, 1, 2}, {-2, 0, 0}},
                                                  {{-2, 1, 0}, {2, 0, 0}},
                                                  {{2, 1, 0}, {0, 0, -2}},
                                                  {{0, 1, -2}, {0, 0, 0}}};
  EXPECT_VEC3_NEAR(Hitting().GetFreePlaceAround(), 0, 0, 2, 0.05f);
  for (const auto& [wall, place] : wallsAndPlaces) {
    TestTerrain().Box(wall, Vec3(1)).AddAsBoxes();
    // The new wall needs a step before the search for a free place is asked again.
    _ann.StepFrame();
    EXPECT_VEC3_NEAR(Hitting().GetFreePlaceAround(), place.x, place.y, place.z, 0.05f);
  }
}

}  // namespace
}  // namespace ringfall::game
