#pragma once

#include "core/windows/window_view.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"
#include "lobby/rank/rank_window.h"

namespace ringfall::lobby {

// One league's row. Its button does nothing: it only dims the leagues that are left behind.
struct RankWindowElement final : Component {
  void SetSelectedState(bool isSelected);
  void SetInteractableState(bool isInteractable) { Button->SetInteractable(isInteractable); }

  ELeagueType LeagueType = ELeagueType::NoLeagueYet;
  Handle<Text> ValuesText;
  Handle<kestrel::Button> Button;
  // These two mark the player's league.
  Handle<kestrel::Outline> Outline;
  Handle<Image> IconImage;
};

class RankWindowView final : public core::FadingWindowView<ERankWindowLogicUnit> {
 public:
  // A league that reaches this high has no upper end.
  static constexpr int MaxValueToReplaceSymbol = 9999;

  void BinderInitialize(core::BinderRef<ERankWindowLogicUnit> binder) override;

  // A panel that is always there has no need of these two.
  Handle<Button> OpenButton;
  Handle<Button> CloseButton;
  Handle<Button> RewardButton;
  Handle<Text> DangerValueText;
  std::vector<Handle<RankWindowElement>> LeagueElements;
  // For debug builds.
  Handle<Button> AddDangerButton;
  Handle<Button> RemoveDangerButton;
  Handle<SceneObject> InternalDangerObject;
  Handle<Text> InternalDangerValueText;

 private:
  void ConnectButtons();
  void FillRows(const std::vector<LeagueData>& leagues);
  void MarkLeague(ELeagueType current);
  void ShowDebugControls(bool isShown);
};

}  // namespace ringfall::lobby
