#pragma once

#include <string>
#include <vector>

namespace kestrel {

enum class ESystemLanguage { English = 10, Russian = 30, Unknown = 42 };

// What the game asks of the operating system around it.
class Platform {
 public:
  // Reads the language from the environment.
  Platform();

  ESystemLanguage Language() const { return _language; }
  void SetLanguage(ESystemLanguage language) { _language = language; }

  // Hands the link to the desktop, with no shell in between. A text that has no scheme, or has a
  // blank or a control character, is refused with a warning.
  void OpenLink(const std::string& link);
  const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

  // Set by the window. With none, links are only recorded.
  void SetHasDesktop(bool hasDesktop) { _hasDesktop = hasDesktop; }

 private:
  ESystemLanguage _language;
  bool _hasDesktop = false;
  std::vector<std::string> _openedLinks;
};

}  // namespace kestrel
