/*
 * Initialization only looks up the scene's storage component and drops the result.
 */
#include "core/infrastructures/loading_infrastructure.h"

#include "kestrel/scene/scenes.h"

namespace ringfall::core {

void LoadingInfrastructure::Initialization() {
  Scenes::Current().Require<LoadingSoloBehaviorStorage>();
}

}  // namespace ringfall::core
