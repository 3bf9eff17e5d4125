/*
 * Checks which links get through to the platform, and that a process killed by a signal leaves a
 * report that another can read.
 */
#include "kestrel/io/platform.h"

#include <csignal>

#include "kestrel/io/crash_reports.h"
#include "testing/engine_test.h"

namespace kestrel {
namespace {

TEST(Platform, OpensOnlyWellFormedLinks) {
  Engine engine({.ConsoleLevel = ELogLevel::Error});
  for (const char* link : {"", "--help", "/bin/sh", "://x", "a://b c", "a://b\n", "shop://a?b&c"}) {
    Platform::Current().OpenLink(link);
  }
  EXPECT_EQ(Platform::Current().OpenedLinks(), std::vector<std::string>{"shop://a?b&c"});
}

#ifndef __SANITIZE_ADDRESS__
TEST(CrashReports, AreKeptForTheNextRun) {
  const TempFolder folder;
  Engine engine({.DataFolder = folder.Path()});
  // The abort happens in a child process; this one lives on and finds the report through the data
  // folder they share.
  EXPECT_EXIT((CrashReports::Current().Watch(), std::abort()), testing::KilledBySignal(SIGABRT),
              "");

  const auto reports = CrashReports::Current().Kept();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].Text.starts_with("Fatal signal SIGABRT\n"));
}
#endif

}  // namespace
}  // namespace kestrel
