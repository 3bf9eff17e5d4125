#pragma once

#include <string>

#include "core/lbv/binder.h"
#include "core/windows/window.h"

namespace ringfall::game {

class IPlayer;

KESTREL_ENUM(EBattleResultsLogicUnit, Show, Hide, SetKillsText, SetRewardText,
             SetDangerSectionState, SetDangerRewardText, SetTotalDangerText, OkButtonPress,
             OpenRewardWindow, CloseRewardWindow, RewardButtonPress, TakeDoubleRewardButtonPress,
             SetRewardButtonState, SetPlayerSkinImage, CloseButtonPress);

struct BattleResultsData {
  bool IsWinned = false;
  std::string ResultMessage;
  std::string TopRankString;
};

// The last screen of a match. The mode sets its figures, then has the window machine show it.
class IBattleResultsController : public core::ILogic<EBattleResultsLogicUnit>,
                                 public core::IWindow,
                                 public virtual IDisposable {
 public:
  // Stays true after the player has left by a button, until the scene's exit closes the window.
  virtual bool IsOpen() const = 0;
  virtual void Initialize(std::shared_ptr<IPlayer> player) = 0;
  virtual void SetRank(int rank) = 0;
  // The mode has paid it already.
  virtual void SetReward(int reward) = 0;
  virtual void SetDoubleRewardButtonState(bool state) = 0;
  virtual void SetDangerDelta(int dangerDelta) = 0;
  // Throws unless the window is open.
  virtual void ShowDanger() = 0;

  // With true for the winner.
  Event<bool> OnOpen;
  // The player has chosen to play again, or to go back to the hub.
  Event<> OnClose;
};

}  // namespace ringfall::game
