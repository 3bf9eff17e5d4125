#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>

#include "kestrel/support/enum.h"
#include "kestrel/support/event.h"

namespace spdlog {
class logger;
}

namespace kestrel {

KESTREL_ENUM(ELogLevel, Info, Warning, Error);

// The static functions write to the current engine's log, or to the console when there is no
// engine. A lone text is written as it is; with more arguments it is a format.
class Log {
 public:
  // Messages from `consoleLevel` up go to standard error, and all go to `file` unless it is empty.
  Log(const std::filesystem::path& file, ELogLevel consoleLevel);

  static Log& Current();
  static void Write(ELogLevel level, std::string_view message);

  static void Info(std::string_view message) { Write(ELogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(ELogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(ELogLevel::Error, message); }

  template <class First, class... Rest>
  static void Info(fmt::format_string<const First&, const Rest&...> text, const First& first,
                   const Rest&... rest) {
    Info(fmt::vformat(text, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void Warning(fmt::format_string<const First&, const Rest&...> text, const First& first,
                      const Rest&... rest) {
    Warning(fmt::vformat(text, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<const First&, const Rest&...> text, const First& first,
                    const Rest&... rest) {
    Error(fmt::vformat(text, fmt::make_format_args(first, rest...)));
  }

  // Not raised for what its own listeners log.
  Event<ELogLevel, std::string_view> OnMessage;

 private:
  static Log* CurrentOrNull();
  void Append(ELogLevel level, std::string_view message);

  std::shared_ptr<spdlog::logger> _output;
  bool _isNotifying = false;
};

// Logs an exception that ended an update as an error that begins with "Exception: ". A DamagedFile
// also halts the current engine; once it is halted, what still fails is only written to the file.
void ReportException(const std::exception& exception);

// Runs one update, routine step, input callback or network message. An exception ends only that,
// and is reported.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& exception) {
    ReportException(exception);
  }
}

}  // namespace kestrel
