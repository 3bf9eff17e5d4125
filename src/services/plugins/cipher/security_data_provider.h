#pragma once

#include <memory>
#include <optional>

#include "services/plugins/cipher/encrypt_controller.h"

namespace ringfall::services {

// Opens a sealed document: {"hash": digest of the plaintext, "data": its ciphertext}.
class ISecurityDataProvider {
 public:
  virtual ~ISecurityDataProvider() = default;

  // The plaintext, or nothing when the document does not decrypt or its digest does not match.
  virtual std::optional<std::string> GetDataFromJson(std::string_view jsonData) const = 0;
};

class SecurityDataProvider final : public ISecurityDataProvider {
 public:
  explicit SecurityDataProvider(std::shared_ptr<IEncryptController> encryptController);

  std::optional<std::string> GetDataFromJson(std::string_view jsonData) const override;

 private:
  std::shared_ptr<IEncryptController> _encryptController;
};

// The document that GetDataFromJson opens to this plaintext.
std::string SealDocument(const IEncryptController& cipher, std::string_view plaintext);

// The cipher with the product's password, salt and number.
std::shared_ptr<IEncryptController> MakeEncryptController();

}  // namespace ringfall::services
