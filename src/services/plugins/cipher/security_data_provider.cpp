/*
 * Seals a text into a JSON document of digest and ciphertext, opens such documents, and builds the
 * cipher from the product settings. Opening decrypts first and then compares the digest of the
 * result, so it yields a text only when both steps succeed. Sealing and opening need the same
 * password, salt and number.
 */
#include "services/plugins/cipher/security_data_provider.h"

#include "kestrel/io/crypto.h"
#include "kestrel/support/error.h"
#include "kestrel/support/json.h"
#include "kestrel/support/log.h"
#include "services/plugins/settings/product_settings.h"

namespace ringfall::services {

SecurityDataProvider::SecurityDataProvider(std::shared_ptr<IEncryptController> encryptController)
    : _encryptController(std::move(encryptController)) {}

std::optional<std::string> SecurityDataProvider::GetDataFromJson(std::string_view jsonData) const {
  const Json document = Json::TryParse(jsonData).value_or(Json());
  const auto hash = document.Find("hash");
  const auto data = document.Find("data");
  if (!hash || !data) {
    return std::nullopt;
  }
  try {
    // A field that is not a string goes in as empty text, which EncryptController refuses with an
    // exception. The catch below turns that into no result.
    std::string text = _encryptController->DecryptString(data->IsString() ? data->AsString() : "");
    // A digest that differs gives no result and no log entry; only an exception is logged.
    if (hash->IsString() && hash->AsString() == _encryptController->GetSaltMD5(text)) {
      return text;
    }
  } catch (const std::exception& exception) {
    Log::Error(exception.what());
  }
  return std::nullopt;
}

std::string SealDocument(const IEncryptController& cipher, std::string_view plaintext) {
  return Json::Object(
             {{"hash", cipher.GetSaltMD5(plaintext)}, {"data", cipher.EncryptString(plaintext)}})
      .Dump();
}

std::shared_ptr<IEncryptController> MakeEncryptController() {
  const ProductSettings& settings = ProductSettings::Current();
  const std::string bytes = Base64Decode(settings.SecurityDataSalt);
  EncryptController::Salt salt;
  // The copy below does not check for room: 9 bytes would run past the array of 8, and 7 would
  // leave its last element unset.
  if (bytes.size() != salt.size()) {
    throw Error("Error. The setting SecurityDataSalt must hold {} bytes.", salt.size());
  }
  std::ranges::copy(bytes, salt.begin());
  return std::make_shared<EncryptController>(settings.SecurityDataPassword, salt,
                                             settings.SecurityDataSaltHash);
}

}  // namespace ringfall::services
