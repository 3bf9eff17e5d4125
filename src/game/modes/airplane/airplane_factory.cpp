#include "game/modes/airplane/airplane_factory.h"

#include "core/providers/resource_provider.h"
#include "game/modes/airplane/airplane_camera_view.h"
#include "game/modes/airplane/airplane_controller.h"
#include "game/modes/airplane/airplane_view.h"
#include "game/modes/spawn_points/airplane_points.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/template.h"
#include "kestrel/support/error.h"
#include "kestrel/support/log.h"

namespace ringfall::game {

AirplaneRoute DrawAirplaneRoute(const ISpawnPointProviderAirplane& points) {
  const core::SpawnPointInfo start = points.GetRandomAirplaneSpawnPoint();
  return {start, points.GetFarAirplaneSpawnPoint(start.Position).value()};
}

AirplaneFactory::AirplaneFactory(
    std::shared_ptr<ISpawnPointProviderAirplane> spawnPointProviderAirplane,
    std::shared_ptr<core::IKestrelResourceProvider> resourceProvider,
    std::shared_ptr<core::IAudioController> audioController,
    std::shared_ptr<IGameRoundController> gameRoundController,
    std::shared_ptr<IGameTimeProvider> gameTimeProvider,
    std::shared_ptr<core::IKestrelEventMediator> kestrelEventMediator)
    : _spawnPointProviderAirplane(std::move(spawnPointProviderAirplane)),
      _resourceProvider(std::move(resourceProvider)),
      _audioController(std::move(audioController)),
      _gameRoundController(std::move(gameRoundController)),
      _gameTimeProvider(std::move(gameTimeProvider)),
      _kestrelEventMediator(std::move(kestrelEventMediator)) {}

std::shared_ptr<IAirplaneController> AirplaneFactory::CreateAirplane(
    std::string_view startPointId, std::string_view finishPointId) {
  SceneObject& object = CreateObject();
  const AirplaneRoute route = FindRoute(startPointId, finishPointId);
  const auto airplane = std::make_shared<AirplaneController>(
      _audioController, _gameRoundController, _gameTimeProvider, _kestrelEventMediator);
  core::BinderExtension::Bind(airplane, object.Require<AirplaneControllerView>());
  const auto camera = std::make_shared<AirplaneCameraController>();
  core::BinderExtension::Bind(camera, Camera::Main().Object().Add<AirplaneCameraView>());
  airplane->Initialize(route.Start, route.Finish);
  airplane->SetAirplaneCameraController(camera);
  return airplane;
}

SceneObject& AirplaneFactory::CreateObject() const {
  const auto recipe = _resourceProvider->LoadAsset<Template>(kTemplatePath);
  if (!recipe) {
    throw Error("Error. Airplane prefab at {} is null.", kTemplatePath);
  }
  return recipe->Instantiate();
}

AirplaneRoute AirplaneFactory::FindRoute(std::string_view startPointId,
                                         std::string_view finishPointId) const {
  const auto start = _spawnPointProviderAirplane->GetSpawnPointById(startPointId);
  const auto finish = _spawnPointProviderAirplane->GetSpawnPointById(finishPointId);
  if (start && finish) {
    return {*start, *finish};
  }
  Log::Warning("Warning. The room names no known route for the airplane; choosing one here.");
  return DrawAirplaneRoute(*_spawnPointProviderAirplane);
}

}  // namespace ringfall::game
