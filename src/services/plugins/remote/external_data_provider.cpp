/*
 * Answers requests for remote texts and pictures from the caches or through the loader. A cached
 * text serves for 1000 seconds, a cached picture as long as the storage returns it. Otherwise the
 * file is downloaded, put in the cache if it came, and then handed to the caller.
 */
#include "services/plugins/remote/external_data_provider.h"

#include "kestrel/support/log.h"
#include "services/plugins/remote/external_string_storage.h"
#include "services/plugins/remote/external_texture_storage.h"

namespace ringfall::services {

ExternalDataProvider::ExternalDataProvider(std::shared_ptr<IExternalStringStorage> stringStorage,
                                           std::shared_ptr<IExternalTextureStorage> textureStorage,
                                           std::shared_ptr<IExternalDataLoader> externalDataLoader)
    : _stringStorage(std::move(stringStorage)),
      _textureStorage(std::move(textureStorage)),
      _externalDataLoader(std::move(externalDataLoader)) {}

void ExternalDataProvider::GetString(const std::string& dataId, StringCallback onLoaded) {
  const auto item = _stringStorage->Get(dataId);
  // The limit itself is excluded: a text stored 999 seconds ago is served, one of 1000 seconds is
  // downloaded again.
  if (item && Clock::Current().LocalNow() - item->Time < LifeTimeString) {
    onLoaded(true, item->Data);
    return;
  }
  // The identifier and the callback are captured by value, because this call has returned by the
  // time the download ends.
  const auto complete = [this, dataId, onLoaded](bool success, const std::string& text) {
    if (success) {
      // A full disk must not keep the file from the caller.
      Guarded([&] { _stringStorage->Set(dataId, text); });
    }
    // A failure is passed on as it is, even if an expired text is still stored. A caller who would
    // accept that one asks GetStringFromCache.
    onLoaded(success, text);
  };
  _externalDataLoader->LoadString(dataId, {this, complete});
}

void ExternalDataProvider::GetTexture(const std::string& dataId, TextureCallback onLoaded) {
  if (const auto cached = _textureStorage->Get(dataId)) {
    onLoaded(true, cached);
    return;
  }
  const auto complete = [this, dataId, onLoaded](bool success,
                                                 const std::shared_ptr<Texture>& texture) {
    if (success) {
      // The texture is dereferenced for the cache, so a success must come with one that is not
      // null.
      Guarded([&] { _textureStorage->Set(dataId, *texture); });
    }
    onLoaded(success, texture);
  };
  _externalDataLoader->LoadTexture(dataId, {this, complete});
}

std::optional<std::string> ExternalDataProvider::GetStringFromCache(
    const std::string& dataId) const {
  const auto item = _stringStorage->Get(dataId);
  return item ? std::optional(item->Data) : std::nullopt;
}

std::shared_ptr<Texture> ExternalDataProvider::GetTextureFromCache(const std::string& dataId) {
  return _textureStorage->Get(dataId);
}

// Without this, GetString would go on serving the useless text until its 1000 seconds are over.
void ExternalDataProvider::DiscardString(const std::string& dataId) {
  _stringStorage->Remove(dataId);
}

}  // namespace ringfall::services
