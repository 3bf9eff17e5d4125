#pragma once

#include "game/modes/airplane/airplane.h"
#include "kestrel/support/container.h"

namespace ringfall::core {
class IAudioController;
class IKestrelEventMediator;
class IKestrelResourceProvider;
}  // namespace ringfall::core

namespace ringfall::game {

class IGameRoundController;
class IGameTimeProvider;
class ISpawnPointProviderAirplane;

struct AirplaneRoute {
  core::SpawnPointInfo Start;
  core::SpawnPointInfo Finish;
};

// From any route point to the one that is farthest from it.
AirplaneRoute DrawAirplaneRoute(const ISpawnPointProviderAirplane& points);

class IAirplaneFactory {
 public:
  virtual ~IAirplaneFactory() = default;
  // The airplane comes flying, with its camera. When an id names no route point, it flies a route
  // of its own.
  virtual std::shared_ptr<IAirplaneController> CreateAirplane(std::string_view startPointId,
                                                              std::string_view finishPointId) = 0;
};

class AirplaneFactory final : public IAirplaneFactory {
 public:
  static constexpr const char* kTemplatePath = "Airplane";

  using Inject =
      Needs<ISpawnPointProviderAirplane, core::IKestrelResourceProvider, core::IAudioController,
            IGameRoundController, IGameTimeProvider, core::IKestrelEventMediator>;
  AirplaneFactory(std::shared_ptr<ISpawnPointProviderAirplane> spawnPointProviderAirplane,
                  std::shared_ptr<core::IKestrelResourceProvider> resourceProvider,
                  std::shared_ptr<core::IAudioController> audioController,
                  std::shared_ptr<IGameRoundController> gameRoundController,
                  std::shared_ptr<IGameTimeProvider> gameTimeProvider,
                  std::shared_ptr<core::IKestrelEventMediator> kestrelEventMediator);

  std::shared_ptr<IAirplaneController> CreateAirplane(std::string_view startPointId,
                                                      std::string_view finishPointId) override;

 private:
  SceneObject& CreateObject() const;
  AirplaneRoute FindRoute(std::string_view startPointId, std::string_view finishPointId) const;

  std::shared_ptr<ISpawnPointProviderAirplane> _spawnPointProviderAirplane;
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  std::shared_ptr<core::IAudioController> _audioController;
  std::shared_ptr<IGameRoundController> _gameRoundController;
  std::shared_ptr<IGameTimeProvider> _gameTimeProvider;
  std::shared_ptr<core::IKestrelEventMediator> _kestrelEventMediator;
};

}  // namespace ringfall::game
