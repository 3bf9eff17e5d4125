/*
 * Holds the hash, key derivation, Base64 and AES helpers to fixed answers, to round trips over
 * awkward lengths, and to a std::runtime_error for input they must refuse.
 */
#include "kestrel/io/crypto.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Base64Encode(DeriveKey("password", "salt", 2, 20)), "6mjZIitar1wESghofa2O7LcvxMm=");
}

TEST(Crypto, Base64RoundTripsEveryPaddingAndRefusesOtherText) {
  // Lengths 0 to 3 cover both kinds of padding and none; the zero bytes show that nothing ends at
  // a null.
  for (const std::string& bytes : {std::string(), std::string("f"), std::string("fo"),
                                   std::string("foo"), std::string(200, '\0')}) {
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
  }
  for (const char* bad : {"Zm9", "Zm9v!", "Zm9v-Zm9v", "Zg==Zg=="}) {
    EXPECT_THROW(Base64Decode(bad), std::runtime_error) << bad;
  }
}

TEST(Crypto, AesRoundTripsAndRefusesDamage) {
  const std::string key(32, 'k');
  const std::string iv(16, 'v');
  const std::string cipher = AesEncrypt("sixteen bytes...", key, iv);

  // The text fills one 16-byte block exactly, so padding adds a whole second one.
  EXPECT_EQ(cipher.size(), 32u);
  EXPECT_EQ(AesDecrypt(cipher, key, iv), "sixteen bytes...");
  EXPECT_THROW(AesDecrypt(cipher.substr(0, 16), key, iv), std::runtime_error);
  EXPECT_THROW(AesDecrypt(cipher.substr(0, 31), key, iv), std::runtime_error);
  EXPECT_THROW(AesEncrypt("text", "short key", iv), std::runtime_error);
}

}  // namespace
}  // namespace kestrel
