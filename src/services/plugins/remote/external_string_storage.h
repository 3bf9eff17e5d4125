/*
 * Declares a cache that keeps each downloaded text with the time of its storing. Callers handle a
 * StringDataItem with a DateTime, while the private StoredItem holds that time as a number for the
 * JSON. The cache does not judge age: it returns the time and leaves the decision to the caller.
 */
#pragma once

#include "kestrel/support/clock.h"
#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"

namespace ringfall::services {

class IPlayerPrefsSecure;

struct StringDataItem {
  DateTime Time;  // On the local clock, when the text was stored.
  std::string Data;
};

// The cache of downloaded texts, by file identifier.
class IExternalStringStorage {
 public:
  virtual ~IExternalStringStorage() = default;

  virtual void Initialization() = 0;
  // Nothing when the identifier is unknown; an old text is still returned.
  virtual std::optional<StringDataItem> Get(const std::string& dataId) const = 0;
  // Replaces a text already stored under the identifier, and keeps the given time.
  virtual void Set(const std::string& dataId, StringDataItem dataItem) = 0;
  // Stamps the text with the present time.
  virtual void Set(const std::string& dataId, std::string response) = 0;
  virtual void Remove(const std::string& dataId) = 0;
};

class ExternalStringStorage final : public IExternalStringStorage {
 public:
  // Names the saved table. Under another key, the texts of earlier runs would not be found.
  static constexpr std::string_view ExternalStringStoragePrefsKey =
      "ExternalStringStorage.KeyPrefs";

  using Inject = Needs<IPlayerPrefsSecure>;
  explicit ExternalStringStorage(std::shared_ptr<IPlayerPrefsSecure> playerPrefs);

  void Initialization() override;
  std::optional<StringDataItem> Get(const std::string& dataId) const override;
  void Set(const std::string& dataId, StringDataItem dataItem) override;
  void Set(const std::string& dataId, std::string response) override;
  void Remove(const std::string& dataId) override;

 private:
  // The saved form of an item. A new field must also be named in KESTREL_JSON to be mapped.
  struct StoredItem {
    std::int64_t Time = 0;  // Milliseconds since 1970.
    std::string Data;
    KESTREL_JSON(Time, Data);
  };
  using Table = OrderedMap<std::string, StoredItem>;

  std::shared_ptr<IPlayerPrefsSecure> _playerPrefs;
  // The copy that Get reads, and from which the saved one is rewritten.
  Table _dataStorage;
};

}  // namespace ringfall::services
