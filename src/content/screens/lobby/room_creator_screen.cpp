/*
 * Builds the window for a new room: the map carousel on the left, and on the right a form with the
 * name, the mode and the button that creates the room. The carousel has a view of its own, apart
 * from the window's, and the two are returned together.
 */
#include "content/screens/lobby/room_creator_screen.h"

#include "content/kit/choices.h"
#include "content/kit/fields.h"
#include "content/kit/panels.h"
#include "content/kit/window_frame.h"
#include "services/plugins/localization/lexicon.h"

namespace ringfall::content {
namespace {

// In any alphabet this fits a listed room property; the server drops a client that sends more.
constexpr size_t kLongestRoomName = 28;

lobby::MapSelectorControllerView& AddMapSelector(Widget row) {
  const Widget card = AddCard(row, "MapSelector").Width(500).Column(8, 10);
  auto& view = card.Add<lobby::MapSelectorControllerView>();
  // Fills the card between its paddings, 500 - 2 * 10 = 480, and a height of 270 keeps the picture
  // at 16 to 9.
  view.MapIcon = AddIcon(AddArea(card, "Postcard").Size(480, 270).Clipped(8), "Picture");
  const Widget line = AddRow(card, "Carousel").Height(theme::kControlHeight);
  view.LeftButton = AddIconButton(line, "PreviousMap", "ArrowLeft");
  view.MapNameText = AddHeading(line, "MapName");
  view.RightButton = AddIconButton(line, "NextMap", "ArrowRight");
  view.DescriptionText = AddNote(card, "About").FontSize(20).Wrapped();
  return view;
}

Widget AddCaption(Widget column, std::string name, const Words& words) {
  return AddNote(column, std::move(name), words).FontSize(20).Height(26).Aligned(ETextAlign::Left);
}

Widget AddModeCard(Widget row, std::string name, std::string_view icon, const Words& words) {
  const Widget card = AddChoiceCard(row, std::move(name));
  // Raised by 20 units to leave room for the name along the bottom edge.
  AddIcon(card, "Icon", icon).Size(76).At(kCenter, {0, 20});
  AddHeading(card, "Name", words).FontSize(24).Height(36).At(kBottom).Margin({10, 12});
  AddChosenMark(card, card);
  return card;
}

}  // namespace

RoomCreatorParts AddRoomCreator() {
  const Widget screen = AddScreen("RoomCreatorScreen", ECanvasOrder::Windows);
  const WindowParts window = AddWindow(screen, "RoomCreator", Tr("ROOM_NEW"), {1060, 540});
  // The body becomes a row before anything is added to it, so the map stands to the left of the
  // form made next.
  auto& mapSelector = AddMapSelector(window.Body.Row(theme::kMargin));
  const Widget form = AddColumn(window.Body, "Form");

  auto& view = screen.Add<lobby::RoomCreatorControllerView>();
  view.Group = window.Root.Hidden();
  view.CloseButton = window.Close;
  AddCaption(form, "NameCaption", Tr("ROOM_NAME"));
  view.RoomNameInputField = AddTextField(form, "RoomName");
  view.RoomNameInputField->CharacterLimit = kLongestRoomName;
  // The starting text, put together once in the language current at that moment. EnumName supplies
  // the mode's name without a translation, and nothing is added between the two.
  view.CurrentModeText = AddCaption(
      form, "CurrentMode",
      services::Lexicon::Current().Translate("GAME_MODE") + EnumName(EGameMode::Deathmatch));
  const Widget modes = AddRow(form, "Modes");
  view.DeathmatchButton = AddModeCard(modes, "Deathmatch", "Skull", Tr("SIGN_DEATHMATCH"));
  view.SurvivalButton = AddModeCard(modes, "Survival", "Parachute", Tr("SIGN_SURVIVAL"));
  view.CreateRoomButton = AddButton(form, "Create", "Play", Tr("ROOM_CREATE")).Width(0);
  return {view, mapSelector};
}

}  // namespace ringfall::content
