/*
 * Ends the process of entering a room and answers two questions about a game mode: how many
 * characters its room holds and which scene it plays in.
 */
#include "lobby/match_start/room_entry.h"

#include "core/message_box/message_box.h"
#include "kestrel/support/ordered_map.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::lobby {

using core::EConfigProperty;
using core::ESceneType;

int RoomSize(const core::IMainConfig& config, EGameMode gameMode) {
  // Each mode has its own limit in the config, so a new mode needs an entry here.
  const OrderedMap<EGameMode, EConfigProperty> sizes{
      {EGameMode::Deathmatch, EConfigProperty::MaxCharactersCountInDeathmatch},
      {EGameMode::Survival, EConfigProperty::MaxCharactersCountInSurvival},
      {EGameMode::Polygon, EConfigProperty::MaxCharactersCountInPolygon}};
  return config.GetIntegerValue(sizes.At(gameMode));
}

ESceneType SceneOf(EGameMode gameMode) {
  // A mode other than Polygon shares the Game scene.
  return gameMode == EGameMode::Polygon ? ESceneType::Polygon : ESceneType::Game;
}

void RoomEntry::Finish(EGameMode gameMode, bool isInRoom) {
  if (isInRoom) {
    _navigation->LoadSceneAsync(SceneOf(gameMode));
    return;
  }
  // The move to the login scene is handed to the message box as a callback, so Finish itself
  // returns without loading a scene.
  _messageBox->ShowMessage(_translator->Get("ERROR"), _translator->Get("CONNECTION_FAILED"),
                           {this, [this] { _navigation->LoadScene(ESceneType::Login); }},
                           _translator->Get("OK"));
}

}  // namespace ringfall::lobby
