/*
 * Declares the league window's logic: its results, the events shared with its view, and the
 * controller between the profile, the league table and the wallet. Button presses come in from the
 * view and state goes out to it through the same binder. Ratings and the paid mark stay in the
 * shared profile, so the controller keeps no copy of them.
 */
#pragma once

#include "core/config/configs_provider.h"
#include "core/wallet/currency_storage.h"
#include "core/windows/result_window.h"
#include "lobby/leagues/league_data_provider.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::shop {
class IItemAwardWindowController;
}

namespace ringfall::lobby {

// What the window tells its owner when the open or close button is pressed.
KESTREL_ENUM(ERankWindowResult, Open, Close);

// Names ending in `Press` come from the view; the others are orders to it.
KESTREL_ENUM(ERankWindowLogicUnit, InitializeView, Show, Hide, OpenButtonPress, CloseButtonPress,
             RewardButtonPress, SetDangerText, SetRewardButtonState, SetCurrentLeagueElement,
             SetInternalDangerVisible, SetInternalDangerText, AddDangerButtonPress,
             RemoveDangerButtonPress);

// Shows the leagues and the player's place among them, and pays for each newly reached one.
class IRankWindowController : public core::IResultWindow<ERankWindowLogicUnit, ERankWindowResult> {
 public:
  // After the league table is loaded.
  virtual void Initialize() = 0;
};

class RankWindowController final : public core::ResultWindow<IRankWindowController> {
 public:
  // The step of the debug buttons.
  static constexpr int AddRemoveDangerValue = 100;

  using Inject =
      Needs<core::SharedData, ILeagueDataProvider, shop::IItemAwardWindowController,
            services::ITranslator, core::IWallet, core::IMainConfig, core::IAudioController>;
  RankWindowController(std::shared_ptr<core::SharedData> sharedData,
                       std::shared_ptr<ILeagueDataProvider> leagues,
                       std::shared_ptr<shop::IItemAwardWindowController> awardWindow,
                       std::shared_ptr<services::ITranslator> translator,
                       std::shared_ptr<core::IWallet> wallet,
                       std::shared_ptr<core::IMainConfig> config,
                       std::shared_ptr<core::IAudioController> audio);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override;
  void Show() override;
  void Close() override { _binder->InvokeEvent(LogicUnit::Hide); }

 private:
  bool IsDebugBuild() const;
  // Follows the public rating, so it can fall as well as rise.
  ELeagueType CurrentLeague() const;
  // The sum for leagues above `MaxLeague`, up to and including the current one. It is 0 when
  // nothing is owed.
  int UnpaidRewards() const;
  // Pays everything owed at once, and shows the award only after the save has succeeded.
  void PayRewards();
  void CloseAwardWindow();
  // Takes a signed step and applies it to both ratings. Outside debug builds it does nothing.
  void MoveRatings(int by);
  // Marks the current league's row too, so it is called whenever the rating may have crossed a
  // border.
  void UpdateRewardButton();
  void SendRatings();

  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<ILeagueDataProvider> _leagues;
  std::shared_ptr<shop::IItemAwardWindowController> _awardWindow;
  std::shared_ptr<services::ITranslator> _translator;
  std::shared_ptr<core::IWallet> _wallet;
  std::shared_ptr<core::IMainConfig> _config;
};

}  // namespace ringfall::lobby
