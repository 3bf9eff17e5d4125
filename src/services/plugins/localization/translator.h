#pragma once

#include <functional>
#include <string>

#include "kestrel/io/platform.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::services {

// Texts by key, in English or Russian. Disposal only drops the listeners.
class ITranslator : public virtual IDisposable {
 public:
  // Raised after a real change.
  Event<> OnLanguageChange;

  virtual ESystemLanguage CurrentLanguage() const = 0;
  // Applies the stored language, or the device's when none is stored.
  virtual void Initialize() = 0;
  // Any language but Russian means English. The choice is stored even when nothing changes.
  virtual void SetLanguage(ESystemLanguage language) = 0;
  // Placeholders such as "{0}" stay: see Fill in kestrel/support/text.h.
  virtual std::string Get(std::string_view key) const = 0;
};

class LexiconTranslateController final : public ITranslator {
 public:
  static constexpr ESystemLanguage DefaultLanguage = ESystemLanguage::English;

  // The two read and write the stored language's name; either may be empty.
  LexiconTranslateController(std::function<std::string()> getLanguageFunc,
                             std::function<void(const std::string&)> setLanguageAction);

  ESystemLanguage CurrentLanguage() const override;
  void Initialize() override;
  void SetLanguage(ESystemLanguage language) override;
  void SetLanguage(std::string_view name);
  std::string Get(std::string_view key) const override;
  void Dispose() override { OnLanguageChange.Clear(); }

 private:
  std::function<std::string()> _getLanguageFunc;
  std::function<void(const std::string&)> _setLanguageAction;
};

}  // namespace ringfall::services
