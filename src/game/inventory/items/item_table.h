#pragma once

#include <optional>

#include "core/providers/json_table.h"

namespace ringfall::game {

// A built-in table of records by key. Records are shared and never change.
template <class Record>
class ItemTable {
 public:
  using RecordPtr = std::shared_ptr<const Record>;

  // `keyName` is what the not-found message calls a key.
  ItemTable(std::shared_ptr<core::IKestrelResourceProvider> resources, std::string keyName)
      : _resources(std::move(resources)), _keyName(std::move(keyName)) {}

  // A failure keeps what was loaded before.
  void Load(std::string_view jsonPath) {
    Records records;
    for (auto& [key, record] :
         core::LoadTable<OrderedMap<std::string, Record>>(*_resources, jsonPath)) {
      records[key] = std::make_shared<const Record>(std::move(record));
    }
    _records = std::move(records);
  }

  RecordPtr Find(const std::string& key) const {
    const RecordPtr* record = Loaded().Find(key);
    return record ? *record : nullptr;
  }

  RecordPtr Get(const std::string& key) const {
    if (auto record = Find(key)) {
      return record;
    }
    throw Error("Error. Not found data for {}: {}", _keyName, key);
  }

  // In the order of the document.
  std::vector<RecordPtr> All() const { return Loaded().Values(); }

 private:
  using Records = OrderedMap<std::string, RecordPtr>;

  const Records& Loaded() const {
    if (!_records) {
      throw Error("Error. Data not loaded.");
    }
    return *_records;
  }

  std::shared_ptr<core::IKestrelResourceProvider> _resources;
  std::string _keyName;
  std::optional<Records> _records;
};

}  // namespace ringfall::game
