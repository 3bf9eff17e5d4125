/*
 * Lays out the bot tab as a centred column and hands its texts and buttons to the BotManagerUiView
 * that sits on the column itself. The builder sets no click handlers and leaves the number of bots
 * blank, so both are up to the users of the returned view.
 */
#include "content/screens/bot_panel.h"

#include "content/kit/buttons.h"
#include "content/kit/labels.h"
#include "content/kit/panels.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/text.h"

namespace ringfall::content {

namespace {

// The label is shown as it stands, without Tr. Its minus is the typographic sign and not a hyphen,
// so the font must have that glyph.
Widget AddCountButton(Widget row, std::string name, const char* label) {
  return AddButton(row, std::move(name), label, EButtonStyle::Secondary).Width(120);
}

}  // namespace

game::BotManagerUiView& AddBotPanel(Widget parent) {
  Widget panel = AddColumn(parent, "BotPanel", 2 * theme::kGap).Gravity(kCenter);
  auto& view = panel.Add<game::BotManagerUiView>();
  AddIcon(panel, "Icon", "Bot").Size(72).Colored(theme::kAccent);
  view.NumberOfBotsText = AddHeading(panel, "NumberOfBots").Height(44);

  Widget row = AddRow(panel, "Buttons").Height(theme::kControlHeight).Gravity(kCenter);
  view.RemoveTenBotButton = AddCountButton(row, "RemoveTenBots", "−10");
  view.RemoveBotButton = AddCountButton(row, "RemoveBot", "−1");
  view.AddBotButton = AddCountButton(row, "AddBot", "+1");
  view.AddTenBotButton = AddCountButton(row, "AddTenBots", "+10");
  view.RemoveAllBotsButton =
      AddButton(panel, "RemoveAllBots", Tr("REMOVE_ALL_BOTS"), EButtonStyle::Danger).Width(320);
  view.ButtonsAreLockedText =
      AddNote(panel, "ButtonsAreLocked", Tr("BOT_BUTTONS_LOCKED")).Height(28);
  return view;
}

}  // namespace ringfall::content
