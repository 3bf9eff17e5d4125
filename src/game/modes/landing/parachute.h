#pragma once

#include "core/lbv/binder.h"

namespace ringfall::game {

KESTREL_ENUM(EParachuteControllerLogicUnit, InitializeTimer, Destroy, SetPositionFromView,
             ParashuteOpened);

// One character's way down from the airplane.
class IParachuteController : public core::ILogic<EParachuteControllerLogicUnit> {
 public:
  // Starts the free fall, which lasts this many seconds.
  virtual void InitializeAirdrop(float timeToOpenParachute) = 0;

  // The canopy has opened.
  Event<> OnAirDrop;
};

}  // namespace ringfall::game
