/*
 * Runs the login scene: it starts audio at the player's volumes, sets the FPS display from the
 * config and asks the connector for the best server. The callback given to the connector loads the
 * next scene. The connector is also registered with the mediator for its updates.
 */
#include "core/infrastructures/login_infrastructure.h"

#include "core/audio/audio_controller.h"
#include "core/config/configs_provider.h"
#include "core/infrastructures/developer_options.h"
#include "core/profile/shared_data.h"
#include "core/ui/fps_display.h"
#include "kestrel/scene/scenes.h"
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
  autoConnector->ConnectToBestServer(
      services::PlayableRegions(), {this, [this] {
                                      // The start scene option is used up here: exchange returns
                                      // it and leaves Base in its place, so a later login in the
                                      // same run goes on to Base.
                                      Get<INavigation>()->LoadScene(std::exchange(
                                          Launch::Current().Options.StartScene, ESceneType::Base));
                                    }});
  KestrelEventMediator->Register(autoConnector);
}

}  // namespace ringfall::core
