#include "services/plugins/remote/external_texture_storage.h"

#include "kestrel/io/files.h"
#include "kestrel/render/texture.h"
#include "kestrel/scene/engine.h"
#include "services/plugins/remote/downloaded_texture.h"
#include "services/plugins/remote/file_id.h"
#include "services/plugins/store/stored_json.h"

namespace ringfall::services {

namespace fs = std::filesystem;

ExternalTextureStorage::ExternalTextureStorage(std::shared_ptr<IPlayerPrefsSecure> playerPrefs)
    : _playerPrefs(std::move(playerPrefs)) {}

void ExternalTextureStorage::Initialization() {
  if (const fs::path& folder = Engine::Current().Options().DataFolder; !folder.empty()) {
    _storagePath = folder / "TextureStorage";
  }
  if (auto stored = LoadStored<Stamps>(*_playerPrefs, StoragePrefsKey)) {
    _dataStorage = std::move(*stored);
    _storagePeek = _playerPrefs->GetInt(StoragePeekPrefsKey, 0);
    Evict(0);
  } else {
    Reset();
  }
}

std::shared_ptr<Texture> ExternalTextureStorage::Get(const std::string& key) {
  if (!CanHold(key) || !_dataStorage.Contains(key)) {
    return nullptr;
  }
  if (std::error_code error; fs::create_directories(_storagePath, error)) {
    Reset();
    Save();
    return nullptr;
  }
  const std::optional<std::string> bytes = ReadFile(_storagePath / key);
  auto texture = bytes ? DecodeDownloadedTexture(*bytes, key) : nullptr;
  if (!texture) {
    Drop(key);
  }
  return texture;
}

void ExternalTextureStorage::Set(const std::string& key, const Texture& texture) {
  if (!CanHold(key)) {
    return;
  }
  if (!_dataStorage.Contains(key)) {
    Evict(1);
    // The counter is stored unsigned, so it may hold anything.
    _storagePeek = std::min(_storagePeek, std::numeric_limits<int>::max() - 1) + 1;
    _dataStorage[key] = _storagePeek;
  }
  WriteFile(_storagePath / key, EncodePng(texture.Pixels()));
  Save();
}

bool ExternalTextureStorage::CanHold(std::string_view key) const {
  return !_storagePath.empty() && IsFileId(key);
}

void ExternalTextureStorage::Evict(std::size_t room) {
  while (_dataStorage.size() > LimitItems - room) {
    Drop(std::ranges::min_element(_dataStorage, {}, &Stamps::Entry::second)->first);
  }
}

void ExternalTextureStorage::Drop(std::string key) {
  _dataStorage.Remove(key);
  if (std::error_code absent; CanHold(key)) {
    fs::remove(_storagePath / key, absent);
  }
}

void ExternalTextureStorage::Reset() {
  _dataStorage.Clear();
  _storagePeek = 0;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(_storagePath, ignored)) {
    if (!entry.is_directory(ignored)) {
      fs::remove(entry.path(), ignored);
    }
  }
}

void ExternalTextureStorage::Save() {
  SaveStored(*_playerPrefs, StoragePrefsKey, _dataStorage);
  _playerPrefs->SetInt(StoragePeekPrefsKey, _storagePeek);
}

}  // namespace ringfall::services
