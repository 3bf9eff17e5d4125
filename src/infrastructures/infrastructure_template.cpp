/*
 * Gives a scene root its container and passes engine events on to the scene's mediator. Update,
 * pause and quit calls go straight through, so a service hears of them by registering there.
 */
#include "infrastructures/infrastructure_template.h"

#include "core/message_box/message_box.h"
#include "core/message_box/progress_notice.h"
#include "infrastructures/shared_container.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::core {

InfrastructureTemplate::InfrastructureTemplate(SharedContainer& shared)
    : KestrelApi(shared.Container().Resolve<IKestrelAPI>()),
      KestrelEventMediator(std::make_shared<core::KestrelEventMediator>()) {
  shared.Inject(_container);
  _container.BindInstance<IKestrelEventMediator>(KestrelEventMediator);
}

void InfrastructureTemplate::CustomUpdate(float deltaTime) {
  KestrelEventMediator->CustomUpdate(deltaTime);
  // The test is repeated on each update because a box can be bound late: the login scene binds its
  // own only when it starts a match.
  if (_container.Has<IMessageBox>() && MayInterrupt()) {
    Get<ProgressNotice>()->ShowIfDue(Get<IMessageBox>(), *Get<services::ITranslator>());
  }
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
