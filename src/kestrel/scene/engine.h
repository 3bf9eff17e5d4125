#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "kestrel/io/folder_lock.h"
#include "kestrel/scene/service.h"
#include "kestrel/scene/time.h"
#include "kestrel/support/clock.h"
#include "kestrel/support/error.h"
#include "kestrel/support/log.h"
#include "kestrel/support/random.h"

namespace kestrel {

class JsonMapper;

// `Offscreen` can draw on request, for captures; `None` never touches the graphics driver.
enum class EDisplay { None, Offscreen, Window };

// The defaults suit a test: nothing is shown, heard or kept, and time moves only by steps.
struct EngineOptions {
  std::string Title = "Kestrel";
  EDisplay Display = EDisplay::None;
  bool HasSound = false;
  Clock DeviceClock = Clock::Stepped();
  // Nothing draws a seed from the machine.
  std::optional<std::uint64_t> Seed = 1;
  // For preferences, logs and caches; one engine at a time, in any process, may use a folder. When
  // empty, nothing outlives the engine.
  std::filesystem::path DataFolder;
  ELogLevel ConsoleLevel = ELogLevel::Warning;
  // Where the packaged files lie, searched in turn; when empty, beside the program.
  std::vector<std::filesystem::path> ResourceFolders;
};

// Owns everything of one running game. A process may hold several and step them in turn.
class Engine {
 public:
  // Makes an engine the current one of this thread for a while.
  class Scope {
   public:
    explicit Scope(Engine& engine);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    Engine* _previous;
  };

  // The new engine becomes the current one. Throws when the data folder cannot be written.
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  ~Engine();

  // The engine being stepped; between steps, the one last made current. Throws when there is none.
  static Engine& Current();
  static Engine* CurrentOrNull();
  void MakeCurrent();

  const EngineOptions& Options() const { return _options; }

  // Runs one frame of this length, in seconds.
  void Step(float deltaTime);
  // Steps in real time, at the target frame rate, until a quit is requested.
  void Run();
  // 0 takes the cap off.
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  int TargetFrameRate() const { return _targetFrameRate; }

  // Sends the game to the background, or brings it back.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }
  // Components hear OnQuit at the end of the frame. An engine freed without it was "killed".
  void RequestQuit() { _isQuitRequested = true; }
  bool HasQuit() const { return _hasQuit; }

  // Stops the game for good, for a file that it cannot go on without. From the next frame on only
  // input and drawing run: the interface tells the player which file it is and quits when asked.
  // The first file is kept.
  void Halt(const DamagedFile& damage);
  // The damaged file that halted the engine; empty while the game runs.
  const std::string& HaltedBy() const { return _haltedBy; }

  // Holds a logic object that may still be on the call stack.
  void KeepUntilFrameEnd(std::shared_ptr<const void> object) { _kept.push_back(std::move(object)); }

 private:
  friend class Clock;
  friend class JsonMapper;
  friend class Log;
  friend class Random;
  friend class Scenes;
  friend class Time;
  friend IService* detail::FindService(TypeKey);
  friend IService& detail::AddService(TypeKey, std::unique_ptr<IService>);

  void RunFrame(float deltaTime);
  void RunPhase(EFramePhase phase, float deltaTime);
  void NotifySceneUnloaded();
  void ReleaseKept();
  template <class Call>
  void ForEachService(Call call);

  EngineOptions _options;
  // Taken before the log opens, so that a second game does not write into the first one's.
  FolderLock _dataFolderLock;
  Log _log;
  Random _random;
  Time _time;
  std::unique_ptr<JsonMapper> _jsonMapper;
  std::vector<std::pair<TypeKey, std::unique_ptr<IService>>> _services;
  std::vector<std::shared_ptr<const void>> _kept;
  std::string _haltedBy;
  int _targetFrameRate = 60;
  bool _isPaused = false;
  bool _isQuitRequested = false;
  bool _hasQuit = false;
};

}  // namespace kestrel
