/*
 * Gives access to remote configuration by kind, so that callers need no file identifiers.
 * Initialization supplies the identifiers and comes before the other calls. GetString may start a
 * download, while GetStringFromCache only looks at what is stored. After Discard the cache has
 * nothing to offer, and the next GetString downloads the document.
 */
#pragma once

#include "kestrel/support/enum.h"
#include "kestrel/support/ordered_map.h"
#include "services/plugins/remote/external_data_provider.h"

namespace ringfall::services {

// A new kind also needs a file identifier in the map given to Initialization.
KESTREL_ENUM(EConfigType, Offerwall, ABTests);

// The remote configuration documents by kind, still sealed. RemoteTable opens and reads them.
class IExternalConfigProvider {
 public:
  using FileIds = OrderedMap<EConfigType, std::string>;

  virtual ~IExternalConfigProvider() = default;

  virtual void Initialization(FileIds fileIds) = 0;
  virtual void GetString(EConfigType configType, StringCallback onLoaded) = 0;
  virtual std::optional<std::string> GetStringFromCache(EConfigType configType) const = 0;
  // Takes a refused document out of the cache.
  virtual void Discard(EConfigType configType) = 0;
};

class ExternalConfigProvider final : public IExternalConfigProvider {
 public:
  using Inject = Needs<IExternalDataProvider>;
  explicit ExternalConfigProvider(std::shared_ptr<IExternalDataProvider> externalDataProvider);

  // Replaces the whole map, so a kind that the new one lacks loses its identifier.
  void Initialization(FileIds fileIds) override { _fileIds = std::move(fileIds); }
  void GetString(EConfigType configType, StringCallback onLoaded) override;
  std::optional<std::string> GetStringFromCache(EConfigType configType) const override;
  void Discard(EConfigType configType) override;

 private:
  std::shared_ptr<IExternalDataProvider> _externalDataProvider;
  FileIds _fileIds;
};

}  // namespace ringfall::services
