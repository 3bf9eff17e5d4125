/*
 * Turns presses in the mode window into a started game, and lets the owner show or hide each mode.
 * One table ties a mode to its visibility event, its press event and its analytics button, and
 * both directions read it. A new mode therefore needs a row there as well as its events.
 */
#include "lobby/select_mode/select_mode.h"

#include "core/audio/click.h"
#include "liveops/analytics/analytics_events.h"

namespace ringfall::lobby {
namespace {

using enum ESelectModeLogicUnit;
using liveops::EUiButton;

struct ModeArea {
  EGameMode Mode;
  ESelectModeLogicUnit SetVisible;
  ESelectModeLogicUnit Press;
  EUiButton ReportedAs;
};

constexpr ModeArea kModeAreas[] = {
    {EGameMode::Survival, SetSurvivalModeVisible, SurvivalButtonPress, EUiButton::Survival},
    {EGameMode::Deathmatch, SetDeathmatchModeVisible, DeathmatchButtonPress, EUiButton::Deathmatch},
    {EGameMode::Polygon, SetPolygonModeVisible, PolygonButtonPress, EUiButton::Polygon},
};

}  // namespace

void SelectModeController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  for (const ModeArea& area : kModeAreas) {
    _binder->AddListenerObject(area.Press, this,
                               [this, area] { Choose(area.Mode, area.ReportedAs); });
  }
  _binder->AddListenerObject(CloseButtonPress, this, &SelectModeController::GoBack);
}

void SelectModeController::SetGameModeVisible(EGameMode gameMode, bool isVisible) {
  // For Survival this finds the first row, and SetSurvivalModeVisible is sent.
  const auto* area = std::ranges::find(kModeAreas, gameMode, &ModeArea::Mode);
  if (area == std::end(kModeAreas)) {
    throw Error("Error. There is no action for gameMode {}", gameMode);
  }
  _binder->InvokeEvent(area->SetVisible, isVisible);
}

void SelectModeController::Choose(EGameMode gameMode, EUiButton button) {
  core::PlayClick(*_audio);
  _analytics->SendEventUiButton(button);
  // Comes last, so the click and the analytics event are out before the owner starts the game.
  _onStartGame(gameMode);
}

void SelectModeController::GoBack() {
  core::PlayClick(*_audio);
  _windowFsm->Advance(ELobbyWindowType::MainMenu);
}

}  // namespace ringfall::lobby
