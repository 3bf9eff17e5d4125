#include "services/plugins/store/player_prefs_secure.h"

#include "kestrel/io/preferences.h"
#include "kestrel/support/log.h"
#include "services/plugins/settings/product_settings.h"
#include "services/plugins/store/hash_signer.h"

namespace ringfall::services {
namespace {

// A store that cannot be written leaves the value where it is: the reader goes on without it.
void SetAsideWithWarning(std::string_view key, std::string_view why) {
  if (const auto aside = Preferences::Current().SetAside(key)) {
    Log::Warning("Warning. The stored \"{}\" {}, and was set aside as \"{}\".", key, why, *aside);
  } else {
    Log::Warning("Warning. The stored \"{}\" {}, and is left in place.", key, why);
  }
}

}  // namespace

PlayerPrefsSecure::PlayerPrefsSecure(std::shared_ptr<IHashSigner> encoder)
    : _encoder(std::move(encoder)) {}

std::string PlayerPrefsSecure::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
  const auto stored = Preferences::Current().FindString(key);
  if (!stored) {
    // A number or an empty value where a text belongs, as another program may leave it.
    if (Preferences::Current().Contains(key)) {
      SetAsideWithWarning(key, "is not a text");
    }
    return std::string(defaultValue);
  }
  if (auto verified = _encoder->Decode(*stored, {key})) {
    return std::move(*verified);
  }
  SetAsideWithWarning(key, "does not match its signature");
  return std::string(defaultValue);
}

void PlayerPrefsSecure::SetString(std::string_view key, std::string_view value) {
  Preferences::Current().SetString(key, _encoder->Encode(value, {key}));
}

float PlayerPrefsSecure::GetFloat(std::string_view key, float defaultValue) const {
  return Preferences::Current().FindFloat(key).value_or(defaultValue);
}

void PlayerPrefsSecure::SetFloat(std::string_view key, float value) {
  Preferences::Current().SetFloat(key, value);
}

int PlayerPrefsSecure::GetInt(std::string_view key, int defaultValue) const {
  return Preferences::Current().FindInt(key).value_or(defaultValue);
}

void PlayerPrefsSecure::SetInt(std::string_view key, int value) {
  Preferences::Current().SetInt(key, value);
}

bool PlayerPrefsSecure::HasKey(std::string_view key) const {
  return Preferences::Current().Contains(key);
}

void PlayerPrefsSecure::DeleteKey(std::string_view key) {
  Preferences::Current().Remove(key);
}

void PlayerPrefsSecure::DeleteAll() {
  Preferences::Current().Clear();
}

void PlayerPrefsSecure::SetAside(std::string_view key, std::string_view why) {
  if (Preferences::Current().Contains(key)) {
    SetAsideWithWarning(key, why);
  }
}

bool PlayerPrefsSecure::KeepCopy(std::string_view key, std::string_view why) {
  const auto copy = Preferences::Current().KeepCopy(key);
  if (copy && copy->IsNew) {
    Log::Warning("Warning. The stored \"{}\" {}, and a copy of it as it was is kept as \"{}\".",
                 key, why, copy->Key);
  }
  return copy.has_value();
}

void PlayerPrefsSecure::Save() {
  Preferences::Current().Flush();
}

std::shared_ptr<IPlayerPrefsSecure> MakePlayerPrefsSecure() {
  return std::make_shared<PlayerPrefsSecure>(std::make_shared<StringHashSigner>(
      std::make_shared<MD5HashAlgorithm>(), ProductSettings::Current().SigningConstant));
}

}  // namespace ringfall::services
