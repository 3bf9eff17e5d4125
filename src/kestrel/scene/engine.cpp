/*
 * Owns the services and shared state of one game and drives them frame by frame. A thread has one
 * current engine, through which the static Current functions find their objects. Step makes its
 * engine current for its duration, polls, and then runs a full frame, a reduced one when halted,
 * or nothing more when paused. Within a frame, input comes before physics, updates before late
 * updates, and drawing last, after destroyed things have been removed.
 */
#include "kestrel/scene/engine.h"

#include <random>
#include <thread>

#include "kestrel/scene/routine_scheduler.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/json_mapper.h"

namespace kestrel {
namespace {

// After a longer frame, such as a scene load, the game does not try to catch up.
constexpr float kLongestFrame = 1.f / 3;

thread_local Engine* currentEngine = nullptr;

std::filesystem::path LogFileOf(const std::filesystem::path& dataFolder) {
  return dataFolder.empty() ? std::filesystem::path() : dataFolder / "game.log";
}

}  // namespace

Engine::Scope::Scope(Engine& engine) : _previous(std::exchange(currentEngine, &engine)) {}

Engine::Scope::~Scope() {
  currentEngine = _previous;
}

Engine::Engine(EngineOptions options)
    : _options(std::move(options)),
      _dataFolderLock(_options.DataFolder),
      _log(LogFileOf(_options.DataFolder), _options.ConsoleLevel),
      _random(_options.Seed ? *_options.Seed : std::random_device()()),
      _jsonMapper(std::make_unique<JsonMapper>()) {
  // Must come before the installs, since AddService stores a service in the current engine.
  MakeCurrent();
  Scenes::Install();
  RoutineScheduler::Install();
}

Engine::~Engine() {
  Engine* other = currentEngine == this ? nullptr : currentEngine;
  // Hooks and destructors that run below may ask for the current engine, so it has to be this one
  // until the last service is gone.
  MakeCurrent();
  RoutineScheduler::Current().StopAll();
  Scenes::Current().DestroyEverything();
  ReleaseKept();
  while (!_services.empty()) {
    // Services go in reverse order of creation. Each leaves the list before it is destroyed, so
    // that FindService cannot return one that is half gone.
    const auto last = std::move(_services.back().second);
    _services.pop_back();
  }
  currentEngine = other;
}

Engine& Engine::Current() {
  if (currentEngine == nullptr) {
    throw Error("Error. No engine is running.");
  }
  return *currentEngine;
}

Engine* Engine::CurrentOrNull() {
  return currentEngine;
}

void Engine::MakeCurrent() {
  currentEngine = this;
}

void Engine::Step(float deltaTime) {
  const Scope scope(*this);
  _options.DeviceClock.Step(deltaTime);
  RunPhase(EFramePhase::Poll, deltaTime);
  // A halted engine still takes input and draws, but game time stands still. Polling has already
  // happened in either case, so events are still handled while halted or paused.
  if (!_haltedBy.empty()) {
    RunPhase(EFramePhase::Input, deltaTime);
    RunPhase(EFramePhase::Draw, deltaTime);
  } else if (!_isPaused) {
    // A frame of 2 s counts as a third of a second here, while the device clock has received the
    // full 2 s.
    RunFrame(std::min(deltaTime, kLongestFrame));
  }
  if (_isQuitRequested && !std::exchange(_hasQuit, true)) {
    Scenes::Current().NotifyQuit();
  }
  ReleaseKept();
}

void Engine::Run() {
  using Steady = std::chrono::steady_clock;
  constexpr int kBackgroundFrameRate = 20;
  auto previous = Steady::now();
  while (!_hasQuit) {
    const auto start = Steady::now();
    Step(std::chrono::duration<float>(start - std::exchange(previous, start)).count());
    // The wait is measured from the frame's start, so the work counts towards it: at a rate of 50,
    // a step of 12 ms leaves 8 ms to sleep. A rate of 0 or less does not wait.
    if (const int rate = _isPaused ? kBackgroundFrameRate : _targetFrameRate; rate > 0) {
      std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / rate));
    }
  }
}

