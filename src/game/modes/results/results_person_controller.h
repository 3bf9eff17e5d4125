/*
 * Declares the controller of the character behind the results. It follows the match player's
 * weapon by name alone and, on Show, builds its own player with that weapon.
 */
#pragma once

#include "game/modes/results/results_person.h"
#include "kestrel/support/container.h"

namespace kestrel {
class Animator;
class SceneObject;
}  // namespace kestrel
namespace ringfall::core {
class SharedData;
}

namespace ringfall::game {

class IInventoryItemFactory;
class IPlayerBuilder;
class IPlayerViewsFactory;
class ISpawnPointProviderWalkingCamera;
class ShotFlashHolder;

class BattleResultsPersonController final : public IBattleResultsPerson, public Listener {
 public:
  // Stands for bare hands: it is the start value, replaces an empty name, and makes Fire play a
  // punch.
  static constexpr const char* DefaultWeaponName = "Fistattack";
  // Played on the weapon model's animator, not on the avatar's.
  static constexpr const char* ShotAnimationName = "Fire";
  static constexpr const char* LayerNameForCamera = "Player";

  using Inject = Needs<IPlayerViewsFactory, core::SharedData, IPlayerBuilder, IInventoryItemFactory,
                       ISpawnPointProviderWalkingCamera>;
  BattleResultsPersonController(std::shared_ptr<IPlayerViewsFactory> viewsFactory,
                                std::shared_ptr<core::SharedData> sharedData,
                                std::shared_ptr<IPlayerBuilder> playerBuilder,
                                std::shared_ptr<IInventoryItemFactory> itemFactory,
                                std::shared_ptr<ISpawnPointProviderWalkingCamera> viewpoints);

  void Initialize(std::shared_ptr<IPlayer> player) override;
  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Show() override;
  void Close() override;
  void Dispose() override;

 private:
  void CreatePlayer();
  void CreateWeapon();
  SceneObject& SpawnWeaponModel();
  void Fire();

  std::shared_ptr<IPlayerViewsFactory> _viewsFactory;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<IPlayerBuilder> _playerBuilder;
  std::shared_ptr<IInventoryItemFactory> _itemFactory;
  std::shared_ptr<ISpawnPointProviderWalkingCamera> _viewpoints;
  core::BinderRef<LogicUnit> _binder;
  // Not cleared again, not even by Close, so a later Show returns at once.
  bool _isShow = false;
  std::string _currentWeaponName = DefaultWeaponName;
  // The backdrop's own player, not the match's.
  std::shared_ptr<IPlayer> _player;
  // Both are looked up in the model made by SpawnWeaponModel and are empty until then; with fists,
  // Fire leaves them unused.
  Handle<Animator> _currentWeaponAnimator;
  Handle<ShotFlashHolder> _currentWeaponShotFlashHolder;
};

}  // namespace ringfall::game
