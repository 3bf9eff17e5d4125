/*
 * Runs a whole client over a temporary data folder and can replace it with another over the same
 * files, so that a test sees what outlasts a run. Restart() does both the first start and the
 * later ones. The errors that each run logs gather in one list, which must be empty once the last
 * client is gone. The test moves the game on itself, a thirtieth of a second at a time, and reads
 * the analytics back from the file in that folder.
 */
#include "testing/shared_services_test.h"

#include "infrastructures/bootstrapper.h"
#include "infrastructures/shared_container.h"
#include "kestrel/input/input.h"
#include "kestrel/io/files.h"
#include "kestrel/io/platform.h"
#include "kestrel/support/json.h"
#include "kestrel/support/text.h"

namespace ringfall {
namespace {

constexpr float kFrame = 1.f / 30;

}  // namespace

SharedServicesTest::~SharedServicesTest() {
  _game.reset();
  EXPECT_EQ(_errors, std::vector<std::string>());
}

void SharedServicesTest::Restart(std::chrono::seconds later) {
  // Read before the old game goes, so that a restart carries on from its clock. Only the first
  // start, from the constructor, has no game to ask.
  Clock clock = _game ? Clock::Current() : Clock::Stepped();
  clock.ShiftDate(later);
  // Without this, make_unique would build the new client while the old one still existed.
  _game.reset();
  _game = std::make_unique<app::Game>(
      app::GameOptions{.Engine = {.DeviceClock = clock, .DataFolder = _data.Path()}});
  // Added for each new game, and before Start(), so that errors while starting count too.
  Log::Current().OnMessage.Add(this, [this](ELogLevel level, std::string_view message) {
    if (level == ELogLevel::Error) {
      _errors.emplace_back(message);
    }
  });
  Platform::Current().SetLanguage(ESystemLanguage::English);
  _game->Start();
}

void SharedServicesTest::StepSeconds(float seconds) {
  // Rounded to whole frames, but at least one: 0.5 s gives 15 frames, and 0.01 s still gives one.
  for (int frames = std::max(1, RoundToInt(seconds / kFrame)); frames > 0; --frames) {
    _game->Engine().Step(kFrame);
  }
}

void SharedServicesTest::Tap(Vec2 position) {
  for (const ETouchPhase phase : {ETouchPhase::Began, ETouchPhase::Ended}) {
    Input::Current().PostTouch(0, phase, position);
    StepSeconds(kFrame);
  }
}

Container& SharedServicesTest::Services() {
  return core::Bootstrapper::Instance().Shared().Container();
}

std::vector<std::string> SharedServicesTest::Reported(std::string_view name,
                                                      std::string_view kind) const {
  std::vector<std::string> found;
  for (const auto& line : Split(ReadFile(_data.Path() / "analytics.jsonl").value_or(""), '\n')) {
    const Json record = Json::TryParse(line).value_or(Json());
    // `kind` is the key that holds the name. A missing file or a line that does not parse adds
    // nothing.
    if (const auto reported = record.Find(kind); reported && reported->AsString() == name) {
      found.push_back(record["parameters"].Dump());
    }
  }
  return found;
}

}  // namespace ringfall
