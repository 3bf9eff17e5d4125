#pragma once

#include "game/inventory/placement/camera_update_states.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::shop {
class ISkinsDataProvider;
}

namespace ringfall::game {

class ICharacter;
class IPlayer;
class IWeaponDataProvider;
class IWeaponFactory;

// Wires a character's weapons to the network and to their places on its body.
class IWeaponsContainerBuilder {
 public:
  virtual ~IWeaponsContainerBuilder() = default;

  // Publishes what it carries and holds, and dresses the first-person hands in its skin.
  virtual void BuildLocalPlayerWeapons(Handle<IPlayer> owner) = 0;
  // Follows what its owner publishes.
  virtual void BuildRemotePlayerWeapons(Handle<IPlayer> owner) = 0;
  virtual void BuildBotWeapons(Handle<ICharacter> owner) = 0;
};

class WeaponsContainerBuilder final : public IWeaponsContainerBuilder, public Listener {
 public:
  // Player properties: item texts joined by ";", and an item name.
  static constexpr char WeaponsPropName[] = "Weapons";
  static constexpr char CurrentWeaponPropName[] = "CurrentWeapon";

  using Inject =
      Needs<IWeaponFactory, core::SharedData, shop::ISkinsDataProvider, IWeaponDataProvider>;
  WeaponsContainerBuilder(std::shared_ptr<IWeaponFactory> weaponFactory,
                          std::shared_ptr<core::SharedData> sharedData,
                          std::shared_ptr<shop::ISkinsDataProvider> skins,
                          std::shared_ptr<IWeaponDataProvider> weaponDataProvider);

  void BuildLocalPlayerWeapons(Handle<IPlayer> owner) override;
  void BuildRemotePlayerWeapons(Handle<IPlayer> owner) override;
  void BuildBotWeapons(Handle<ICharacter> owner) override;

 private:
  void DressHands(const IPlayer& owner);
  void FollowWeapons(IPlayer& owner);
  void FollowCurrentWeapon(const IPlayer& owner);
  std::vector<std::string> KnownWeaponsIn(const std::string& itemTexts) const;
  void Place(const ICharacter& owner) const;

  std::shared_ptr<IWeaponFactory> _weaponFactory;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<shop::ISkinsDataProvider> _skins;
  std::shared_ptr<IWeaponDataProvider> _weaponDataProvider;
  WeaponThirdPersonCameraUpdateStates _placer{Vec2(0)};
};

}  // namespace ringfall::game
