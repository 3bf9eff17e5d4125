#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrel {

struct CrashReport {
  std::chrono::system_clock::time_point Time;
  std::string Text;  // The signal and the call stack.
  std::filesystem::path File;
};

// What earlier runs left behind when they crashed: one text file each.
class CrashReports {
 public:
  // Without a folder nothing is kept.
  explicit CrashReports(std::optional<std::filesystem::path> folder = std::nullopt);

  // From now on a fatal signal leaves a report in the folder. Signals belong to the process, so
  // this is for main() to call, once. Under the address sanitizer it leaves them to the sanitizer.
  void Watch() const;

  // Oldest first.
  std::vector<CrashReport> Kept() const;
  void Remove(const CrashReport& report) const;

 private:
  std::optional<std::filesystem::path> _folder;
};

}  // namespace kestrel
