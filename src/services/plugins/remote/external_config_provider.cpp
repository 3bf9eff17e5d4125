/*
 * Turns a kind of configuration into its file identifier and passes the call to the data provider,
 * which does the caching and loading. Initialization must have filled the map before, since each
 * call looks its kind up there.
 */
#include "services/plugins/remote/external_config_provider.h"

namespace ringfall::services {

ExternalConfigProvider::ExternalConfigProvider(
    std::shared_ptr<IExternalDataProvider> externalDataProvider)
    : _externalDataProvider(std::move(externalDataProvider)) {}

void ExternalConfigProvider::GetString(EConfigType configType, StringCallback onLoaded) {
  _externalDataProvider->GetString(_fileIds.At(configType), std::move(onLoaded));
}

std::optional<std::string> ExternalConfigProvider::GetStringFromCache(
    EConfigType configType) const {
  // Age is not checked, so this can return a text that GetString would download again.
  return _externalDataProvider->GetStringFromCache(_fileIds.At(configType));
}

void ExternalConfigProvider::Discard(EConfigType configType) {
  _externalDataProvider->DiscardString(_fileIds.At(configType));
}

}  // namespace ringfall::services
