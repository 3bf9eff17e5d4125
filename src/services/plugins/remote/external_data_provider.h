#pragma once

#include <chrono>
#include <optional>

#include "kestrel/support/container.h"
#include "services/plugins/remote/external_data_loader.h"

namespace ringfall::services {

class IExternalStringStorage;
class IExternalTextureStorage;

// Remote files, from the cache where it can serve. A cached file is answered during the call, a
// download in a later frame.
class IExternalDataProvider {
 public:
  virtual ~IExternalDataProvider() = default;

  virtual void GetString(const std::string& dataId, StringCallback onLoaded) = 0;
  virtual void GetTexture(const std::string& dataId, TextureCallback onLoaded) = 0;
  // Of any age.
  virtual std::optional<std::string> GetStringFromCache(const std::string& dataId) const = 0;
  virtual std::shared_ptr<Texture> GetTextureFromCache(const std::string& dataId) = 0;
  // For a text that turned out to be useless: the next request downloads it again.
  virtual void DiscardString(const std::string& dataId) = 0;
};

class ExternalDataProvider final : public IExternalDataProvider, public Listener {
 public:
  // Pictures do not age.
  static constexpr std::chrono::seconds LifeTimeString{1000};

  using Inject = Needs<IExternalStringStorage, IExternalTextureStorage, IExternalDataLoader>;
  ExternalDataProvider(std::shared_ptr<IExternalStringStorage> stringStorage,
                       std::shared_ptr<IExternalTextureStorage> textureStorage,
                       std::shared_ptr<IExternalDataLoader> externalDataLoader);

  void GetString(const std::string& dataId, StringCallback onLoaded) override;
  void GetTexture(const std::string& dataId, TextureCallback onLoaded) override;
  std::optional<std::string> GetStringFromCache(const std::string& dataId) const override;
  std::shared_ptr<Texture> GetTextureFromCache(const std::string& dataId) override;
  void DiscardString(const std::string& dataId) override;

 private:
  std::shared_ptr<IExternalStringStorage> _stringStorage;
  std::shared_ptr<IExternalTextureStorage> _textureStorage;
  std::shared_ptr<IExternalDataLoader> _externalDataLoader;
};

}  // namespace ringfall::services
