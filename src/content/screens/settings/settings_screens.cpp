/*
 * Puts together the settings windows of the match and of the menu. The general window comes first,
 * because its bottom row takes the buttons that open the others: AddPageButton makes a button
 * there, and the page's function receives it as its open button. AddSharedWindows builds the
 * general and controls windows, which both cases need, and gives back that row for more buttons.
 * Views are written into the caller's struct on the way.
 */
#include "content/screens/settings/settings_screens.h"

#include "content/kit/fields.h"
#include "content/kit/panels.h"
#include "content/screens/settings/settings_pages.h"
#include "shop/settings/general/settings_general_view.h"

namespace ringfall::content {
namespace {

void AddNicknameRow(shop::SettingsGeneralView& view, Widget rows) {
  const Widget row = AddSettingRow(rows, "Nickname", "Player", Tr("SETTINGS_NICKNAME"));
  view.NicknameInputField = AddTextField(row, "Field");
  view.NicknameInputField->CharacterLimit = 20;
  view.ChangeNicknameButton = AddIconButton(row, "Change", "Edit").Size(56);
}

// The error has a line of its own under the nickname's row.
void AddNicknameError(shop::SettingsGeneralView& view, Widget rows) {
  // The line keeps its height of 22 while the text in it is inactive, so the rows do not jump when
  // an error appears.
  const Widget line = AddArea(rows, "NicknameErrorLine").Height(22);
  view.NicknameErrorText =
      AddNote(line, "NicknameError").FontSize(20).Colored(Rgb(0xFF8A80)).Inactive();
}

// A taller row than the others, since it holds marks as well as a slider. Gives the slider, which
// the caller stores in the view.
Widget AddQualityRow(Widget rows) {
  const Widget row = AddSettingRow(rows, "Quality", "Display", Tr("SETTINGS_QUALITY")).Height(88);
  const Widget scale = AddArea(row, "Scale");
  const Widget marks = AddArea(scale, "Marks").At(kBottom, {0, 6}).Height(24);
  // The three marks share one area and are set apart by alignment alone: left, the default, right.
  AddNote(marks, "Low", Tr("QUALITY_LOW")).Aligned(ETextAlign::Left);
  AddNote(marks, "Medium", Tr("QUALITY_MEDIUM"));
  AddNote(marks, "High", Tr("QUALITY_HIGH")).Aligned(ETextAlign::Right);
  return AddSlider(scale, "Slider").At(kTop, {0, -4});
}

// Gives the row that takes the other windows' open buttons.
Widget AddGeneralWindow(core::SettingsViews& views, Widget screen, Widget openButton) {
  const WindowParts window = AddWindow(screen, "SettingsGeneral", Tr("SETTINGS"), kSettingsSize);
  // A column, so the order of the calls below is the order of the rows from top to bottom.
  const Widget rows = window.Body.Column(8);
  auto& view = window.Root.Add<shop::SettingsGeneralView>();
  views.SettingsGeneralView = view;
  // The window starts hidden, and what Hidden gives becomes the view's Group.
  view.Group = window.Root.Hidden();
  view.OpenButton = openButton;
  view.CloseButton = window.Close;
  view.MusicVolumeSlider =
      AddSlider(AddSettingRow(rows, "Music", "Music", Tr("SETTINGS_MUSIC")), "Slider");
  view.SoundsVolumeSlider =
      AddSlider(AddSettingRow(rows, "Sounds", "Sound", Tr("SETTINGS_SOUNDS")), "Slider");
  view.QualitySlider = AddQualityRow(rows);
  AddNicknameRow(view, rows);
  AddNicknameError(view, rows);
  // Added last to stand at the bottom. It is empty until AddPageButton fills it.
  return AddRow(rows, "Pages");
}

// Makes a button with its icon above its text. The key names the text; the icon's name is passed
// separately.
Widget AddPageButton(Widget pages, std::string name, std::string_view icon, const char* key) {
  const Widget button = AddButton(pages, std::move(name), Tr(key), EButtonStyle::Secondary).Size(0);
  // AddButton has already made the label. It is moved into a strip 32 high at the bottom, which
  // frees the upper part for the icon.
  button.Child("Label").FontSize(22).Margin(0).Height(32).At(kBottom).Margin(10);
  AddIcon(button, "Icon", icon).Size(40).At(kTop, {0, -14});
  return button;
}

// Needs a screen that exists already and an open button made by the caller. Buttons that the
// caller adds to the row it gives back come after the controls button.
Widget AddSharedWindows(core::SettingsViews& views, Widget screen, Widget openButton) {
  const Widget pages = AddGeneralWindow(views, screen, openButton);
  views.SettingsControlsView = AddControlsPage(
      screen, AddPageButton(pages, "OpenControls", "Controls", "SETTINGS_CONTROLS"));
  return pages;
}

}  // namespace

Widget AddSettingsButton(Widget parent) {
  const Widget button = AddIconButton(parent, "OpenSettings", "Settings", EButtonStyle::Glass);
  AddKeyHint(button, "Esc");
  return button.Size(0);
}

Widget AddMatchSettings(core::SettingsViews& views, Widget openButton) {
  const Widget screen = AddScreen("SettingsScreen", ECanvasOrder::Windows);
  const Widget pages = AddSharedWindows(views, screen, openButton);
  // This button stands among the page buttons but opens no window here; the caller connects it.
  return AddPageButton(pages, "LeaveMatch", "Exit", "MATCH_LEAVE");
}

// Builds the shared windows and then three that the match does not have. The button is an argument
// of the page's function, so it is in the row before its window is built. The row therefore reads
// controls, language, server, view filter.
void AddMenuSettings(core::MenuViews& views, Widget openButton) {
  const Widget screen = AddScreen("SettingsScreen", ECanvasOrder::Windows);
  const Widget pages = AddSharedWindows(views, screen, openButton);
  views.SettingsLanguageView =
      AddLanguagePage(screen, AddPageButton(pages, "OpenLanguage", "Globe", "SETTINGS_LANGUAGE"));
  views.SettingsServerView =
      AddServerPage(screen, AddPageButton(pages, "OpenServer", "Signal", "SETTINGS_SERVER"));
  views.SettingsViewFilterView = AddViewFilterPage(
      screen, AddPageButton(pages, "OpenViewFilter", "Filter", "SETTINGS_VIEW_FILTER"));
}

}  // namespace ringfall::content