void Engine::RunFrame(float deltaTime) {
  _time._delta = deltaTime;
  _time._now += deltaTime;
  _time._unstepped += deltaTime;
  ++_time._frame;

  Scenes& scenes = Scenes::Current();
  scenes.AdvanceLoad();
  RunPhase(EFramePhase::Input, deltaTime);
  // What is left over carries into the next frame. With a fixed step of 0.02 s, a frame of 0.05 s
  // runs two steps and keeps 0.01 s; a very short frame may run none.
  while (_time._unstepped >= Time::kFixedDelta) {
    _time._unstepped -= Time::kFixedDelta;
    scenes.RunFixedStep(Time::kFixedDelta);
    RunPhase(EFramePhase::Physics, Time::kFixedDelta);
  }
  RunPhase(EFramePhase::AfterPhysics, deltaTime);
  scenes.RunUpdate(deltaTime);
  RoutineScheduler::Current().ResumeDue();
  RunPhase(EFramePhase::Navigation, deltaTime);
  RunPhase(EFramePhase::Animation, deltaTime);
  scenes.RunLateUpdate(deltaTime);
  // After the last update of the frame, so that scripts can still reach what was destroyed during
  // it, and before drawing.
  scenes.FinishDestruction();
  RunPhase(EFramePhase::Audio, deltaTime);
  RunPhase(EFramePhase::Draw, deltaTime);
}

template <class Call>
void Engine::ForEachService(Call call) {
  // By index: a service may bring another into being.
  for (std::size_t i = 0; i < _services.size(); ++i) {
    // A service added during the loop is called too, because the size is read again each time.
    // Growing the list moves the pointers but not the services.
    Guarded([&] { call(*_services[i].second); });
  }
}

void Engine::RunPhase(EFramePhase phase, float deltaTime) {
  ForEachService([&](IService& service) { service.OnPhase(phase, deltaTime); });
}

void Engine::NotifySceneUnloaded() {
  ForEachService([](IService& service) { service.OnSceneUnloaded(); });
}

void Engine::Halt(const DamagedFile& damage) {
  // The first damage is kept. An unnamed file becomes "?", because an empty string means that the
  // engine is not halted.
  if (_haltedBy.empty()) {
    _haltedBy = damage.File().empty() ? "?" : damage.File();
  }
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) != isPaused) {
    // This may be called outside Step, when another engine or none is current.
    const Scope scope(*this);
    ForEachService([&](IService& service) { service.OnPause(isPaused); });
  }
}

void Engine::ReleaseKept() {
  // A destructor may ask to keep something else.
  while (!_kept.empty()) {
    // The list is swapped out before it is cleared, so anything kept by a destructor lands in a
    // fresh list, and the loop takes that next.
    std::exchange(_kept, {}).clear();
  }
}

IService* detail::FindService(TypeKey type) {
  if (currentEngine != nullptr) {
    for (const auto& [key, service] : currentEngine->_services) {
      if (key == type) {
        return service.get();
      }
    }
  }
  return nullptr;
}

IService& detail::AddService(TypeKey type, std::unique_ptr<IService> service) {
  // Without an engine the search finds nothing, and Engine::Current below throws instead.
  if (FindService(type) != nullptr) {
    throw Error("Error. {} exists already.", type->Name);
  }
  return *Engine::Current()._services.emplace_back(type, std::move(service)).second;
}

Clock& Clock::Current() {
  return Engine::Current()._options.DeviceClock;
}

JsonMapper& JsonMapper::Current() {
  return *Engine::Current()._jsonMapper;
}

void ReportException(const std::exception& exception) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine != nullptr && !engine->HaltedBy().empty()) {
    // It follows from the damage, which has been reported.
    Log::Info("Exception: {}", exception.what());
    return;
  }
  Log::Error("Exception: {}", exception.what());
  if (const auto* damage = dynamic_cast<const DamagedFile*>(&exception); damage && engine) {
    engine->Halt(*damage);
  }
}

Log& Log::Current() {
  return Engine::Current()._log;
}

Log* Log::CurrentOrNull() {
  return currentEngine ? &currentEngine->_log : nullptr;
}

Random& Random::Current() {
  return Engine::Current()._random;
}

const Time& Time::Current() {
  return Engine::Current()._time;
}

}  // namespace kestrel
