#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Hashes, the cipher and Base64. Bytes travel in strings; a failure is a std::runtime_error.
namespace kestrel {

// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// PBKDF2 with HMAC-SHA1: `size` bytes of key material.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations,
                      std::size_t size);

// AES-256 in CBC mode with PKCS7 padding. The key has 32 bytes and the vector 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The standard alphabet with "=" padding. Encoding writes no line breaks; decoding skips them.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

}  // namespace kestrel
