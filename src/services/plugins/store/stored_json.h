#pragma once

#include "kestrel/support/json_mapper.h"
#include "kestrel/support/log.h"
#include "services/plugins/store/player_prefs_secure.h"

namespace ringfall::services {

// The value kept as JSON under a key. Nothing when there is none, when its signature fails, or,
// with a warning, when it does not have the shape of a T.
template <class T>
std::optional<T> LoadStored(const IPlayerPrefsSecure& playerPrefs, std::string_view key) {
  const std::string text = playerPrefs.GetString(key, "");
  if (text.empty()) {
    return std::nullopt;
  }
  try {
    if (const Json json = Json::Parse(text); !json.IsNull()) {
      return JsonMapper::Current().Read<T>(json);
    }
  } catch (const std::exception& exception) {
    Log::Warning("Warning. The stored \"{}\" is ignored: {}", key, exception.what());
  }
  return std::nullopt;
}

template <class T>
void SaveStored(IPlayerPrefsSecure& playerPrefs, std::string_view key, const T& value) {
  playerPrefs.SetString(key, JsonMapper::Current().ToText(value));
}

}  // namespace ringfall::services
