#include "infrastructures/infrastructure_template.h"

#include "infrastructures/shared_container.h"

namespace ringfall::core {

InfrastructureTemplate::InfrastructureTemplate(SharedContainer& shared)
    : KestrelApi(shared.Container().Resolve<IKestrelAPI>()),
      KestrelEventMediator(std::make_shared<core::KestrelEventMediator>()) {
  shared.Inject(_container);
  _container.BindInstance<IKestrelEventMediator>(KestrelEventMediator);
}

void InfrastructureTemplate::CustomUpdate(float deltaTime) {
  KestrelEventMediator->CustomUpdate(deltaTime);
}

void InfrastructureTemplate::OnApplicationPause(bool pauseStatus) {
  KestrelEventMediator->OnApplicationPause(pauseStatus);
}

void InfrastructureTemplate::OnApplicationQuit() {
  KestrelEventMediator->OnApplicationQuit();
}

void InfrastructureTemplate::Dispose() {
  KestrelApi->StopAllCoroutines();
  KestrelEventMediator->Dispose();
}

}  // namespace ringfall::core
