/*
 * Tells a container which class stands behind each interface of the base scene: the shared play
 * services first, then the wallet, the connector, the camera settings and the place triggers.
 */
#include "core/infrastructures/base_bindings.h"

#include "core/infrastructures/play_bindings.h"
#include "core/wallet/currency_storage.h"
#include "game/hud/cameras/camera_settings.h"
#include "lobby/place_triggers/place_trigger.h"
#include "services/network/connection/auto_connector.h"

namespace ringfall::core {
namespace {

using namespace game;
using namespace lobby;

void BindPlayer(Container& container) {
  container.Bind<ICameraSettings, BaseCameraSettings>();
}

void BindWindows(Container& container) {
  container.Bind<IBasePlaceTriggerController, BasePlaceTriggerController>();
}

}  // namespace

// BaseInfrastructure::Initialization calls this before its first Get, which would otherwise have
// no binding to find.
void BindBaseServices(Container& container) {
  BindPlayServices(container);
  container.Bind<IWallet, CurrencyStorage<ECurrencyType>>();
  container.Bind<services::IAutoConnector, services::AutoConnector>();
  BindPlayer(container);
  BindWindows(container);
}

}  // namespace ringfall::core
