#include "testing/engine_test.h"

#include <cstdlib>

// Leaks inside libraries, which the leak sanitizer should not lay at our door: the desktop bus
// keeps a buffer for good, and the picture library loses 16 bytes with the damaged PNG of one test.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:kestrel/render/model_test.cpp\n";
}

// The GL driver is loaded at run time and keeps thread-locals of its own. Following those blocks
// through the loader makes the leak checker of g++ 12 read a damaged entry and crash as a test
// program exits, after its tests have passed. The loader's own allocations still count as roots.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

namespace kestrel {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "ringfall-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    throw Error("Error. No temporary folder can be made.");
  }
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

EngineTest::EngineTest(EngineOptions options) : _engine(std::move(options)) {
  Log::Current().OnMessage.Add(this, &EngineTest::Record);
}

// The derived fixture is gone by now, so its delegates must not run while the engine shuts down.
EngineTest::~EngineTest() {
  CutLifeline();
}

void EngineTest::StepFrames(int count) {
  for (int i = 0; i < count; ++i) {
    _engine.Step(kFrame);
  }
}

void EngineTest::StepSeconds(float seconds) {
  StepFrames(RoundToInt(seconds / kFrame));
}

bool EngineTest::StepUntil(const std::function<bool()>& isDone, float maxSeconds) {
  for (int left = RoundToInt(maxSeconds / kFrame); left > 0 && !isDone(); --left) {
    StepFrames();
  }
  return isDone();
}

int EngineTest::CountLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      _messages, [&](const std::string& message) { return message.find(text) != message.npos; }));
}

void EngineTest::Record(ELogLevel level, std::string_view message) {
  _messages.emplace_back(message);
  const auto isIn = [&](const std::string& text) { return message.find(text) != message.npos; };
  if (level == ELogLevel::Error && std::ranges::none_of(_expectedErrors, isIn)) {
    ADD_FAILURE() << "Unexpected error: " << message;
  }
}

}  // namespace kestrel
