#pragma once

#include "game/bots/ai/match_logic.h"
#include "game/bots/ai/survival_states.h"
#include "kestrel/support/container.h"

namespace ringfall::game {

class ISpawnPointProviderLandingArea;
class ISpawnPointProviderPlayer;
class IWeapon;

// Idles in the waiting area, falls from the airplane, loots until it holds a weapon, and then
// fights inside the zone.
class BotSurvivalAiLogic final : public AbstractBotAiLogic {
 public:
  // The percentage of bots that stand still in the waiting area.
  static constexpr float InitMoveNothingStateChance = 30;

  using Inject =
      Needs<ICharactersStorage, ISpawnPointProviderPlayer, ISpawnPointProviderLandingArea,
            IDropItemMediator, core::IKestrelAPI, IDeathAreaController>;
  BotSurvivalAiLogic(std::shared_ptr<ICharactersStorage> charactersStorage,
                     std::shared_ptr<ISpawnPointProvider> playerPoints,
                     std::shared_ptr<ISpawnPointProvider> landingAreaPoints,
                     std::shared_ptr<IDropItemMediator> dropItemMediator,
                     std::shared_ptr<core::IKestrelAPI> kestrelAPI,
                     std::shared_ptr<IDeathAreaController> deathAreaController, Handle<IBot> bot);

  void Dispose() override;

 private:
  void OnBuilded();
  void OnAirdrop();
  void OnTouchGround();
  void OnChangeLocal();
  void PlayOnFromTheGround();
  void OnDropItemsArea(bool dropItemInArea);
  void OnAddWeapon(const std::shared_ptr<IWeapon>& weapon, int);
  void TakeUp(const std::shared_ptr<IWeapon>& weapon);
  void TopUpAmmo();

  std::shared_ptr<ISpawnPointProvider> _pointproviderPlayer;
  std::shared_ptr<IDeathAreaController> _deathAreaController;
  BotAiFindWeaponState _findWeaponState;
  bool _hasLanded = false;
};

}  // namespace ringfall::game
