/*
 * Declares the counter of launches and play time, and the record in which both are stored.
 * Initialize loads the record and has to run before the first pause or quit, since these write the
 * record back and would otherwise store one that lacks the earlier sessions.
 */
#pragma once

#include "core/lifecycle/updatable.h"
#include "kestrel/support/container.h"
#include "kestrel/support/json_mapper.h"
#include "services/plugins/store/stored_remainder.h"

namespace ringfall::services {
class IPlayerPrefsSecure;
}

namespace ringfall::liveops {

// Counts launches and play time. Both are stored at every pause and at the quit.
class IAppRuntime : public core::IApplicationQuitListener, public core::IApplicationPauseListener {
 public:
  virtual int NumberLaunch() const = 0;
  // Whole seconds, as of the last time that it was stored.
  virtual int TotalTime() const = 0;
  virtual bool Enable() const = 0;

  // Counts this launch.
  virtual void Initialize() = 0;
  // Stored at once, so the choice outlasts the session. While it is off, a launch is not counted
  // and the time is neither updated nor stored.
  virtual void SetEnable(bool enable) = 0;
};

struct AppRuntimeData {
  int NumberLaunch = 0;
  int TotalTime = 0;
  // Counting is on when nothing has been stored yet.
  bool Enable = true;
  KESTREL_JSON(NumberLaunch, TotalTime, Enable);
};

class AppRuntimeController final : public IAppRuntime, public Listener {
 public:
  static constexpr std::string_view AppRuntimePrefsKey = "AppRuntimeController.AppRuntimeData";

  using Inject = Needs<services::IPlayerPrefsSecure>;
  explicit AppRuntimeController(std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs);

  int NumberLaunch() const override { return _appRuntimeData.NumberLaunch; }
  int TotalTime() const override { return _appRuntimeData.TotalTime; }
  bool Enable() const override { return _appRuntimeData.Enable; }

  void Initialize() override;
  void SetEnable(bool enable) override;
  void OnApplicationQuit() override { UpdateTime(); }
  void OnApplicationPause(bool pauseStatus) override;

 private:
  void UpdateTime();
  void Save();

  std::shared_ptr<services::IPlayerPrefsSecure> _playerPrefs;
  AppRuntimeData _appRuntimeData;
  // Filled by the load and passed to each save, so both have to use the same object.
  services::StoredRemainder _unread;
  // The total as it was loaded; it stays the same for the whole session.
  int _totalTimeInStart = 0;
};

}  // namespace ringfall::liveops
