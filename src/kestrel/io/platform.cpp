/*
 * Takes the language from the environment once, at construction, and opens links through SDL.
 * OpenLink() checks a text, records it, and hands it on only when the engine shows a window.
 */
#include "kestrel/io/platform.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "kestrel/scene/engine.h"

namespace kestrel {
namespace {

// The variables that choose the language of messages, strongest first.
std::string_view LocaleName() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
      return value;
    }
  }
  return "en";
}

ESystemLanguage LanguageOf(std::string_view locale) {
  // Cuts off country, encoding and further choices: "ru_RU.UTF-8" and "ru:en" both give "ru".
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
  if (code == "ru") {
    return ESystemLanguage::Russian;
  }
  return code == "en" ? ESystemLanguage::English : ESystemLanguage::Unknown;
}

bool IsLink(std::string_view text) {
  const std::size_t schemeEnd = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  return schemeEnd != 0 && schemeEnd == text.find("://") && schemeEnd != std::string_view::npos &&
         std::ranges::none_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

Platform::Platform() : _language(LanguageOf(LocaleName())) {}

void Platform::OpenLink(const std::string& link) {
  if (!IsLink(link)) {
    Log::Warning("Warning. A malformed link was not opened.");
    return;
  }
  // Recorded before the attempt, so a link that fails to open is listed too.
  _openedLinks.push_back(link);
  if (Engine::Current().Options().Display == EDisplay::Window && SDL_OpenURL(link.c_str()) != 0) {
    Log::Warning("Warning. Cannot open {}: {}", link, SDL_GetError());
  }
}

}  // namespace kestrel
