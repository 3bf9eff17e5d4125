#pragma once

#include "core/profile/shared_data.h"
#include "core/wallet/currency_storage.h"
#include "lobby/hub_windows/base_window_fsm.h"
#include "testing/hub_test.h"

namespace ringfall {

// The whole game, standing in the hub.
class MenuTest : public HubTest {
 protected:
  explicit MenuTest(app::GameOptions options = {}) : HubTest(std::move(options)) {
    WaitForControl();
  }

  void Restart() {
    _driver.KillAndRestart();
    _driver.WaitScene("Base");
    WaitForControl();
  }

  // Leaves time after each tap for a window to fade.
  void Tap(std::initializer_list<std::string_view> objects) {
    for (const std::string_view object : objects) {
      _driver.Tap(object);
      _driver.Wait(0.2f);
    }
  }

  // The visible text whose path ends so; empty when there is none.
  std::string TextOf(std::string_view pathEnd) {
    for (const auto& [path, text] : _driver.State()["texts"].Members()) {
      if (path.ends_with(pathEnd)) {
        return text.AsString();
      }
    }
    return "";
  }

  core::SharedData& Profile() { return *Get<core::SharedData>(); }
  int Coins() { return Get<core::IWallet>()->GetCurrency(core::ECurrencyType::Soft); }
  lobby::EBaseWindowType Window() { return Get<lobby::IBaseWindowFSM>()->CurrentState(); }
};

}  // namespace ringfall
