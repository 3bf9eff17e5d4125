/*
 * Turns a click on any of its exit buttons into the ExitButtonPress unit.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/modes/exit/game_scene_logic.h"
#include "kestrel/ui/control.h"

namespace ringfall::game {

class GameSceneLogicView final : public core::View<EGameSceneLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EGameSceneLogicUnit> binder) override {
    _binder = binder;
    for (const auto& button : ExitButtons) {
      button->OnClick.Add(Sender(EGameSceneLogicUnit::ExitButtonPress));
    }
  }

  // Has to be filled before BinderInitialize, since a button added later gets no click listener
  // there.
  std::vector<Handle<Button>> ExitButtons;
};

}  // namespace ringfall::game
