/*
 * Wraps OpenSSL's digest, key derivation, cipher and Base64 so that callers pass and receive whole
 * strings. Both AES functions share one helper and differ only in direction. A refused argument or
 * a failed call ends in Require, which throws, so a caller gets a complete result or none. Nothing
 * is kept between calls.
 */
#include "kestrel/io/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

namespace kestrel {
namespace {

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

// The values are those that EVP_CipherInit_ex takes for its direction argument, so a plain cast is
// enough.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool condition, const char* message) {
  if (!condition) {
    throw std::runtime_error(message);
  }
}

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL counts in int, and the output may be a third longer than the input.
int Size(std::string_view bytes) {
  Require(bytes.size() <= INT_MAX / 2, "Error. The data is too long to encode.");
  return static_cast<int>(bytes.size());
}

std::string Aes(Direction direction, std::string_view input, std::string_view key,
                std::string_view iv) {
  // OpenSSL gets bare pointers and reads 32 and 16 bytes whatever the strings hold, so a shorter
  // one would be read past its end.
  Require(key.size() == kAesKeySize, "Error. Key must have 32 bytes.");
  Require(iv.size() == kAesBlockSize, "Error. IV must have 16 bytes.");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv),
                                       static_cast<int>(direction)),
          "Error. AES is not available.");

  // The spare block is for the padding: 5 bytes encrypt to 16, and 16 bytes to 32. The resize
  // below drops what was not used.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The final call writes right behind the `body` bytes of the update. When decrypting, it is also
  // the one that checks the length and the padding.
  Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) &&
              EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
          "Error. The cipher text has a bad length or bad padding.");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr),
          "Error. MD5 is not available.");
  // Two digits for each byte, with a leading zero where needed: 10 becomes "0a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations,
                      std::size_t size) {
  std::string key(size, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Size(password), In(salt), Size(salt), iterations,
                                 Size(key), Out(key)),
          "Error. PBKDF2 is not available.");
  return key;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Aes(Direction::Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Aes(Direction::Decrypt, cipher, key, iv);
}

std::string Base64Encode(std::string_view bytes) {
  // Each started group of three bytes takes four characters, and one more holds the zero that
  // EVP_EncodeBlock appends. For 4 bytes that is 6 / 3 * 4 + 1 = 9; the returned count leaves out
  // the zero, so 8 remain.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
  return text;
}

std::string Base64Decode(std::string_view text) {
  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(
      EVP_ENCODE_CTX_new(), &EVP_ENCODE_CTX_free);
  Require(context != nullptr, "Error. Base64 is not available.");
  EVP_DecodeInit(context.get());

  // Four characters decode to at most three bytes, so the text's own length is room enough.
  std::string bytes(text.size(), '\0');
  int body = 0;
  int tail = 0;
  // OpenSSL takes a hyphen for the end of the text and ignores what follows it.
  Require(text.find('-') == std::string_view::npos &&
              EVP_DecodeUpdate(context.get(), Out(bytes), &body, In(text), Size(text)) >= 0 &&
              EVP_DecodeFinal(context.get(), Out(bytes) + body, &tail) >= 0,
          "Error. The text is not valid Base64.");
  bytes.resize(body + tail);
  return bytes;
}

}  // namespace kestrel
