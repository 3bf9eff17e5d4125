/*
 * Fires bullets, moves characters through triggers and casts rays in a scene with a wide floor and
 * a thin wall at z 50. A Witness on an object records the contacts and crossings it hears, and the
 * tests compare those records with the order of events they expect. Events arrive only while the
 * engine steps, so each change is followed by a few frames before the record is read. Many
 * expected distances come from the shapes' sizes; a test character counts as 0.35 in radius.
 */
#include "kestrel/physics/physics.h"

#include "kestrel/physics/physics_probes.h"
#include "testing/engine_test.h"
#include "testing/test_terrain.h"

namespace kestrel {
namespace {

using Names = std::vector<std::string>;

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { TestTerrain().Floor(600).Box({0, 2, 50}, {10, 4, 0.02f}).AddAsMesh(); }

  static SceneObject& Place(std::string name, const Vec3& position) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetPosition(position);
    return object;
  }

  // At 300 units a second the 0.02 wall is crossed in about 0.00007 s, so looking only at where
  // the bullet is after each step would miss it.
  static Witness& Shoot(const Vec3& from) {
    SceneObject& bullet = Place("Bullet", from);
    auto& body = bullet.Add<PhysicsBody>();
    body.SetProjectile();
    body.SetGravity(false);
    body.SetVelocity({0, 0, 300});
    return bullet.Add<Witness>();
  }

  // The head sits on a child object, yet its hits are expected at the Witness of the character,
  // under the character's name.
  static Collider& AddHead(PhysicsBody& character) {
    return character.Object().AddChild("Head").Add<SphereCollider>(0.2f, Vec3(0, 1.6f, 0));
  }
};

TEST_F(PhysicsTest, AFastBulletStopsAtAThinWall) {
  Witness& bullet = Shoot({0, 1, 0.7f});
  StepSeconds(1);
  EXPECT_EQ(bullet.Contacts, Names{"Terrain"});
  // The near face of the wall: 50 less half its thickness of 0.02.
  EXPECT_LT(Distance(bullet.Point, Vec3(0, 1, 49.99f)), 0.001f);
  EXPECT_LT(Distance(bullet.Normal, -kForward), 0.001f);
  EXPECT_EQ(bullet.Object().Position(), bullet.Point);
}

TEST_F(PhysicsTest, ABulletLeavesItsShooterHitsAZoneWithoutPushingAndFliesOnIfNotTaken) {
  AddHead(AddTestCharacter({}));
  PhysicsBody& victim = AddTestCharacter({0, 0, 44});
  Collider& head = AddHead(victim);
  auto& wounds = victim.Object().Add<Witness>();
  StepFrames(3);
  // Standing on the floor is a contact as well, so the record is emptied before the shots.
  wounds.Contacts.clear();

  // Passes the head's centre at 0.3 sideways and 0.4 below, a distance of 0.5 against a radius of
  // 0.2, so it may hear of the wall alone.
  Witness& grazing = Shoot({0.3f, 1.2f, 0});
  Witness& bullet = Shoot({0, 1.6f, -0.25f});
  ASSERT_TRUE(StepUntil([&] { return !bullet.Contacts.empty(); }));
  StepFrames();
  EXPECT_EQ(bullet.Contacts, Names{"Character"});
  EXPECT_EQ(wounds.Contacts, Names{"Bullet"});
  EXPECT_EQ(wounds.OwnCollider, &head);
  // The front of the head: 44 less its radius of 0.2.
  EXPECT_NEAR(wounds.Point.z, 43.8f, 0.02f);

  StepSeconds(1);
  EXPECT_EQ(bullet.Contacts, (Names{"Character", "Terrain"}));
  EXPECT_EQ(grazing.Contacts, Names{"Terrain"});
  // Compared exactly, since a hit on a zone must not move the victim at all.
  EXPECT_EQ(victim.Object().Position(), Vec3(0, 0, 44));
}

TEST_F(PhysicsTest, ATriggerHearsOfWalkingTeleportsAndSwitchingOff) {
  SceneObject& gate = Place("Gate", {0, 1, 4});
  gate.Add<BoxCollider>(Vec3(2)).SetTrigger();
  const auto& heard = gate.Add<Witness>().Crossings;
  PhysicsBody& body = AddTestCharacter({});
  AddHead(body);
  const auto& felt = body.Object().Add<Witness>().Crossings;
  auto& legs = body.Object().Add<Legs>();

  legs.Velocity = {0, 0, 5};
  StepSeconds(2);
  // Body and head both pass through the gate, but the character is announced once.
  EXPECT_EQ(heard, "+Character-Character");
  legs.Velocity = {};
  body.Object().SetPosition({0, 0, 4});
  StepFrames(2);
  EXPECT_EQ(felt, "+Gate-Gate+Gate");

  body.Object().SetActive(false);
  StepFrames(2);
  body.Object().SetActive(true);
  StepFrames(2);
  // Going inactive inside the gate and coming back adds neither an exit nor a second entry to the
  // body's own record.
  EXPECT_EQ(felt, "+Gate-Gate+Gate");
  gate.SetActive(false);
  StepFrames(2);
  EXPECT_EQ(felt, "+Gate-Gate+Gate-Gate");
}

