#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "kestrel/scene/engine.h"

namespace kestrel {

// A folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// Runs each test in an engine of its own, and fails it on a logged error that it did not expect.
// The fixture is a Listener, so `this` can own a test's delegates.
class EngineTest : public testing::Test, public Listener {
 protected:
  static constexpr float kFrame = 1.f / 30;

  explicit EngineTest(EngineOptions options = {});
  ~EngineTest() override;

  void StepFrames(int count = 1);
  void StepSeconds(float seconds);
  // False when the time ran out first.
  bool StepUntil(const std::function<bool()>& isDone, float maxSeconds = 10);

  // From here on, errors that contain the text are allowed.
  void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }
  // How many messages so far, of any level, contain the text.
  int CountLogged(std::string_view text) const;

 private:
  void Record(ELogLevel level, std::string_view message);

  std::vector<std::string> _expectedErrors;
  std::vector<std::string> _messages;

 protected:
  Engine _engine;
};

}  // namespace kestrel

// Expects the statement to throw an exception whose message contains the text.
#define EXPECT_THROWS_TEXT(statement, text)                                               \
  try {                                                                                   \
    statement;                                                                            \
    ADD_FAILURE() << "No exception from " #statement;                                     \
  } catch (const std::exception& thrown) {                                                \
    EXPECT_NE(std::string(thrown.what()).find(text), std::string::npos) << thrown.what(); \
  }
