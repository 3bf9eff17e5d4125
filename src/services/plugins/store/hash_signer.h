#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringfall::services {

class IHashAlgorithm {
 public:
  virtual ~IHashAlgorithm() = default;

  // The number of characters that GetHash returns.
  virtual int HashLength() const = 0;
  virtual std::string GetHash(std::string_view data) const = 0;
};

class MD5HashAlgorithm final : public IHashAlgorithm {
 public:
  int HashLength() const override { return 32; }
  std::string GetHash(std::string_view data) const override;
};

// A signer over this adds nothing and accepts any text.
class EmptyHashAlgorithm final : public IHashAlgorithm {
 public:
  int HashLength() const override { return 0; }
  std::string GetHash(std::string_view) const override { return {}; }
};

// Appends a signature to a text. It also covers `args`, which are not part of the result.
class IHashSigner {
 public:
  using Args = std::vector<std::string_view>;

  virtual ~IHashSigner() = default;

  virtual std::string Encode(std::string_view data, const Args& args) const = 0;
  // The text without its signature, or nothing when that does not match.
  virtual std::optional<std::string> Decode(std::string_view data, const Args& args) const = 0;
};

class StringHashSigner final : public IHashSigner {
 public:
  StringHashSigner(std::shared_ptr<IHashAlgorithm> hashAlgorithm, std::string salt);

  std::string Encode(std::string_view data, const Args& args) const override;
  std::optional<std::string> Decode(std::string_view data, const Args& args) const override;

 private:
  std::string Signature(std::string_view data, const Args& args) const;

  std::shared_ptr<IHashAlgorithm> _hashAlgorithm;
  std::string _salt;
};

}  // namespace ringfall::services
