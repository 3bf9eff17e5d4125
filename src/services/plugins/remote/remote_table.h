#pragma once

#include "kestrel/support/json_mapper.h"
#include "kestrel/support/log.h"
#include "services/plugins/cipher/security_data_provider.h"
#include "services/plugins/remote/external_config_provider.h"

namespace ringfall::services {

// Fetches one remote document, opens it and reads it as a JSON array of records. A document that is
// refused, or is no such array, does not stay in the cache.
template <class Record>
class RemoteTable final : public Listener {
 public:
  using Records = std::optional<std::vector<Record>>;

  RemoteTable(EConfigType type, std::shared_ptr<IExternalConfigProvider> configs,
              std::shared_ptr<ISecurityDataProvider> security)
      : _type(type), _configs(std::move(configs)), _security(std::move(security)) {}

  // Answers during the call or in a later frame; with nothing on any failure.
  void Load(Delegate<const Records&> onLoaded) {
    const auto complete = [this, onLoaded](bool success, const std::string& document) {
      const Records records = success ? Read(document) : std::nullopt;
      if (success && !records) {
        Log::Warning("Warning. The remote {} document is refused.", _type);
        _configs->Discard(_type);
      }
      onLoaded(records);
    };
    _configs->GetString(_type, {this, complete});
  }

 private:
  Records Read(const std::string& document) const {
    const auto json = Json::TryParse(_security->GetDataFromJson(document).value_or(""));
    if (!json || !json->IsArray()) {
      return std::nullopt;
    }
    try {
      return JsonMapper::Current().Read<std::vector<Record>>(*json);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  EConfigType _type;
  std::shared_ptr<IExternalConfigProvider> _configs;
  std::shared_ptr<ISecurityDataProvider> _security;
};

}  // namespace ringfall::services
