#include "core/infrastructures/login_infrastructure.h"

#include "kestrel/scene/scenes.h"
#include "services/network/connection/auto_connector.h"

namespace ringfall::core {

void LoginInfrastructure::Initialization() {
  Scenes::Current().Require<LoginSoloBehaviorStorage>();
  _container.Bind<services::IAutoConnector, services::AutoConnector>();

  const auto autoConnector = Get<services::IAutoConnector>();
  autoConnector->ConnectToBestServer(services::PlayableRegions(), nullptr);
  KestrelEventMediator->Register(autoConnector);
}

}  // namespace ringfall::core
