/*
 * Wraps bot records as event content and reads them back. The writers put the record type's kCode
 * beside the serialized bytes, and the readers compare it before they deserialize. Length alone
 * would not tell the types apart: aim, bool and weapon records are all 4 bytes long.
 */
#pragma once

#include <optional>
#include <vector>

#include "services/network/network_value.h"
#include "services/network/records/bot_records.h"

// Bot records as the content of room events:
//
//   events.MasterRaiseEvent(ENetworkEvents::BotSpawn, ToNetworkValue(spawn), ETargetGroup::Others);
//   if (const auto spawn = ReadRecord<RelaySpawnBotData>(content)) { ... }
namespace ringfall::services {

template <class Record>
NetworkValue ToNetworkValue(const Record& record) {
  return relay::Record{Record::kCode, record.Serialize()};
}

template <class Record>
NetworkValue ToNetworkValue(const std::vector<Record>& records) {
  // The code is stored once for the whole array, so an empty one still reads back as an empty
  // vector rather than nothing.
  relay::RecordArray array{Record::kCode};
  for (const Record& record : records) {
    array.Items.push_back(record.Serialize());
  }
  return array;
}

// Both give nothing when the content is of another kind.
template <class Record>
std::optional<Record> ReadRecord(const NetworkValue& content) {
  const auto* record = content.TryAs<relay::Record>();
  return record && record->Code == Record::kCode ? Record::Deserialize(record->Data) : std::nullopt;
}

template <class Record>
std::optional<std::vector<Record>> ReadRecords(const NetworkValue& content) {
  const auto* array = content.TryAs<relay::RecordArray>();
  if (!array || array->Code != Record::kCode) {
    return std::nullopt;
  }
  std::vector<Record> records;
  for (const relay::Bytes& item : array->Items) {
    std::optional<Record> record = Record::Deserialize(item);
    if (!record) {
      // One malformed item voids the whole array, so a caller never gets a shortened list.
      return std::nullopt;
    }
    records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace ringfall::services
