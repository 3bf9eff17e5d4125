/*
 * Ends the match on this client when the connection goes, and looks after the camera when the
 * local player's character is disposed of. Build stores the player and the room's mode and
 * subscribes to that disposal. Disconnect frees the cursor, stops the rounds and hides the
 * characters; unless the results are open, it also reports the battle and shows a message.
 * OnPlayerDispose runs whenever the character goes: it detaches the camera, drops the player, and
 * either stops the kill camera or starts a flight that ends in a fade.
 */
#include "game/modes/builders/disconnect_event_builder.h"

#include "core/config/configs_provider.h"
#include "core/message_box/message_box.h"
#include "core/navigation/scene_navigation.h"
#include "core/screen_fade/screen_fade.h"
#include "game/bots/registry/bot_manager.h"
#include "game/characters/avatar/avatars_container.h"
#include "game/characters/camera/avatar_camera.h"
#include "game/characters/model/character_model.h"
#include "game/characters/movement/avatar_controller.h"
#include "game/characters/player/player.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/kill_camera/kill_camera.h"
#include "game/hud/switchboard/hud_controller.h"
#include "game/hud/walking_camera/walking_camera.h"
#include "game/inventory/weapons/weapon.h"
#include "game/modes/game_window_type.h"
#include "game/modes/results/battle_results.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"
#include "game/modes/spawn_points/walking_camera_points.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/analytics/battle_finish.h"
#include "services/network/rooms/room_data_provider.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::game {
namespace {

// Hides the held weapon together with its hands; a character with nothing in hand is left alone.
void HideWeaponInHand(const ICharacter& character) {
  if (const auto weapon = character.WeaponsContainer()->CurrentWeapon()) {
    weapon->SetVisible(false);
    weapon->SetVisibleHands(false);
  }
}

}  // namespace

// The match countdown knows its mode only once it runs, and a lost room is gone before the loss is
// told: so the mode is the room's, taken while it is there.
void DisconnectEventBuilder::Build(std::shared_ptr<IPlayer> player) {
  _gameMode = Get<services::INetworkRoomDataProvider<EGameMode>>()->GetGameMode();
  _player = std::move(player);
  _player->OnDispose.Add(this, &DisconnectEventBuilder::OnPlayerDispose);
}

void DisconnectEventBuilder::Disconnect() {
  const auto results = Get<IBattleResultsController>();
  if (!results->IsOpen()) {
    ReportLostBattle();
  }
  HandInputToWindows();
  StopMatch();
  // Asked again, not remembered from above: results that open while the match is being stopped
  // also keep the message away.
  if (!results->IsOpen()) {
    ShowMessage();
    Get<IGameWindowFsm>()->Advance(EGameWindowType::NothingWindow);
    // Repeated after the window change, so that a free cursor and locked input are the last state
    // set here.
    HandInputToWindows();
  }
}

void DisconnectEventBuilder::Dispose() {
  // Emptying _player first makes a second call do nothing, and StopMatch then skips the local
  // player.
  if (const auto player = std::exchange(_player, nullptr)) {
    player->OnDispose.RemoveAll(this);
  }
}

void DisconnectEventBuilder::ReportLostBattle() {
  const auto bots = static_cast<int>(
      std::ranges::count_if(Get<ICharactersStorage>()->GetCharacters(), &ICharacter::IsBot));
  const bool isSurvival = _gameMode == EGameMode::Survival;
  const int limit = Get<core::IMainConfig>()->GetIntegerValue(
      isSurvival ? core::EConfigProperty::MaxCharactersCountInSurvival
                 : core::EConfigProperty::MaxCharactersCountInDeathmatch);

  const auto analytics = Get<liveops::IAnalyticsEvents>();
  // For example, a limit of 20 with 12 bots gives 12 and 8: the second number is every place
  // without a bot, whether or not a player holds it.
  analytics->AnalyticsBattleFinishController().SetBalance(bots, limit - bots);
  analytics->SendEventBattleFinish(liveops::EBattleFinishReason::Disconnect,
                                   liveops::EBattleFinishPlayerResult::NoResult, 0, 0);
}

void DisconnectEventBuilder::StopMatch() {
  // Null once the player has been disposed of; the rest of the match is still stopped.
  if (_player) {
    _player->AvatarsContainer()->AvatarController()->SetVisible(false);
    _player->WeaponsContainer()->SetWeaponsVisibleState(false);
    HideWeaponInHand(*_player);
  }
  Get<IHudController>()->HideAllElements();
  Get<IHudController>()->DeactivateHudRoot();
  Get<IBotManager>()->RemoveAllBots();
  Get<IGameRoundController>()->GameOver();
  Get<IGameRoundLandingAreaController>()->GameOver();
  for (const auto& other : Get<ICharactersStorage>()->GetPlayers()) {
    // The local player was hidden above, through its own avatar controller.
    if (!other->IsLocal()) {
      other->Model()->SetVisible(false);
      HideWeaponInHand(*other);
    }
  }
}

void DisconnectEventBuilder::ShowMessage() {
  const auto translator = Get<services::ITranslator>();
  Get<core::IMessageBox>()->ShowMessage(
      translator->Get("ERROR"), translator->Get("DICTONNECT_BY_CLIENT"),
      {this, [this] { Get<core::INavigation>()->LoadSceneAsync(core::ESceneType::Login); }},
      translator->Get("OK"));
}

void DisconnectEventBuilder::HandInputToWindows() {
  Get<IInputController>()->SetCursorLockState(false);
  Get<IInputController>()->SetInputLockState(true);
}

// The main camera hangs on the character, and would be destroyed with it.
void DisconnectEventBuilder::OnPlayerDispose() {
  // Must come before the Dispose below, which empties _player.
  if (const auto camera = _player->AvatarsContainer()->AvatarCameraController()) {
    camera->SetCameraParent(nullptr);
  }
  Dispose();
  // A kill camera that is showing is only stopped; the walking camera's flight does not start
  // then.
  if (const auto killCamera = Get<IKillCameraController>(); killCamera->IsShowing()) {
    killCamera->StopAndHide();
    return;
  }
  Get<IWalkingCamera>()->Play(
      Get<ISpawnPointProviderWalkingCamera>()->GetRandomAirplaneSpawnPoint(),
      {this, &DisconnectEventBuilder::FadeOut});
}

void DisconnectEventBuilder::FadeOut() {
  // If something else has already faded the screen, that fade is left alone.
  if (const auto fade = Get<core::IScreenFadeController>(); fade->IsUnfaded()) {
    fade->BeginLongFade(nullptr);
  }
}

}  // namespace ringfall::game
