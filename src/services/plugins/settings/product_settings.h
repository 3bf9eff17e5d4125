#pragma once

#include <string>

#include "kestrel/scene/service.h"

namespace ringfall::services {

// The product's keys and addresses: the resource "Settings/Product", member by member overridden by
// "settings.json" in the data folder. Keys are secrets: never log them.
class ProductSettings final : public Service<ProductSettings> {
 public:
  // Throws, naming the file but quoting nothing of it, when either is broken.
  ProductSettings();

  // Where a file of the file host is downloaded from.
  std::string FileUrl(std::string_view fileId) const;
  // A page whose answers carry the "date" header.
  std::string TimeUrl() const;

  // With another one, everything stored so far reads as absent.
  std::string SigningConstant;
  std::string KestrelAdsKeyAndroid;
  std::string AnalyticsApiKey;

  std::string SecurityDataPassword;
  std::string SecurityDataSalt;  // Eight bytes, as Base64.
  int SecurityDataSaltHash = 0;
  std::string FileHostConfigOfferwallID;
  std::string FileHostConfigABTestsID;

  std::string NameServer;  // "HOST:PORT".
  // "SCHEME://HOST:PORT". When empty, the name server's own address serves files too.
  std::string FileHost;
  // A whole address. When empty, the file host's "/time".
  std::string TimeEndpoint;

 private:
  void Apply(std::string_view text, std::string_view source);
  std::string FileHostOrDefault() const;
};

}  // namespace ringfall::services
