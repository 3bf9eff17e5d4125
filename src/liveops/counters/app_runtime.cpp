/*
 * Keeps the launch count and the play time in the player's preferences. The total is rebuilt at
 * each update from the stored total and the session's clock.
 */
#include "liveops/counters/app_runtime.h"

#include "kestrel/scene/time.h"
#include "services/plugins/store/stored_json.h"

namespace ringfall::liveops {

AppRuntimeController::AppRuntimeController(
    std::shared_ptr<services::IPlayerPrefsSecure> playerPrefs)
    : _playerPrefs(std::move(playerPrefs)) {}

void AppRuntimeController::Initialize() {
  _appRuntimeData = services::LoadStored<AppRuntimeData>(*_playerPrefs, AppRuntimePrefsKey, _unread)
                        .value_or(AppRuntimeData());
  // Each update adds the clock to this fixed base, not to the last total, so no second counts
  // twice: from 100, pauses at 10 and 30 seconds store 110 and 130.
  _totalTimeInStart = _appRuntimeData.TotalTime;
  if (Enable()) {
    ++_appRuntimeData.NumberLaunch;
  }
}

void AppRuntimeController::SetEnable(bool enable) {
  _appRuntimeData.Enable = enable;
  Save();
}

void AppRuntimeController::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    UpdateTime();
  }
}

void AppRuntimeController::UpdateTime() {
  if (!Enable()) {
    return;
  }
  constexpr double kLongest = std::numeric_limits<int>::max();
  const double total = _totalTimeInStart + Time::PreciseNow();
  // Capped before the cast, because converting a double beyond the range of int is undefined.
  _appRuntimeData.TotalTime = static_cast<int>(std::min(total, kLongest));
  Save();
}

void AppRuntimeController::Save() {
  services::SaveStored(*_playerPrefs, AppRuntimePrefsKey, _appRuntimeData, _unread);
}

}  // namespace ringfall::liveops
