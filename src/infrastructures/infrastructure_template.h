#pragma once

#include "core/lifecycle/event_mediator.h"
#include "core/lifecycle/infrastructure.h"
#include "core/lifecycle/kestrel_api.h"
#include "kestrel/support/container.h"

namespace ringfall::core {

class SharedContainer;

// Base of every scene's root. It owns the scene's mediator and its container, which starts with the
// run-long services and that mediator, and through them all of the scene's logic.
class InfrastructureTemplate : public IInfrastructure, public Listener {
 public:
  explicit InfrastructureTemplate(SharedContainer& shared);

  void CustomUpdate(float deltaTime) override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;
  // Stops every routine on the entry object, whoever started it, and empties the mediator.
  void Dispose() override;

  // For tools and tests that watch the game.
  Container& SceneContainer() { return _container; }

 protected:
  // Whether a box may open now to tell what became of the saved progress; otherwise the telling
  // waits.
  virtual bool MayInterrupt() { return true; }

  template <class Interface>
  std::shared_ptr<Interface> Get() {
    return _container.Resolve<Interface>();
  }
  template <class... Services>
  void DisposeAll() {
    (Get<Services>()->Dispose(), ...);
  }

  const std::shared_ptr<IKestrelAPI> KestrelApi;
  const std::shared_ptr<IKestrelEventMediator> KestrelEventMediator;
  Container _container;
};

}  // namespace ringfall::core
