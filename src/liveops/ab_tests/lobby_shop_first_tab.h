/*
 * Takes part in the shop tab test without letting the group change anything. Initialize settles
 * the group through ABTest, ApplyGroup ignores it, and WindowToOpen gives a fixed answer.
 */
#pragma once

#include "liveops/ab_tests/ab_test.h"
#include "lobby/lobby_windows/lobby_window_type.h"

namespace ringfall::liveops {

// Chooses the window that the lobby's shop tab opens. With one shop, both groups get that one.
class IABTestLobbyShopFirstTab {
 public:
  virtual ~IABTestLobbyShopFirstTab() = default;
  virtual lobby::ELobbyWindowType WindowToOpen() const = 0;
  virtual void Initialize() = 0;
};

class ABTestLobbyShopFirstTab final : public IABTestLobbyShopFirstTab, public ABTest {
 public:
  using Inject =
      Needs<IABTestsInternalDataProvider, IABTestsExternalDataProvider, IABTestsGroupsStorage>;
  ABTestLobbyShopFirstTab(std::shared_ptr<IABTestsInternalDataProvider> builtIn,
                          std::shared_ptr<IABTestsExternalDataProvider> remote,
                          std::shared_ptr<IABTestsGroupsStorage> groups)
      : ABTest(EABTestType::LobbyShopFirstTabTest, std::move(builtIn), std::move(remote),
               std::move(groups)) {}

  // Reads no state, so the answer is the same before and after Initialize.
  lobby::ELobbyWindowType WindowToOpen() const override {
    return lobby::ELobbyWindowType::ShopSkins;
  }
  void Initialize() override { SettleGroup(); }

 private:
  // Empty because WindowToOpen does not depend on the group. A choice between windows would have
  // to store the group here first.
  void ApplyGroup(int /*group*/) override {}
};

}  // namespace ringfall::liveops
