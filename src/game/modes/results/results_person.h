#pragma once

#include "core/lbv/binder.h"
#include "core/windows/window.h"

namespace ringfall::game {

class IPlayer;

KESTREL_ENUM(EBattleResultsPersonLogicUnit, Show, Close, ShotButtonPress);

// The player's character behind the results, holding the weapon that was last in hand. Showing it
// takes the client offline, and works only once.
class IBattleResultsPerson : public core::ILogic<EBattleResultsPersonLogicUnit>,
                             public core::IWindow,
                             public virtual IDisposable {
 public:
  virtual void Initialize(std::shared_ptr<IPlayer> player) = 0;
};

}  // namespace ringfall::game
