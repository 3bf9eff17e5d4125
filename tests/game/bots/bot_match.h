/*
 * Reaches into a running match from a test: services are resolved from the driver's scene
 * container and used to find the bots, the local player or a character by id, which Park and Kill
 * then act on. The lookups go through ServiceOf, so global calls made right after one, such as
 * Scenes::Current(), work on the same driver. With several drivers in a test, the one asked last
 * is in effect.
 */
#pragma once

#include "game/bots/ai/ai_model.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/bots/registry/bot_manager.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/weapons/weapon.h"
#include "testing/match_test.h"

namespace ringfall {

// Each of these makes the driver's engine the current one.
template <class Service>
std::shared_ptr<Service> ServiceOf(drive::Driver& driver) {
  driver.Engine();
  return driver.SceneContainer().Resolve<Service>();
}

inline std::vector<std::shared_ptr<game::IBot>> BotsOf(drive::Driver& driver) {
  return ServiceOf<game::IBotManager>(driver)->GetBots();
}

inline std::shared_ptr<game::ICharacter> PlayerOf(drive::Driver& driver) {
  return ServiceOf<game::ICharactersStorage>(driver)->GetLocalCharacter();
}

inline std::shared_ptr<game::ICharacter> CharacterOf(drive::Driver& driver, int id) {
  return ServiceOf<game::ICharactersStorage>(driver)->GetCharacterById(id);
}

// Stands a local bot there, where it does nothing until it is told to, or respawns.
inline void Park(game::IBot& bot, const Vec3& position) {
  bot.AiModel()->RaiseCurrentAiMoveState(game::EBotAiState::Nothing, std::nullopt);
  bot.AiModel()->DecideAim(game::EBotAiState::Nothing, nullptr);
  bot.ControllersContainer()->AvatarController()->SetPosition(position);
}

// The damage is ten times the 100 hit points that a bot comes back with, and the victim's own id
// is passed along with it.
inline void Kill(game::ICharacter& character) {
  character.Model()->TakeDamage(1000, game::EHitType::Normal, game::EDamageType::Barrel,
                                game::EWeaponType::None, 0, character.Id());
}

}  // namespace ringfall
