/*
 * Connects to a server and then sends the player to the first scene. Initialization sets up the
 * sound and the FPS display, starts the connection and passes GoOn as the callback. GoOn reads the
 * launch options and either loads a scene directly or has StartMatch begin a game.
 */
#include "infrastructures/login_infrastructure.h"

#include "core/audio/audio_controller.h"
#include "core/config/configs_provider.h"
#include "core/message_box/message_box_view.h"
#include "core/profile/shared_data.h"
#include "core/ui/fps_display.h"
#include "infrastructures/developer_options.h"
#include "kestrel/scene/scenes.h"
#include "lobby/match_start/start_mode_game.h"
#include "services/network/connection/auto_connector.h"

namespace ringfall::core {
namespace {

constexpr int kSoundSources = 5;

}  // namespace

void LoginInfrastructure::Initialization() {
  const auto& storage = Scenes::Current().Require<LoginSoloBehaviorStorage>();
  _container.Bind<services::IAutoConnector, services::AutoConnector>();
  BindAudio(_container);

  const auto audio = Get<IAudioController>();
  audio->Initialize2DAudio("Sounds/Login", kSoundSources, "Sounds/Common");
  audio->SetMusicVolume(Get<SharedData>()->MusicVolume);
  audio->SetSoundsVolume(Get<SharedData>()->SoundVolume);
  storage.FpsDisplay->SetState(Get<IMainConfig>()->GetBooleanValue(EConfigProperty::IsDebugBuild));

  const auto autoConnector = Get<services::IAutoConnector>();
  autoConnector->ConnectToBestServer(services::PlayableRegions(),
                                     {this, &LoginInfrastructure::GoOn});
  KestrelEventMediator->Register(autoConnector);
}

void LoginInfrastructure::GoOn() {
  // Taking the option also resets it to Base, so a start scene is used once. With Game, this pass
  // starts a Deathmatch and a later one loads Base; with Lobby, that scene is simply loaded.
  const ESceneType scene = std::exchange(Launch::Current().Options.StartScene, ESceneType::Base);
  if (scene == ESceneType::Game || scene == ESceneType::Polygon) {
    StartMatch(scene == ESceneType::Game ? EGameMode::Deathmatch : EGameMode::Polygon);
  } else {
    Get<INavigation>()->LoadScene(scene);
  }
}

// A match's scene cannot be opened without a room.
void LoginInfrastructure::StartMatch(EGameMode mode) {
  // The box and the match start bindings are added only on this path, and both before the
  // controller that starts the game is resolved.
  _container.Bind<IMessageBox, MessageBoxController>();
  BinderExtension::Bind(Get<IMessageBox>(), Scenes::Current().Require<MessageBoxControllerView>());
  lobby::BindMatchStart(_container);
  Get<lobby::IStartModeGameController>()->StartGame(mode);
}

}  // namespace ringfall::core
