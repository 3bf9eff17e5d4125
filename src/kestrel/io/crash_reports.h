#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "kestrel/scene/service.h"
#include "kestrel/support/clock.h"

namespace kestrel {

struct CrashReport {
  DateTime Time;     // UTC.
  std::string Text;  // The signal and the call stack.
  std::filesystem::path File;
};

// What earlier runs left behind when they crashed: one text file each.
class CrashReports final : public Service<CrashReports> {
 public:
  // An engine without a data folder keeps none.
  CrashReports();

  // From now on a fatal signal leaves a report behind. Signals belong to the process, so
  // this is for main() to call, once. Under the address sanitizer it leaves them to the sanitizer.
  void Watch() const;

  // Oldest first.
  std::vector<CrashReport> Kept() const;
  void Remove(const CrashReport& report) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace kestrel
