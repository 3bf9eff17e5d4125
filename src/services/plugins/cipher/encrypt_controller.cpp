/*
 * Turns text into Base64 ciphertext and back, with a key and vector derived from a password and
 * the stored salt, and computes MD5 digests. The calls without a password use the constructor's
 * and go on to those with one, which derive the key anew each time. A text decrypts only with the
 * password and salt that encrypted it. Nothing changes after construction.
 */
#include "services/plugins/cipher/encrypt_controller.h"

#include <fmt/format.h>

#include <stdexcept>

#include "kestrel/io/crypto.h"

namespace ringfall::services {
namespace {

// Part of the format: another count gives another key, and texts encrypted before would no longer
// decrypt.
constexpr int kIterations = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct CipherKey {
  std::string Key;
  std::string Iv;
};

// Draws one run of bytes and cuts it: 256 / 8 = 32 bytes of key, then 128 / 8 = 16 of vector, 48
// in all. The same password and salt give the same pair, so decryption needs no vector from the
// ciphertext.
CipherKey Derive(std::string_view password, std::string_view salt) {
  constexpr std::size_t kKeyBytes = EncryptController::KeySize / 8;
  constexpr std::size_t kIvBytes = EncryptController::BlockSize / 8;
  const std::string bytes = kestrel::DeriveKey(password, salt, kIterations, kKeyBytes + kIvBytes);
  return {bytes.substr(0, kKeyBytes), bytes.substr(kKeyBytes)};
}

void RequireNotEmpty(std::string_view value, std::string_view name) {
  if (value.empty()) {
    throw std::invalid_argument(fmt::format("Error. Argument is empty: {}", name));
  }
}

}  // namespace

EncryptController::EncryptController(std::string password, const Salt& salt, int saltHash)
    : _password(std::move(password)), _salt(salt.begin(), salt.end()), _saltHash(saltHash) {}

std::string EncryptController::EncryptString(std::string_view original) const {
  return EncryptString(original, _password);
}

std::string EncryptController::DecryptString(std::string_view encrypt) const {
  return DecryptString(encrypt, _password);
}

std::string EncryptController::GetMD5(std::string_view input) const {
  return kestrel::Md5Hex(input);
}

std::string EncryptController::GetSaltMD5(std::string_view input) const {
  // The number follows as decimal text: "abc" with the number 7 gives the digest of "abc7".
  return GetMD5(fmt::format("{}{}", input, _saltHash));
}

std::string EncryptController::EncryptString(std::string_view original,
                                             std::string_view password) const {
  RequireNotEmpty(original, "plainText");
  const auto [key, iv] = Derive(password, _salt);
  return kestrel::Base64Encode(kestrel::AesEncrypt(original, key, iv));
}

std::string EncryptController::DecryptString(std::string_view encrypt,
                                             std::string_view password) const {
  // Decoding comes before the check, because it is the decoded bytes that must not be empty.
  const std::string cipherText = kestrel::Base64Decode(encrypt);
  RequireNotEmpty(cipherText, "cipherText");
  const auto [key, iv] = Derive(password, _salt);
  const std::string text = kestrel::AesDecrypt(cipherText, key, iv);
  // The mark is cut off here, so a digest taken of the result does not cover it.
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace ringfall::services
