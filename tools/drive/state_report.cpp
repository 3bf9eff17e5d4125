#include "drive/state_report.h"

#include "core/wallet/currency_storage.h"
#include "drive/screen_reading.h"
#include "kestrel/scene/scenes.h"
#include "services/network/relay_client.h"
#include "services/network/rooms/room_data_provider.h"
#include "services/plugins/store/player_prefs_secure.h"

namespace ringfall::drive {
namespace {

// Null outside a room.
Json ReportRoom(Container& scene) {
  if (services::Relay().Room() == nullptr) {
    return {};
  }
  const auto room = scene.Resolve<services::INetworkRoomDataProvider<EGameMode>>();
  return Json::Object({{"name", room->GetRoomName()},
                       {"mode", EnumName(room->GetGameMode())},
                       {"master", services::Relay().IsMaster()}});
}

// From the store, because not every scene has a wallet.
Json ReportWallet(Container& scene) {
  const auto wallet = scene.Create<core::CurrencyStorage<core::ECurrencyType>>();
  wallet->Load();
  Json balances = Json::Object();
  for (const auto currency : EnumValues<core::ECurrencyType>()) {
    balances.Set(EnumName(currency), wallet->GetCurrency(currency));
  }
  return balances;
}

}  // namespace

Json ReportState(Container& scene) {
  return Json::Object({{"scene", Scenes::Current().ActiveName()},
                       {"room", ReportRoom(scene)},
                       {"wallet", ReportWallet(scene)},
                       {"texts", ListVisibleTexts()},
                       {"buttons", ListPressablePaths()}});
}

}  // namespace ringfall::drive
