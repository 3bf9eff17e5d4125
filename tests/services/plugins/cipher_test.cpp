/*
 * Checks documents that carry encrypted data beside a salted hash of the plain text. A fixed
 * document pins the format in both directions, so a change to key, salt or hash breaks it; the
 * other test then spoils hash and data separately and counts the logged errors.
 */
#include "kestrel/support/json.h"
#include "kestrel/support/text.h"
#include "services/plugins/cipher/security_data_provider.h"
#include "testing/engine_test.h"

namespace ringfall::services {
namespace {

class SealedDocument : public EngineTest {
 protected:
  std::shared_ptr<IEncryptController> _cipher = std::make_shared<EncryptController>(
      "twelve-chars", EncryptController::Salt{1, 2, 3, 4, 5, 6, 7, 8}, -42);
  SecurityDataProvider _security{_cipher};
};

// Made with: openssl enc -aes-256-cbc -pbkdf2 -md sha1 -iter 1000 -S 0102030405060708 -a -A
TEST_F(SealedDocument, MatchesWhatOtherToolsWrite) {
  const std::string document =
      R"({"hash":"2c907f907d06f9f6db33b8217dda880e","data":"mFBpXTzF02SAgdkJQNVxo3g/EDd4LdRdkjs6HM9ZHOs="})";
  EXPECT_EQ(SealDocument(*_cipher, R"(["привет"])"), document);
  EXPECT_EQ(_security.GetDataFromJson(document), R"(["привет"])");
}

TEST_F(SealedDocument, IsRefusedSilentlyUnlessTheCipherFails) {
  const std::string hash = _cipher->GetSaltMD5("[]");
  const std::string data = _cipher->EncryptString("[]");
  const auto opens = [&](const Json& withHash, const Json& withData) {
    const Json document = Json::Object({{"extra", 1}, {"hash", withHash}, {"data", withData}});
    return _security.GetDataFromJson(document.Dump()).has_value();
  };
  EXPECT_TRUE(opens(hash, data));
  // The data is good in these three: a hash in upper case, one without the salt and one that is a
  // number are each refused.
  EXPECT_FALSE(opens(ToUpper(hash), data));
  EXPECT_FALSE(opens(_cipher->GetMD5("[]"), data));
  EXPECT_FALSE(opens(5, data));
  for (const char* text : {"", "[]", "<html>", R"({"hash":""})", R"({"data":""})"}) {
    EXPECT_EQ(_security.GetDataFromJson(text), std::nullopt);
  }
  EXPECT_EQ(CountLogged("Error."), 0);

  ExpectError("Error.");
  // Here the hash is right and the data is bad, and each case logs one error. Dropping four base64
  // characters takes three bytes, leaving 13 of the 16 in the AES block.
  for (const Json& bad : {Json(""), Json(5), Json("not base64!"), Json(data.substr(4))}) {
    EXPECT_FALSE(opens(hash, bad));
  }
  EXPECT_EQ(CountLogged("Error."), 4);
}

}  // namespace
}  // namespace ringfall::services
