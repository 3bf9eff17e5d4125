#pragma once

#include <chrono>
#include <functional>

#include "app/game.h"
#include "kestrel/input/key.h"
#include "kestrel/support/container.h"
#include "kestrel/support/json.h"

namespace ringfall::drive {

class Driver;

// Several games on one private server. Whichever of them waits, all of them run, in lock step. It
// must outlive its drivers.
class Party {
 public:
  Party();

  app::PrivateServer& Server() { return *_server; }

 private:
  friend class Driver;

  std::shared_ptr<app::PrivateServer> _server;
  std::vector<Driver*> _members;
};

// Plays the real game only through touches, keys and the app's pause, without a window unless the
// options ask for one. Whatever goes wrong is thrown as an Error: a wait that times out, an object
// that is missing or cannot be pressed, or an error in the game's log.
//
// An object is named by its name or by the end of its path. Positions are screen pixels, y up.
// Every call leaves this driver's engine the current one.
class Driver final : public Listener {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30;
  // Game seconds.
  static constexpr float kTimeout = 180;

  // Starts the game. With a server in the options it runs in real time, otherwise as fast as it
  // can. Without a data folder it gets a temporary one.
  explicit Driver(app::GameOptions options = {});
  explicit Driver(Party& party, app::GameOptions options = {});
  ~Driver() override;

  kestrel::Engine& Engine();
  // The present scene's container, for looking at the game.
  Container& SceneContainer();

  // Starts the game again on the same data folder, after quitting it or without warning.
  void Restart();
  void KillAndRestart();
  // Lets the game save and leave its room.
  void Quit();

  void Step();
  void Wait(float seconds);
  // `what` completes "Timed out waiting for".
  void WaitUntil(const std::function<bool()>& isDone, std::string_view what,
                 float timeout = kTimeout);
  void WaitScene(std::string_view name, float timeout = kTimeout);
  void WaitVisible(std::string_view object, float timeout = kTimeout);
  bool IsVisible(std::string_view object);
  bool IsPressable(std::string_view object);

  void Tap(std::string_view object) { Hold(object, 0); }
  void Hold(std::string_view object, float seconds);
  // Moves evenly for the whole time.
  void Drag(std::string_view object, Vec2 by, float seconds);
  // Into the text field that was tapped.
  void Type(std::string_view text);
  void PressKey(EKey key, float seconds = 0);
  void Pause(float seconds);
  // Of a game in a party: its connections are lost at once, while the others' go on.
  void LoseConnection();

  // For gestures of several fingers. These take effect with the next step.
  Vec2 PlaceOf(std::string_view object);
  int FingerDown(Vec2 position);
  void MoveFinger(int finger, Vec2 position);
  void LiftFinger(int finger);

  void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }
  void Screenshot(const std::filesystem::path& file);
  Json State();

 private:
  Driver(Party* party, app::GameOptions options);
  void Launch();
  void Record(ELogLevel level, std::string_view message);
  void CheckErrors();
  float PaceFrame();

  Party* _party;
  app::GameOptions _options;
  bool _ownsDataFolder;
  std::unique_ptr<app::Game> _game;
  std::chrono::steady_clock::time_point _lastFrame;
  std::map<int, Vec2> _fingers;
  std::vector<std::string> _errors;
  std::vector<std::string> _expectedErrors;
};

}  // namespace ringfall::drive
