#include "services/plugins/store/hash_signer.h"

#include <fmt/format.h>

#include "kestrel/io/crypto.h"

namespace ringfall::services {

std::string MD5HashAlgorithm::GetHash(std::string_view data) const {
  return kestrel::Md5Hex(data);
}

StringHashSigner::StringHashSigner(std::shared_ptr<IHashAlgorithm> hashAlgorithm, std::string salt)
    : _hashAlgorithm(std::move(hashAlgorithm)), _salt(std::move(salt)) {}

std::string StringHashSigner::Encode(std::string_view data, const Args& args) const {
  return std::string(data) + Signature(data, args);
}

std::optional<std::string> StringHashSigner::Decode(std::string_view data, const Args& args) const {
  const std::size_t hashLength = _hashAlgorithm->HashLength();
  if (data.size() < hashLength) {
    return std::nullopt;
  }
  const std::string_view payload = data.substr(0, data.size() - hashLength);
  if (!data.ends_with(Signature(payload, args))) {
    return std::nullopt;
  }
  return std::string(payload);
}

std::string StringHashSigner::Signature(std::string_view data, const Args& args) const {
  return _hashAlgorithm->GetHash(fmt::format("{}{}{}", fmt::join(args, ""), data, _salt));
}

}  // namespace ringfall::services
