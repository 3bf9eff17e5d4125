#include "services/plugins/store/player_prefs_secure.h"

#include "kestrel/io/preferences.h"
#include "services/plugins/settings/product_settings.h"
#include "services/plugins/store/hash_signer.h"

namespace ringfall::services {

PlayerPrefsSecure::PlayerPrefsSecure(std::shared_ptr<IHashSigner> encoder)
    : _encoder(std::move(encoder)) {}

std::string PlayerPrefsSecure::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
  const auto stored = Preferences::Current().FindString(key);
  const auto verified = stored ? _encoder->Decode(*stored, {key}) : std::nullopt;
  return verified.value_or(std::string(defaultValue));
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

void PlayerPrefsSecure::Save() {
  Preferences::Current().Flush();
}

std::shared_ptr<IPlayerPrefsSecure> MakePlayerPrefsSecure() {
  return std::make_shared<PlayerPrefsSecure>(std::make_shared<StringHashSigner>(
      std::make_shared<MD5HashAlgorithm>(), ProductSettings::Current().SigningConstant));
}

}  // namespace ringfall::services
