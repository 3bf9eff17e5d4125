/*
 * Declares the controller that ties the local player's aid kits to input, HUD, sound and daily
 * tasks. It learns of inventory changes and damage through events, gets its frames from outside,
 * and sends its view a message when a use starts and when it stops. Initialize has to come before
 * a use or an update, since it stores the model and the kit group that they work on. Dispose takes
 * the listeners off again.
 */
#pragma once

#include "core/lbv/binder.h"
#include "core/lifecycle/updatable.h"
#include "game/characters/model/character_model.h"
#include "game/inventory/groups/group_advanced.h"
#include "kestrel/support/container.h"

namespace kestrel {
class AudioSource;
}

namespace ringfall::core {
class IAudioController;
}

namespace ringfall::liveops {
class IDailyTasksProgressStorage;
}

namespace ringfall::game {

class IAidKit;
class IHudController;
class IInputController;
class IPlayer;

// The start message carries the kit, so that the view can read its progress; the stop message
// carries nothing.
KESTREL_ENUM(EAidsControllerLogicUnit, StartAidButtonAnimation, StopAidButtonAnimation);

// The local player stands still for the time that a kit takes, and is then healed at once. Damage
// from anybody else interrupts the use, and the kit is kept.
class IAidKitsController : public core::ILogic<EAidsControllerLogicUnit>,
                           public core::IUpdatable,
                           public virtual IDisposable {
 public:
  virtual void Initialize(Handle<IPlayer> localPlayer) = 0;
  // Takes the first kit of the group. A request that can't be met is dropped without telling the
  // caller.
  virtual void TryToUseAidKit() = 0;
};

class AidKitsController final : public IAidKitsController, public Listener {
 public:
  static constexpr char AidKitAudioSourceName[] = "AidKit";

  using Inject = Needs<IInputController, IHudController, liveops::IDailyTasksProgressStorage,
                       core::IAudioController>;
  AidKitsController(std::shared_ptr<IInputController> input, std::shared_ptr<IHudController> hud,
                    std::shared_ptr<liveops::IDailyTasksProgressStorage> dailyTasks,
                    std::shared_ptr<core::IAudioController> audio);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override { _binder = binder; }
  void Initialize(Handle<IPlayer> localPlayer) override;
  void TryToUseAidKit() override;
  void CustomUpdate(float deltaTime) override;
  void Dispose() override;

 private:
  void Finish(int restoredHp, int maxPlayerHp, float restoreTime);
  // Compares damageOwnerId with _playerId to tell the player's own damage from that of others.
  void OnDamage(EHitType, EDamageType, EWeaponType, int damageOwnerId, int damage);
  void OnKitRemoved(const std::shared_ptr<IAidKit>& kit, int index);
  // The common end of a finished and an interrupted use; it doesn't remove the kit.
  void EndUse();
  void UpdateButton();
  void SetSoundPlaying(bool isPlaying);

  std::shared_ptr<IInputController> _inputController;
  std::shared_ptr<IHudController> _hudController;
  std::shared_ptr<liveops::IDailyTasksProgressStorage> _dailyTasksProgressStorage;
  std::shared_ptr<core::IAudioController> _audioController;
  int _playerId = 0;
  std::shared_ptr<ICharacterModel> _model;
  std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> _aidKitsGroup;
  // May be empty, and then a use runs without sound.
  Handle<AudioSource> _aidKitAudioSource;
  // Null between uses.
  std::shared_ptr<IAidKit> _aidKitForUse;
  core::BinderRef<LogicUnit> _binder;
};

}  // namespace ringfall::game
