#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/characters/player/player.h"
#include "kestrel/scene/engine.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/support/container.h"

namespace ringfall::app {
class PrivateServer;
}

namespace ringfall::core {
class SharedContainer;
}

namespace ringfall {

// One client in a room, with a match's real players and weapons on a bare floor: no mode, no HUD
// and no controls. It fails the test on a logged error.
class PlayClient final : public Listener {
 public:
  static constexpr float kFrame = 1.f / 30;

  // Joins the server's room, or opens it, and builds the local player.
  PlayClient(app::PrivateServer& server, const std::string& nickname, EngineOptions options = {});
  ~PlayClient() override;

  // Scene objects may be touched only while their engine is the current one. Every other method
  // sees to that too.
  void MakeCurrent() { _engine.MakeCurrent(); }
  template <class Service>
  std::shared_ptr<Service> Get() {
    _engine.MakeCurrent();
    return _container.Resolve<Service>();
  }
  game::IPlayer& Me();
  // This client's copy of another's player; null when it has none.
  std::shared_ptr<game::IPlayer> CopyOf(const PlayClient& other);

  void Spawn(const Vec3& position, float yaw = 0, bool invulnerability = false);
  void TakeUp(const std::string& weaponKey);
  void StepFrame();
  void StepSeconds(float seconds);

 private:
  void BuildScene();
  void BindServices();
  void EnterRoom(const std::string& nickname);

  Engine _engine;
  std::unique_ptr<core::SharedContainer> _shared;
  Container _container;
  std::shared_ptr<game::IPlayer> _player;
};

// The scene object of a player or a bot.
SceneObject& ObjectOf(const game::ICharacter& character);

}  // namespace ringfall
