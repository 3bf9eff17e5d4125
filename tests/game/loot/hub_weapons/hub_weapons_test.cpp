/*
 * Tests swapping the player's weapon for one lying in the hub. The seeker finds the object in the
 * current camera's view, and the collector acts on what the seeker last found. The seeker looks
 * again only as frames pass, so the tests step frames between switching the camera and reading the
 * result.
 */
#include "core/pool/pools_manager.h"
#include "game/hud/cameras/camera_switcher.h"
#include "game/loot/hub_weapons/weapon_collector.h"
#include "game/loot/hub_weapons/weapon_objects_manager.h"
#include "game/loot/hub_weapons/weapon_seeker_view.h"
#include "infrastructures/weapon_bindings.h"
#include "kestrel/render/camera.h"
#include "testing/armory_test.h"

namespace ringfall::game {
namespace {

class HubWeaponsTest : public ArmoryTest {
 protected:
  HubWeaponsTest() {
    // The bindings come first, since the Get calls below resolve services that they register.
    core::BindHubWeapons(_container);
    core::BinderExtension::Bind(Get<IWeaponSeeker>(),
                                Camera::Main().Object().Add<WeaponSeekerView>());
    Get<IWeaponSeeker>()->Initialize();
    Get<IWeaponCollectorBase>()->Initialize(_player);
    Get<IWeaponObjectsManager>()->SpawnObject("Uzi", {0, 1, 4}, kNoRotation);
  }

  std::string SeenFrom(ECameraControllerType camera) {
    Get<ICameraControllerSwitcher>()->SetCameraController(camera);
    StepFrames(2);
    const auto model = Get<IWeaponSeeker>()->CurrentWeaponObject();
    return model ? model->Name() : "";
  }
  std::string Carried() const {
    std::string texts;
    for (const auto& item : _player->Inventory()->GetAllIInventoryItemData()) {
      texts += item->Serialize() + ";";
    }
    return texts;
  }

  const PlayerPtr _player = AddPlayer(1, {5, 0, 0});
};

TEST_F(HubWeaponsTest, SwapsTheFirstHeldWeaponForTheOneInSight) {
  Arm(_player, "AK47", 30);
  Give(_player, "M24");
  EXPECT_EQ(SeenFrom(ECameraControllerType::FirstPerson), "");
  EXPECT_EQ(SeenFrom(ECameraControllerType::ThirdPerson), "Uzi");
  Get<IWeaponCollectorBase>()->TryToCollectWeapon();
  // Both old weapons and the 7.62mm rounds are gone. The Uzi comes with 999999 rounds of its own
  // calibre, and the AK47 takes its place in the hub, where it is seen further down.
  EXPECT_EQ(Carried(), "9mm&1&999999;Uzi&0&1;");

  // The seeker has not looked again yet.
  EXPECT_THROWS_TEXT(Get<IWeaponCollectorBase>()->TryToCollectWeapon(), "no such weapon object");
  EXPECT_EQ(Carried(), "9mm&1&999999;Uzi&0&1;");
  StepFrames();
  // The failed second attempt had already made an Uzi, so a count of 2 would mean that its model
  // was never given back.
  EXPECT_EQ(InUse("Uzi"), 1) << "the weapon made for nothing returns its model";

  EXPECT_EQ(SeenFrom(ECameraControllerType::Dialogues), "AK47");
  Get<IWeaponCollectorBase>()->TryToCollectWeapon();
  EXPECT_EQ(Carried(), "7.62mm&1&999999;AK47&0&1;");
}

TEST_F(HubWeaponsTest, APickUpThatCannotMakeTheWeaponChangesNothing) {
  Arm(_player, "AK47", 30);
  EXPECT_EQ(SeenFrom(ECameraControllerType::ThirdPerson), "Uzi");
  // Without its pool the Uzi cannot be built, which makes the pick-up fail partway.
  core::PoolsManager::RemovePool("Uzi");
  EXPECT_THROWS_TEXT(Get<IWeaponCollectorBase>()->TryToCollectWeapon(), "No pool of models");
  EXPECT_EQ(Carried(), "7.62mm&1&30;AK47&0&1;");
  // Looking away and back makes the seeker find the Uzi afresh, proving that it still lies there
  // and is not just remembered.
  EXPECT_EQ(SeenFrom(ECameraControllerType::FirstPerson), "");
  EXPECT_EQ(SeenFrom(ECameraControllerType::ThirdPerson), "Uzi");
}

}  // namespace
}  // namespace ringfall::game
