#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"

namespace ringfall::core {
class IKestrelEventMediator;
}
namespace ringfall::services {
class INetworkTimeProvider;
}

namespace ringfall::game {

// A clock that runs with the frames, and catches up with the room after time in the background.
class IGameTimeProvider : public virtual IDisposable {
 public:
  // In seconds; 0 until the room's time is known.
  virtual float GameTime() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
};

class GameTimeProvider final : public IGameTimeProvider,
                               public core::IUpdatable,
                               public core::IApplicationPauseListener,
                               public Listener {
 public:
  using Inject = Needs<services::INetworkTimeProvider, core::IKestrelEventMediator>;
  GameTimeProvider(std::shared_ptr<services::INetworkTimeProvider> networkTimeProvider,
                   std::shared_ptr<core::IKestrelEventMediator> mediator)
      : _networkTimeProvider(std::move(networkTimeProvider)), _mediator(std::move(mediator)) {}

  float GameTime() const override;
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize() override;
  void CustomUpdate(float deltaTime) override;
  void OnApplicationPause(bool pauseStatus) override;
  void Dispose() override;

 private:
  std::shared_ptr<services::INetworkTimeProvider> _networkTimeProvider;
  std::shared_ptr<core::IKestrelEventMediator> _mediator;
  bool _isInitialized = false;
  double _serverTimeOnStart = 0;
  float _clientTimeOnStart = 0;
  // How far the frames have fallen behind the room.
  float _deltaTime = 0;
};

}  // namespace ringfall::game
