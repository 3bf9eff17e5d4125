#pragma once

#include <filesystem>
#include <string>

#include "kestrel/support/container.h"
#include "kestrel/support/ordered_map.h"

namespace kestrel {
class Texture;
}

namespace ringfall::services {

class IPlayerPrefsSecure;

// The cache of downloaded pictures, by file identifier.
class IExternalTextureStorage {
 public:
  virtual ~IExternalTextureStorage() = default;

  virtual void Initialization() = 0;
  // Decoded from its file every time. Null when there is none, or the file is gone or damaged.
  virtual std::shared_ptr<Texture> Get(const std::string& key) = 0;
  virtual void Set(const std::string& key, const Texture& texture) = 0;
};

// PNG files in the data folder; without one it keeps nothing. When it is full, the picture that was
// first stored longest ago goes.
class ExternalTextureStorage final : public IExternalTextureStorage {
 public:
  static constexpr std::size_t LimitItems = 15;
  static constexpr std::string_view StoragePrefsKey = "ExternalTextureStorage.KeyPrefs";
  static constexpr std::string_view StoragePeekPrefsKey = "ExternalTextureStoragePeek.KeyPrefs";

  using Inject = Needs<IPlayerPrefsSecure>;
  explicit ExternalTextureStorage(std::shared_ptr<IPlayerPrefsSecure> playerPrefs);

  void Initialization() override;
  std::shared_ptr<Texture> Get(const std::string& key) override;
  void Set(const std::string& key, const Texture& texture) override;

 private:
  using Stamps = OrderedMap<std::string, int>;

  bool CanHold(std::string_view key) const;
  void Evict(std::size_t room);
  void Drop(std::string key);
  void Reset();
  void Save();

  std::shared_ptr<IPlayerPrefsSecure> _playerPrefs;
  std::filesystem::path _storagePath;
  Stamps _dataStorage;
  int _storagePeek = 0;  // The last stamp given out.
};

}  // namespace ringfall::services
