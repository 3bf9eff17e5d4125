#pragma once

#include <string>

#include "kestrel/support/container.h"

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::lobby {

class INicknameValidator {
 public:
  virtual ~INicknameValidator() = default;

  // `error` becomes the translated reason for a refusal, or empty.
  virtual bool Validate(std::string_view nickname, std::string& error) const = 0;
};

// Accepts 4 to 12 ASCII letters and digits.
class NicknameValidator final : public INicknameValidator {
 public:
  static constexpr int kMinLength = 4;
  static constexpr int kMaxLength = 12;

  using Inject = Needs<services::ITranslator>;
  explicit NicknameValidator(std::shared_ptr<services::ITranslator> translator)
      : _translator(std::move(translator)) {}

  bool Validate(std::string_view nickname, std::string& error) const override;

 private:
  std::shared_ptr<services::ITranslator> _translator;
};

}  // namespace ringfall::lobby
