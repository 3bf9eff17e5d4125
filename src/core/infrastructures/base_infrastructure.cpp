/*
 * Brings the base scene up and takes it down. Initialization binds the services, connects the
 * views from the scene's Storage, loads the wallet, starts audio, cameras and spawn points, and
 * registers three services for updates at the end. Dispose runs the base class's teardown and then
 * disposes services one by one.
 */
#include "core/infrastructures/base_infrastructure.h"

#include "core/audio/audio_controller.h"
#include "core/infrastructures/base_bindings.h"
#include "core/infrastructures/base_storage.h"
#include "core/screen_fade/screen_fade.h"
#include "core/wallet/currency_storage.h"
#include "game/hud/cameras/camera_settings.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/walking_camera/walking_camera.h"
#include "game/modes/audio/audio_controller_builder.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "game/modes/spawn_points/walking_camera_points.h"
#include "kestrel/scene/scenes.h"
#include "liveops/analytics/analytics_events.h"
#include "lobby/place_triggers/place_trigger.h"
#include "services/network/connection/auto_connector.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::core {

using namespace game;
using namespace liveops;
using namespace lobby;

void BaseInfrastructure::Initialization() {
  const auto& storage = Scenes::Current().Require<Storage>();
  BindBaseServices(_container);
  ConnectBaseViews(_container, storage);
  LoadData();
  Get<IAudioControllerBuilder>()->Build();
  // Set ahead of the screen event below, so that the event is sent with the base scene already
  // current.
  Get<IAnalyticsEvents>()->SetCurrentScene(ESceneType::Base);
  Get<ICameraSettings>()->Initialize();
  Get<ISpawnPointProviderPlayer>()->Initialize();
  Get<ISpawnPointProviderWalkingCamera>()->Initialize();
  Get<IAnalyticsEvents>()->SendEventUiScreen(EUiScreen::MainMenu);
  // Takes its point from the provider initialized just above, so it has to stay after that call.
  Get<IWalkingCamera>()->Play(
      Get<ISpawnPointProviderWalkingCamera>()->GetRandomAirplaneSpawnPoint(), nullptr);
  RegisterUpdates();
}

void BaseInfrastructure::LoadData() {
  Get<IWallet>()->Load();
}

// Comes last in Initialization, so that no update reaches these three before the wallet, the spawn
// points and the camera are set up.
void BaseInfrastructure::RegisterUpdates() {
  KestrelEventMediator->Register(Get<IWalkingCamera>());
  KestrelEventMediator->Register(Get<services::IAutoConnector>());
  KestrelEventMediator->Register(Get<IScreenFadeController>());
}

void BaseInfrastructure::Dispose() {
  // The lookups below happen after this call, so the base class's Dispose must leave the container
  // able to resolve them.
  InfrastructureTemplate::Dispose();
  Get<IAudioController>()->Dispose();
  Get<IAudioControllerBuilder>()->Dispose();
  Get<IBasePlaceTriggerController>()->Dispose();
  Get<ICameraControllerSwitcher>()->Dispose();
  Get<ICharactersStorage>()->Dispose();
  Get<IInputController>()->Dispose();
  Get<ICameraSettings>()->Dispose();
  Get<services::ITranslator>()->Dispose();
}

}  // namespace ringfall::core
