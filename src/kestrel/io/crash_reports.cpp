/*
 * Writes the signal's name and a backtrace to a file when a fatal signal strikes, and lets a later
 * run list and remove these files. Watch does in advance what a handler must not: it creates the
 * folder, fixes the report's path and loads the unwinder. WriteReport then works from static
 * buffers alone. Without a data folder there is nothing to watch for.
 */
#include "kestrel/io/crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>

#include "kestrel/io/files.h"
#include "kestrel/scene/engine.h"

namespace kestrel {
namespace {

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer reports crashes through signal handlers of its own, which Watch then leaves in
// place.
constexpr bool kSanitizerOwnsSignals = true;
#else
constexpr bool kSanitizerOwnsSignals = false;
#endif

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// A signal handler cannot allocate, and after a stack overflow has no stack of its own.
std::array<char, PATH_MAX> reportPath;
std::array<char, 64 << 10> handlerStack;
std::array<void*, 64> frames;

void WriteReport(int signal) {
  const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file >= 0) {
    // SIGSEGV, abbreviated as SEGV, gives the line "Fatal signal SIGSEGV".
    for (const char* text : {"Fatal signal SIG", sigabbrev_np(signal), "\n"}) {
      [[maybe_unused]] const ssize_t written = write(file, text, std::strlen(text));
    }
    // This variant writes straight to the file, whereas backtrace_symbols would allocate its
    // result.
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
  }
  raise(signal);  // The default action is back in place, and ends the process.
}

void HandleFatalSignals() {
  backtrace(frames.data(), 1);  // The first call loads the unwinder, which a handler may not do.
  const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
  // An alternate stack belongs to the thread that sets it, here the one that calls Watch.
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = &WriteReport;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  for (const int signal : kFatalSignals) {
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace

CrashReports::CrashReports() {
  if (const auto& dataFolder = Engine::Current().Options().DataFolder; !dataFolder.empty()) {
    _folder = dataFolder / "crashes";
  }
}

void CrashReports::Watch() const {
  if (_folder.empty() || kSanitizerOwnsSignals) {
    return;
  }
  std::filesystem::create_directories(_folder);
  const std::string name = fmt::format("{}-{}.txt", std::time(nullptr), getpid());
  reportPath.fill('\0');
  // An absolute path still holds if the working directory changes later. The copy adds no
  // terminator, so the last byte is left as the zero filled in above.
  std::filesystem::absolute(_folder / name).string().copy(reportPath.data(), PATH_MAX - 1);
  HandleFatalSignals();
}

std::vector<CrashReport> CrashReports::Kept() const {
  std::vector<CrashReport> reports;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
    if (std::optional<std::string> text = ReadFile(entry.path())) {
      const auto written = std::chrono::file_clock::to_sys(entry.last_write_time(error));
      reports.push_back(
          {std::chrono::floor<DateTime::duration>(written), std::move(*text), entry.path()});
    }
  }
  // Oldest first; reports of the same time are ordered by path.
  std::ranges::sort(reports, {}, [](const CrashReport& r) { return std::tie(r.Time, r.File); });
  return reports;
}

void CrashReports::Remove(const CrashReport& report) const {
  std::error_code alreadyGone;
  std::filesystem::remove(report.File, alreadyGone);
}

}  // namespace kestrel
