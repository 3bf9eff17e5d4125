#pragma once

#include "content/kit/widget.h"

namespace ringfall::game {
class HudControllerView;
class InputControllerView;
class TouchControll;
}  // namespace ringfall::game

namespace ringfall::content {

// The HUD of the hub and of a match. It comes with its controls and sights; features put their own
// widgets into its empty places, which both tables under assets/Jsons/UiLayout arrange.
struct Hud {
  // A place is named after its EHudControllerElement, whose canvas group it has, or is one of
  // "SettingsButton", "ExitButton" and "KillFeed".
  Widget Place(std::string_view name) const { return Root.Child(name); }

  // The canvas. What is added here stays when the HUD is switched off.
  Widget Screen;
  // The "HUD" object. A new child needs an entry in both layout tables.
  Widget Root;
  game::HudControllerView& Switchboard;
  game::InputControllerView& Input;
  game::TouchControll& AimZone;
};

Hud AddHud();

}  // namespace ringfall::content
