/*
 * Turns a bot's body, weapon and look point towards a place, and tells whether it may fire; the
 * time step paces the body alone.
 */
#include "game/bots/ai/bot_actions.h"

#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/characters/model/character_model.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

void TurnToPoint(IBot& bot, const Vec3& point, float deltaTime) {
  const auto model = bot.Model();
  const Quat wanted = LookRotation(point - model->Position());
  // An update of 0.02 seconds covers 0.02 * 10 = 0.2 of the turn that is left.
  const Quat turned = Lerp(Euler(model->Rotation()), wanted, deltaTime * LookAtSpeed);
  // Only the yaw is kept, so the body stays upright when the point is above or below it.
  bot.ControllersContainer()->AvatarController()->SetRotation({0, ToEuler(turned).y, 0});
  if (const auto weapon = bot.WeaponsContainer()->CurrentWeapon()) {
    weapon->SetRotationToPosition(point);
  }
  model->SetLookPoint(point);
}

void TurnAlong(IBot& bot, const Vec3& direction, float deltaTime) {
  constexpr float kFarOff = 100;
  TurnToPoint(bot, bot.Position() + Normalized(direction) * kFarOff, deltaTime);
}

bool CanShoot(const IBot& bot) {
  const auto weapon = bot.WeaponsContainer()->CurrentWeapon();
  return !bot.IsInvulnerability() && weapon && weapon->GetShootAvailable();
}

}  // namespace ringfall::game