TEST_F(PhysicsTest, ATriggerThatAppearsShrinksOrMovesFindsARestingBody) {
  const auto& felt = AddTestCharacter({100, 0, 0}).Object().Add<Witness>().Crossings;
  StepSeconds(1);
  SceneObject& zone = Place("Zone", {});
  zone.Add<CylinderCollider>().SetTrigger();
  const auto after = [&](float diameter) {
    zone.SetLocalScale(Vec3(diameter));
    StepFrames(2);
    return felt;
  };
  EXPECT_EQ(after(500), "+Zone");
  // The body at x 100 reaches in to 99.65. A diameter of 199.5 reaches out to 99.75 and still
  // touches it; 199 gives 99.5 and lets go.
  EXPECT_EQ(after(199.5f), "+Zone");
  EXPECT_EQ(after(199), "+Zone-Zone");
  zone.SetPosition({5, 0, 0});
  EXPECT_EQ(after(199), "+Zone-Zone+Zone");
  // The zone disappears with the body still inside, and the steps that follow have to cope with
  // that.
  zone.Destroy();
  StepFrames(3);
}

TEST_F(PhysicsTest, ATriggerWithABodyCrossesAnotherTrigger) {
  SceneObject& area = Place("Area", {0, 100, 0});
  area.Add<ConvexCollider>(
          std::vector<Vec3>{{-90, -9, -90}, {90, -9, -90}, {0, -9, 90}, {0, 50, 0}})
      .SetTrigger();
  area.Add<PhysicsBody>().SetKinematic(true);
  SceneObject& plane = Place("Plane", {});
  plane.Add<BoxCollider>().SetTrigger();
  plane.Add<PhysicsBody>().SetKinematic(true);
  const auto& felt = plane.Add<Witness>().Crossings;
  // Both triggers are kinematic and moved by hand, 5 units a frame, so the long way through must
  // give one entry and one exit.
  for (float x = -200; x < 200; x += 5) {
    plane.SetPosition({x, 100, 0});
    StepFrames();
  }
  EXPECT_EQ(felt, "+Area-Area");
}

TEST_F(PhysicsTest, CastsRespectLayersAndSkipTriggersAndWhatTheyStartIn) {
  AddHead(AddTestCharacter({}));
  Place("Gate", {0, 1, 3}).Add<BoxCollider>(Vec3(2)).SetTrigger();
  SceneObject& glass = Place("Glass", {0, 1, 6});
  glass.SetLayer(kIgnoreRaycastLayer);
  glass.Add<BoxCollider>(Vec3(2));
  AddTestCharacter({0, 0, 10});
  Place("Barrel", {0, 1, 20}).Add<CylinderCollider>();

  const LayerMask scenery = MaskOf({"Default"});
  const auto distance = [](float z, LayerMask layers) {
    // The direction has length 7 on purpose: distances must come out in world units, not in
    // multiples of it.
    return Physics::Raycast({{0, 1, z}, {0, 0, 7}}, Physics::kUnlimited, layers).value().Distance;
  };
  // The near face of the glass, 6 less 1. The next mask leaves the glass out and finds the
  // character at 10 less 0.35.
  EXPECT_NEAR(distance(0, kAllLayers), 5, 0.001f);
  EXPECT_NEAR(distance(0, kRaycastLayers), 9.65f, 0.02f);
  EXPECT_NEAR(distance(6, kAllLayers), 3.65f, 0.02f);
  EXPECT_NEAR(distance(0, scenery), 19.5f, 0.02f);
  // Starting inside the barrel, the ray ignores it and goes on to the wall at 49.99.
  EXPECT_NEAR(distance(20, scenery), 29.99f, 0.001f);
  EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, kUp}));
  EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 19}, scenery));
  // A ray with no direction, or with a NaN origin, finds nothing.
  EXPECT_FALSE(Physics::Raycast({{0, 1, 9}, {}}));
  EXPECT_FALSE(Physics::Raycast({Vec3(NAN), kUp}));
}

TEST_F(PhysicsTest, ASphereOverlapsShapesAndNotTheirBoxes) {
  AddTestCharacter({3, 0, 0});
  // The sphere's bounding box reaches 4 along x and z and this character's starts at 2.95, so the
  // boxes overlap. The true gap is about 4.67 less 0.35, or 4.32, which is out of reach.
  AddTestCharacter({3.3f, 0, 3.3f});
  Names found;
  for (const Collider* collider : Physics::OverlapSphere({0, 1, 0}, 4)) {
    found.push_back(collider->Object().Name());
  }
  EXPECT_EQ(found, (Names{"Terrain", "Character"}));
}

// Bullets look up characters by where they stand, so each must be found at its latest place.
TEST_F(PhysicsTest, EveryOneOfACrowdIsHitWhereItStands) {
  constexpr int kCrowd = 12;
  constexpr float kSpacing = 3;
  std::vector<Witness*> wounds;
  std::vector<PhysicsBody*> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    crowd.push_back(&AddTestCharacter({static_cast<float>(i) * kSpacing, 0, 20}));
    wounds.push_back(&crowd.back()->Object().Add<Witness>());
  }
  StepFrames(3);
  // The third character leaves x 6, but a bullet is still fired there. Exactly one hit for it,
  // near x -30, shows that its old place was forgotten and its new one found.
  crowd[2]->Object().SetPosition({-30, 0, 20});
  StepFrames();
  for (Witness* each : wounds) {
    each->Contacts.clear();
  }

  for (int i = 0; i < kCrowd; ++i) {
    Shoot({static_cast<float>(i) * kSpacing, 1, 0});
  }
  Shoot({-30, 1, 0});
  StepSeconds(0.5f);
  for (int i = 0; i < kCrowd; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(wounds[i]->Contacts, Names{"Bullet"});
  }
  EXPECT_NEAR(wounds[2]->Point.x, -30, 0.5f);
}

}  // namespace
}  // namespace kestrel
