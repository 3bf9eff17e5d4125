/*
 * Gives the relay client a check for each bot record code: an event's bytes count as valid when
 * the record's own Deserialize accepts them.
 */
#include "services/network/records/custom_types_builder.h"

#include "services/network/records/bot_records.h"
#include "services/network/relay_client.h"

namespace ringfall::services {
namespace {

template <class Record>
bool IsValid(relay::ByteView bytes) {
  // Only the verdict is kept; ReadRecord decodes the bytes again for its caller.
  return Record::Deserialize(bytes).has_value();
}

template <class... Records>
void Register() {
  (Relay().RegisterRecordType(Records::kCode, &IsValid<Records>), ...);
}

}  // namespace

void RelayCustomTypesBuilder::Initialization() {
  Register<RelayAiAimBotData, RelayUpdateBotData, RelayAiMoveBotData, RelayAirdropBotData,
           RelayBoolBotData, RelayDieBotData, RelaySpawnBotData, RelayStartBotData,
           RelayStatBotData, RelayWeaponBotData>();
}

}  // namespace ringfall::services
