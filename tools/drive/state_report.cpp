/*
 * Takes a snapshot of the running scene as one JSON object: the room, the characters, the wallet
 * and what is on the screen. Each call reads everything anew and keeps nothing. Parts that a scene
 * may lack are tested for before they are resolved and become null, false or an empty array, so
 * the top-level keys are the same in every scene.
 */
#include "drive/state_report.h"

#include "core/wallet/currency_storage.h"
#include "drive/screen_reading.h"
#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/modes/results/battle_results.h"
#include "kestrel/scene/scenes.h"
#include "services/network/relay_client.h"
#include "services/network/rooms/room_data_provider.h"
#include "services/plugins/store/player_prefs_secure.h"

namespace ringfall::drive {
namespace {

// Null outside a room.
Json ReportRoom(Container& scene) {
  // The relay is asked first, so the room's data provider is resolved only while there is a room.
  if (services::Relay().Room() == nullptr) {
    return {};
  }
  const auto room = scene.Resolve<services::INetworkRoomDataProvider<EGameMode>>();
  return Json::Object({{"name", room->GetRoomName()},
                       {"mode", EnumName(room->GetGameMode())},
                       {"master", services::Relay().IsMaster()}});
}

// Joins three sources: the character for who and where it is, its model for life and health, and
// its statistics for the score. The model and the statistics are used without a test, so a
// character must have both by the time it is in the storage.
Json ReportCharacter(const game::ICharacter& character) {
  const Vec3 position = character.Position();
  const auto score = character.StatisticContainer();
  Json place = Json::Array();
  for (const float coordinate : {position.x, position.y, position.z}) {
    // Keeps two decimals: 1.237 becomes 123.7, then 124, then 1.24. The literal 100.0 makes this
    // double arithmetic; in float the quotient would print with stray digits once widened.
    place.Push(std::round(coordinate * 100.0) / 100);
  }
  return Json::Object({{"id", character.Id()},
                       {"name", character.Nickname()},
                       {"bot", character.IsBot()},
                       {"local", character.IsLocalPlayer()},
                       {"alive", character.Model()->IsLive()},
                       {"hp", character.Model()->Hp()},
                       {"position", place},
                       {"kills", score->Kills()},
                       {"deaths", score->Deaths()}});
}

Json ReportCharacters(Container& scene) {
  Json characters = Json::Array();
  if (scene.Has<game::ICharactersStorage>()) {
    for (const auto& character : scene.Resolve<game::ICharactersStorage>()->GetCharacters()) {
      characters.Push(ReportCharacter(*character));
    }
  }
  return characters;
}

// From the store, because not every scene has a wallet.
Json ReportWallet(Container& scene) {
  const auto wallet = scene.Create<core::CurrencyStorage<core::ECurrencyType>>();
  wallet->Load();
  Json balances = Json::Object();
  // Goes through the enum itself, so a currency added there is reported with no change here.
  for (const auto currency : EnumValues<core::ECurrencyType>()) {
    balances.Set(EnumName(currency), wallet->GetCurrency(currency));
  }
  return balances;
}

}  // namespace

bool AreResultsOpen(Container& scene) {
  // The test must stay on the left: a scene without the controller then counts as closed and
  // nothing is resolved.
  return scene.Has<game::IBattleResultsController>() &&
         scene.Resolve<game::IBattleResultsController>()->IsOpen();
}

Json ReportState(Container& scene) {
  return Json::Object({{"scene", Scenes::Current().ActiveName()},
                       {"room", ReportRoom(scene)},
                       {"results", AreResultsOpen(scene)},
                       {"characters", ReportCharacters(scene)},
                       {"wallet", ReportWallet(scene)},
                       {"texts", ListVisibleTexts()},
                       {"buttons", ListPressablePaths()}});
}

}  // namespace ringfall::drive
