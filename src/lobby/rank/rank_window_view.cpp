/*
 * Draws the league window from the controller's events and sends its button presses back.
 * `InitializeView` fills each row's range of ratings, and `SetCurrentLeagueElement` then marks the
 * rows against the player's league. The rows are set up in advance, each with its own league, and
 * are matched to the data by that league and not by position.
 */
#include "lobby/rank/rank_window_view.h"

namespace ringfall::lobby {

using enum ERankWindowLogicUnit;

void RankWindowElement::SetSelectedState(bool isSelected) {
  Outline->SetEnabled(isSelected);
  IconImage->Object().SetActive(isSelected);
}

void RankWindowView::BinderInitialize(core::BinderRef<ERankWindowLogicUnit> binder) {
  _binder = binder;
  ShowAndHideOn(Show, Hide);
  _binder->AddListenerObject(InitializeView, this, &RankWindowView::FillRows);
  _binder->AddListenerObject(SetCurrentLeagueElement, this, &RankWindowView::MarkLeague);
  _binder->AddListenerObject(SetInternalDangerVisible, this, &RankWindowView::ShowDebugControls);
  // Goes straight to the button's scene object, with no method of the view in between.
  _binder->AddListenerObject(SetRewardButtonState, &RewardButton->Object(),
                             &SceneObject::SetActive);
  _binder->AddListenerObject(SetDangerText, this,
                             [this](const std::string& text) { DangerValueText->SetText(text); });
  _binder->AddListenerObject(SetInternalDangerText, this, [this](const std::string& text) {
    InternalDangerValueText->SetText(text);
  });
  ConnectButtons();
}

void RankWindowView::ConnectButtons() {
  // The open and close buttons are optional, so a layout may go without either. The three buttons
  // below are used unchecked and must be present.
  if (OpenButton) {
    OpenButton->OnClick.Add(Sender(OpenButtonPress));
  }
  if (CloseButton) {
    CloseButton->OnClick.Add(Sender(CloseButtonPress));
  }
  RewardButton->OnClick.Add(Sender(RewardButtonPress));
  AddDangerButton->OnClick.Add(Sender(AddDangerButtonPress));
  RemoveDangerButton->OnClick.Add(Sender(RemoveDangerButtonPress));
}

void RankWindowView::FillRows(const std::vector<LeagueData>& leagues) {
  for (const auto& row : LeagueElements) {
    const auto league = std::ranges::find(leagues, row->LeagueType, &LeagueData::LeagueType);
    // A row without data is an error and stops the filling, but a league without a row is simply
    // not shown.
    if (league == leagues.end()) {
      throw Error("Error. No such data in leaguesData");
    }
    // A league whose upper bound reaches the limit is shown as open-ended. Bounds of 100 and 199
    // below the limit give "100-199", while a league from 500 up to the limit gives "500+".
    row->ValuesText->SetText(league->HighValue < MaxValueToReplaceSymbol
                                 ? fmt::format("{}-{}", league->LowValue, league->HighValue)
                                 : fmt::format("{}+", league->LowValue));
  }
}

void RankWindowView::MarkLeague(ELeagueType current) {
  for (const auto& row : LeagueElements) {
    row->SetSelectedState(row->LeagueType == current);
    // Relies on the enum's order. With the second of three leagues current, the first row is
    // switched off, the second is selected and the third stays on.
    row->SetInteractableState(row->LeagueType >= current);
  }
}

// Covers the internal rating as well as the two buttons that change it, so all three appear or
// vanish together.
void RankWindowView::ShowDebugControls(bool isShown) {
  AddDangerButton->Object().SetActive(isShown);
  RemoveDangerButton->Object().SetActive(isShown);
  InternalDangerObject->SetActive(isShown);
}

}  // namespace ringfall::lobby
