#include "core/infrastructures/login_infrastructure.h"

#include "kestrel/scene/scenes.h"

namespace ringfall::core {

void LoginInfrastructure::Initialization() {
  Scenes::Current().Require<LoginSoloBehaviorStorage>();
}

}  // namespace ringfall::core
