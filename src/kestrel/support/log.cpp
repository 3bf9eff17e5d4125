/*
 * Sends messages to standard error and an optional rotating file through spdlog, then raises
 * OnMessage. Without a current log, Write prints straight to standard error.
 */
#include "kestrel/support/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace kestrel {
namespace {

// 2 << 20 is 2097152 bytes, or 2 MiB, for each file before it rotates.
constexpr std::size_t kMaxFileBytes = 2 << 20;
constexpr std::size_t kOlderFiles = 1;

spdlog::level::level_enum ToLibraryLevel(ELogLevel level) {
  // The order must match ELogLevel, whose value is the index.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

Log::Log(const std::filesystem::path& file, ELogLevel consoleLevel)
    : _output(std::make_shared<spdlog::logger>("")) {
  auto& sinks = _output->sinks();
  sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
  sinks.back()->set_level(ToLibraryLevel(consoleLevel));
  if (!file.empty()) {
    sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        file.string(), kMaxFileBytes, kOlderFiles));
  }
  _output->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
  _output->flush_on(spdlog::level::info);
}

void Log::Write(ELogLevel level, std::string_view message) {
  if (Log* log = CurrentOrNull()) {
    log->Append(level, message);
  } else {
    fmt::print(stderr, "{}: {}\n", level, message);
  }
}

void Log::Append(ELogLevel level, std::string_view message) {
  _output->log(ToLibraryLevel(level), message);
  // Only the outermost message raises the event, which stops listeners that log from recursing.
  // Guarded catches their standard exceptions, so the flag is reset afterwards.
  if (!std::exchange(_isNotifying, true)) {
    Guarded([&] { OnMessage(level, message); });
    _isNotifying = false;
  }
}

}  // namespace kestrel
