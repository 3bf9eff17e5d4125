#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ringfall::services {

// The cipher of the remote documents. Ciphertexts are Base64; a failure throws.
class IEncryptController {
 public:
  virtual ~IEncryptController() = default;

  virtual std::string EncryptString(std::string_view original) const = 0;
  virtual std::string DecryptString(std::string_view encrypt) const = 0;
  virtual std::string GetMD5(std::string_view input) const = 0;
  // The digest that a document carries: of the input followed by the product's number.
  virtual std::string GetSaltMD5(std::string_view input) const = 0;
};

// AES-256-CBC, with key and vector drawn from the password and the salt by PBKDF2.
class EncryptController final : public IEncryptController {
 public:
  using Salt = std::array<std::uint8_t, 8>;

  static constexpr int KeySize = 256;    // Bits.
  static constexpr int BlockSize = 128;  // Bits.

  EncryptController(std::string password, const Salt& salt, int saltHash);

  std::string EncryptString(std::string_view original) const override;
  std::string DecryptString(std::string_view encrypt) const override;
  std::string GetMD5(std::string_view input) const override;
  std::string GetSaltMD5(std::string_view input) const override;

  std::string EncryptString(std::string_view original, std::string_view password) const;
  std::string DecryptString(std::string_view encrypt, std::string_view password) const;

 private:
  std::string _password;
  std::string _salt;
  int _saltHash;
};

}  // namespace ringfall::services
