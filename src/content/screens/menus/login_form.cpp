/*
 * Fills a given place with a nickname form or a region selector, each a column whose view sits on
 * the place itself. The region list starts empty and inactive, and its row template is registered
 * separately.
 */
#include "content/screens/menus/login_form.h"

#include "content/kit/fields.h"
#include "content/screens/settings/settings_pages.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {

lobby::LoginControllerView& AddLoginForm(Widget place) {
  auto& view = place.Column().Add<lobby::LoginControllerView>();
  view.NicknameInputField = AddTextField(place, "Nickname", Tr("SETTINGS_NICKNAME"));
  view.ErrorText = AddNote(place, "Error").Colored(theme::kBad).Height(24);
  view.LoginButton = AddButton(place, "Login", Tr("OK")).Width(0);
  return view;
}

lobby::SelectRegionView& AddRegionSelector(Widget place) {
  auto& view = place.Column().Add<lobby::SelectRegionView>();
  const Widget button =
      AddButton(place, "CurrentRegion", "Globe", Words(), EButtonStyle::Secondary);
  // Zero stands for no fixed width, so the button takes the width of the column.
  view.ListRegionButton = button.Width(0);
  view.CurrentRegionText = button;
  view.List = AddArea(place, "Regions").Grid(1, theme::kControlHeight, 8).Inactive();
  return view;
}

// The key is the controller's own row path, and the builder is shared with the settings pages.
void RegisterRegionSelectorRow() {
  Template::Register(lobby::SelectRegionController::kRowPath, BuildRegionRow);
}

}  // namespace ringfall::content
