#pragma once

#include <map>

#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/inventory/inventory.h"
#include "game/inventory/items/item_factory.h"
#include "game/inventory/magazine/magazine.h"
#include "game/inventory/weapons/weapon.h"
#include "liveops/daily_tasks/progress_storage.h"
#include "services/network/objects/network_container.h"
#include "services/network/properties/network_properties.h"
#include "testing/ui_test.h"

namespace ringfall::game {

// Real players with real weapons on a flat floor, without a scene root or a server.
class ArmoryTest : public UiTest {
 protected:
  using PlayerPtr = std::shared_ptr<IPlayer>;

  // Stands in for one player's network object. A copy that shares it follows that player.
  struct Wire final : services::RelayProperties, services::INetworkRPCController, Listener {
    void SetProperty(const std::string& name, services::NetworkValue value) override;
    services::NetworkValue GetProperty(const std::string& name) const override;
    void ClearProperties() override { Values.clear(); }
    void RPC(const std::string& name, services::ERPCTargets, services::NetworkValues) override;

    std::map<std::string, services::NetworkValue> Values;
    std::map<std::string, std::vector<services::NetworkValues>> Calls;
  };

  ArmoryTest();

  template <class Service>
  std::shared_ptr<Service> Get() {
    return _container.Resolve<Service>();
  }

  // Alive, with its fists in hand, facing +z. Both share the wire of that id.
  PlayerPtr AddPlayer(int id, const Vec3& position = {}) { return Add(id, position, true); }
  PlayerPtr AddCopy(int id, const Vec3& position = {}) { return Add(id, position, false); }

  std::shared_ptr<IWeapon> Give(const PlayerPtr& player, const std::string& weaponKey);
  std::shared_ptr<IAmmo> GiveAmmo(const PlayerPtr& player, const std::string& calibre, int rounds);
  // In hand and ready to fire.
  std::shared_ptr<IWeapon> Arm(const PlayerPtr& player, const std::string& weaponKey, int rounds);
  static void AddWall(const Vec3& center, const Vec3& size);
  static int InUse(std::string_view pool);

  std::map<int, Wire> _wires;
  std::map<EHudControllerElement, bool> _shown;
  std::map<liveops::EDailyTasksType, int> _credited;
  Container _container;

 private:
  PlayerPtr Add(int id, const Vec3& position, bool isLocal);
  void BindServices();
};

}  // namespace ringfall::game
