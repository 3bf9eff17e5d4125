/*
 * Owns a running game and advances it frame by frame. Waiting functions all come down to Step,
 * which runs every game of the party, or this one alone, and then throws if a game logged an
 * unexpected error. Clock, Scenes, Renderer and the like belong to whichever engine is current, so
 * Engine() must come before any use of them. Without a server a frame always lasts kFrameSeconds;
 * with one it lasts as long as it really took, up to a limit.
 */
#include "drive/driver.h"

#include <thread>

#include "app/private_server.h"
#include "drive/screen_reading.h"
#include "drive/state_report.h"
#include "infrastructures/bootstrapper.h"
#include "infrastructures/infrastructure_template.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/scenes.h"

namespace ringfall::drive {
namespace {

// A slow frame in real time counts as no longer than this.
constexpr float kLongestFrame = 0.25f;

std::filesystem::path MakeTemporaryFolder() {
  // Not const, because mkdtemp writes the folder's final name over the Xs in place.
  std::string path = std::filesystem::temp_directory_path() / "ringfall-drive-XXXXXX";
  if (mkdtemp(path.data()) == nullptr) {
    throw Error("Cannot make the folder {}", path);
  }
  return path;
}

}  // namespace

Party::Party() : _server(std::make_shared<app::PrivateServer>()) {}

// The private constructor has finished by the time Launch runs, so if Launch throws, the
// destructor still removes the temporary folder.
Driver::Driver(app::GameOptions options) : Driver(nullptr, std::move(options)) {
  Launch();
}

Driver::Driver(Party& party, app::GameOptions options) : Driver(&party, std::move(options)) {
  _options.Private = party._server;
  if (!party._members.empty()) {
    // A late-comer shares the others' time, but not their nickname or their luck.
    party._members.front()->Engine();
    _options.Engine.DeviceClock = Clock::Current();
    // With a seed of 5 and two members already present, the newcomer gets 7.
    _options.Engine.Seed = _options.Engine.Seed.value_or(0) + party._members.size();
  }
  Launch();
  // Joins only after the launch, since a step of any member reaches into the game of every other.
  party._members.push_back(this);
}

Driver::Driver(Party* party, app::GameOptions options)
    : _party(party),
      _options(std::move(options)),
      _ownsDataFolder(_options.Engine.DataFolder.empty()) {
  if (_options.Engine.Display == EDisplay::None) {
    _options.Engine.Display = EDisplay::Offscreen;
  }
  if (!_options.Server.empty()) {
    _options.Engine.DeviceClock = Clock::Real();
  }
  if (_ownsDataFolder) {
    _options.Engine.DataFolder = MakeTemporaryFolder();
  }
}

Driver::~Driver() {
  // Leaves the party first, so that the others' steps no longer reach this driver. The game then
  // goes before its data folder does.
  if (_party) {
    std::erase(_party->_members, this);
  }
  _game.reset();
  if (_ownsDataFolder) {
    // A folder that cannot be removed is left behind, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_options.Engine.DataFolder, ignored);
  }
}

Engine& Driver::Engine() {
  _game->Engine().MakeCurrent();
  return _game->Engine();
}

Container& Driver::SceneContainer() {
  Engine();
  return core::Bootstrapper::Instance().CurrentInfrastructure().SceneContainer();
}

void Driver::Restart() {
  Quit();
  KillAndRestart();
}

void Driver::KillAndRestart() {
  Engine();
  // Taken while the old game still exists, so that the new one carries on from its time instead of
  // starting over.
  _options.Engine.DeviceClock = Clock::Current();
  _game.reset();
  _fingers.clear();
  Launch();
}

void Driver::Quit() {
  Engine().RequestQuit();
  // The request needs a frame to be carried out. From then on Step passes over this game but still
  // checks its errors.
  Step();
}

void Driver::Step() {
  const float seconds = _options.Server.empty() ? kFrameSeconds : PaceFrame();
  for (Driver* member : _party ? _party->_members : std::vector{this}) {
    if (!member->Engine().HasQuit()) {
      member->Engine().Step(seconds);
    }
    member->CheckErrors();
  }
  // The loop leaves the last member's engine current, so this driver's is put back.
  Engine();
}

void Driver::Wait(float seconds) {
  Engine();
  // Half a frame early, so that rounding does not add a whole one.
  const double end = Clock::Current().Seconds() + seconds - kFrameSeconds / 2;
  // At least one step runs even for 0 seconds, which is what lets a tap last a frame. Waiting 0.1
  // seconds takes three frames.
  do {
    Step();
  } while (Clock::Current().Seconds() < end && !Engine().HasQuit());
}

void Driver::WaitUntil(const std::function<bool()>& isDone, std::string_view what, float timeout) {
  Engine();
  const double end = Clock::Current().Seconds() + timeout;
  // The condition is tested before the first step, so one that already holds costs no time. It may
  // switch engines, hence the calls to Engine() around it.
  while (!isDone()) {
    if (Engine().HasQuit() || Clock::Current().Seconds() >= end) {
      throw Error("Timed out waiting for {}, in scene {}", what, Scenes::Current().ActiveName());
    }
    Step();
  }
  Engine();
}

void Driver::WaitScene(std::string_view name, float timeout) {
  if (!EnumFromName<core::ESceneType>(name)) {
    throw Error("There is no scene named {}", name);
  }
  const auto isRunning = [&] {
    // The name alone is not enough: a further load may already be pending while this scene is
    // still active.
    return Scenes::Current().ActiveName() == name &&
           !SceneContainer().Resolve<core::INavigation>()->HasPendingLoad();
  };
  WaitUntil(isRunning, fmt::format("scene {}", name), timeout);
}

void Driver::WaitVisible(std::string_view object, float timeout) {
  WaitUntil([&] { return IsVisible(object); }, fmt::format("{} to be visible", object), timeout);
}

bool Driver::IsVisible(std::string_view object) {
  Engine();
  return IsAnyVisible(object);
}

void Driver::Pause(float seconds) {
  Engine().SetPaused(true);
  Wait(seconds);
  Engine().SetPaused(false);
  // The fingers are forgotten without an Ended touch. Lifting one of them later does nothing, and
  // moving it throws.
  _fingers.clear();
  Step();
}

void Driver::LoseConnection() {
  if (!_party) {
    throw Error("Only a game in a party has a connection to lose");
  }
  Engine();
  _party->Server().CutCurrentEngine();
}

void Driver::Screenshot(const std::filesystem::path& file) {
  Engine();
  SavePng(Renderer::Current().Capture(), file);
  CheckErrors();
}

Json Driver::State() {
  return ReportState(SceneContainer());
}

void Driver::Launch() {
  _game = std::make_unique<app::Game>(_options);
  // Listens before the start, so that errors logged while starting are kept and thrown by the next
  // check.
  Log::Current().OnMessage.Add(this, &Driver::Record);
  _game->Start();
  // Starting time must not count towards the first paced frame.
  _lastFrame = std::chrono::steady_clock::now();
}

void Driver::Record(ELogLevel level, std::string_view message) {
  if (level == ELogLevel::Error) {
    _errors.emplace_back(message);
  }
}

void Driver::CheckErrors() {
  // The list is emptied before anything is thrown, so an error is reported once. An expected text
  // matches anywhere in the message and stays in force for later ones.
  for (const std::string& error : std::exchange(_errors, {})) {
    const auto isNamed = [&](const std::string& text) { return error.find(text) != error.npos; };
    if (std::ranges::none_of(_expectedErrors, isNamed)) {
      throw Error("The game logged an error: {}", error);
    }
  }
}

float Driver::PaceFrame() {
  using FloatSeconds = std::chrono::duration<float>;
  // Sleeps for what is left of the frame; a negative rest returns at once. A frame that took 0.05
  // seconds counts as 0.05, and a stall of one second as 0.25.
  std::this_thread::sleep_for(FloatSeconds(kFrameSeconds) -
                              (std::chrono::steady_clock::now() - _lastFrame));
  const auto previous = std::exchange(_lastFrame, std::chrono::steady_clock::now());
  return std::min(FloatSeconds(_lastFrame - previous).count(), kLongestFrame);
}

}  // namespace ringfall::drive
