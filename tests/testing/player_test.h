/*
 * Gives each test a server and one client, whose player is spawned at the origin and gets 0.2
 * seconds to settle before the test begins. The accessors go through Me, which also makes the
 * client's engine current.
 */
#pragma once

#include "app/private_server.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/model/character_model.h"
#include "game/characters/movement/avatar_controller.h"
#include "testing/play_client.h"

// The tolerance bounds the distance, not each axis: being 0.1 off in both x and y is 0.14 away and
// fails a tolerance of 0.1.
#define EXPECT_VEC3_NEAR(actual, x0, y0, z0, tolerance)                       \
  do {                                                                        \
    const kestrel::Vec3 found = (actual);                                     \
    EXPECT_LE(kestrel::Distance(found, kestrel::Vec3(x0, y0, z0)), tolerance) \
        << #actual " is " << found.x << ", " << found.y << ", " << found.z;   \
  } while (false)

namespace ringfall {

// Ann stands alone at the origin and faces +z.
class PlayerTest : public testing::Test, public Listener {
 protected:
  PlayerTest() {
    _ann.Spawn({});
    _ann.StepSeconds(0.2f);
  }

  game::IAvatarController& Avatar() { return *_ann.Me().AvatarsContainer()->AvatarController(); }
  game::ICharacterModel& Model() { return *_ann.Me().Model(); }
  SceneObject& Body() { return ObjectOf(_ann.Me()); }

  // Must stay above the client, which is built from it and destroyed before it.
  std::shared_ptr<app::PrivateServer> _server = std::make_shared<app::PrivateServer>();
  PlayClient _ann{*_server, "Ann"};
};

}  // namespace ringfall
