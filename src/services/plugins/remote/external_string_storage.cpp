/*
 * Keeps the texts and their times in a table in memory, and saves the whole table through the
 * player preferences after a change. Reading uses memory alone. Initialization must come before
 * the first Set, which would otherwise save a table without the items of earlier runs.
 */
#include "services/plugins/remote/external_string_storage.h"

#include "services/plugins/store/stored_json.h"

namespace ringfall::services {

ExternalStringStorage::ExternalStringStorage(std::shared_ptr<IPlayerPrefsSecure> playerPrefs)
    : _playerPrefs(std::move(playerPrefs)) {}

void ExternalStringStorage::Initialization() {
  // When no table can be loaded, the cache starts empty.
  _dataStorage = LoadStored<Table>(*_playerPrefs, ExternalStringStoragePrefsKey).value_or(Table());
}

std::optional<StringDataItem> ExternalStringStorage::Get(const std::string& dataId) const {
  if (const StoredItem* item = _dataStorage.Find(dataId)) {
    return StringDataItem{DateTime(DateTime::duration(item->Time)), item->Data};
  }
  return std::nullopt;
}

void ExternalStringStorage::Set(const std::string& dataId, StringDataItem dataItem) {
  // The time is saved as a bare count in DateTime's own unit, and Get rebuilds it from that count,
  // so the two must change together.
  _dataStorage[dataId] = {dataItem.Time.time_since_epoch().count(), std::move(dataItem.Data)};
  SaveStored(*_playerPrefs, ExternalStringStoragePrefsKey, _dataStorage);
}

void ExternalStringStorage::Set(const std::string& dataId, std::string response) {
  Set(dataId, StringDataItem{Clock::Current().LocalNow(), std::move(response)});
}

void ExternalStringStorage::Remove(const std::string& dataId) {
  // Nothing is saved when the identifier was not there.
  if (_dataStorage.Remove(dataId)) {
    SaveStored(*_playerPrefs, ExternalStringStoragePrefsKey, _dataStorage);
  }
}

}  // namespace ringfall::services
