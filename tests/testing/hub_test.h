/*
 * Starts a game, waits for its "Base" scene and gives tests short ways through the driver to the
 * player, the weapon in hand and the camera. The constructor waits for the scene alone, so a test
 * that steers the player calls WaitForControl first.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/thumbs.h"
#include "game/characters/character.h"
#include "game/characters/model/character_model.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall {

// The whole game, on its way into the hub.
class HubTest : public testing::Test, public Listener {
 protected:
  explicit HubTest(app::GameOptions options = {}) : _driver(std::move(options)) {
    _driver.WaitScene("Base");
  }

  void WaitForControl() {
    // Each poll asks through a new Thumbs, and another 0.3 seconds pass once control is there.
    _driver.WaitUntil([this] { return drive::Thumbs(_driver).HaveControl(); }, "control");
    _driver.Wait(0.3f);
  }

  template <class Service>
  std::shared_ptr<Service> Get() {
    return _driver.SceneContainer().Resolve<Service>();
  }

  std::shared_ptr<game::ICharacter> Player() { return drive::Thumbs(_driver).Player(); }
  std::shared_ptr<game::IWeapon> Weapon() { return Player()->WeaponsContainer()->CurrentWeapon(); }
  static SceneObject& Eye() { return Camera::Main().Object(); }
  static float Yaw() { return DeltaAngle(0, Eye().EulerAngles().y); }

  drive::Driver _driver;
};

}  // namespace ringfall
