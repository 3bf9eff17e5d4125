#pragma once

#include <string>
#include <vector>

#include "kestrel/scene/service.h"
#include "kestrel/support/enum.h"

namespace kestrel {

KESTREL_ENUM(ESystemLanguage, English = 10, Russian = 30, Unknown = 42);

// What the game asks of the operating system around it.
class Platform final : public Service<Platform> {
 public:
  // Reads the language from the environment.
  Platform();

  ESystemLanguage Language() const { return _language; }
  void SetLanguage(ESystemLanguage language) { _language = language; }

  // Hands the link to the desktop, with no shell in between; an engine without a window only
  // records it. A text with no scheme, or with a blank or a control character, is refused.
  void OpenLink(const std::string& link);
  const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

 private:
  ESystemLanguage _language;
  std::vector<std::string> _openedLinks;
};

}  // namespace kestrel
