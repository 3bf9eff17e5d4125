/*
 * Builds the window that lists the rooms, with column titles above and a button for a new room
 * below. The list starts empty: its rows come from a pool, whose template is BuildRow. Titles and
 * rows are laid out separately and line up because they share the widths and the gap, so the two
 * functions have to change together.
 */
#include "content/screens/lobby/room_list_screen.h"

#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "content/kit/window_frame.h"
#include "core/pool/pools_manager.h"

namespace ringfall::content {
namespace {

constexpr int kMostRows = 50;
constexpr float kMapWidth = 200;
constexpr float kSizeWidth = 90;
constexpr float kPlayersWidth = 130;
constexpr float kJoinWidth = 160;
// A row is 72 high; 8 above and 8 below leave 56, the height of the Join button.
constexpr Edges kRowPadding{18, 8, 8, 8};

// A stranger's text: no tags, and cut off where it is too long.
Widget AddPlainName(Widget row) {
  // The clipped area does the cutting, since with Shrink off the text keeps its size.
  const Widget name = AddHeading(AddArea(row, "NamePlace").Clipped(), "Name");
  TextFormat& format = name.FontSize(25).Aligned(ETextAlign::Left).Get<Text>().Format;
  format.Tags = false;
  format.Shrink = false;
  return name;
}

void BuildRow(SceneObject& root) {
  const Widget row = AddCard(Widget(root).Height(72), "Card").Row(theme::kGap, kRowPadding);
  // The view goes on the root, the object that the template passes in, and not on the card within
  // it.
  auto& view = root.Add<lobby::RoomRowView>();
  view.RoomNameText = AddPlainName(row);
  view.MapNameText = AddLabel(row, "Map").Width(kMapWidth).Aligned(ETextAlign::Left);
  view.MaxPlayersText = AddLabel(row, "Size").Width(kSizeWidth);
  view.PlayerCountText =
      AddLabel(row, "Players").Width(kPlayersWidth).Bold().Colored(theme::kAccent);
  view.JoinButton = AddButton(row, "Join", Tr("ROOM_JOIN")).Size(kJoinWidth, 56);
}

void AddColumnTitles(Widget body) {
  // The rows end short of the list's scroll bar.
  const Widget row =
      AddArea(body, "Titles").Height(24).Row(theme::kGap, {kRowPadding.Left, 0, 18, 0});
  AddNote(row, "Name", Tr("ROOM_NAME")).Aligned(ETextAlign::Left);
  AddNote(row, "Map", Tr("ROOM_MAP")).Width(kMapWidth).Aligned(ETextAlign::Left);
  AddNote(row, "Size", Tr("ROOM_SIZE")).Width(kSizeWidth);
  AddNote(row, "Players", Tr("ROOM_PLAYERS")).Width(kPlayersWidth);
  // An empty area in place of the Join button, without which the titles would shift to the right
  // of their columns.
  AddArea(row, "Gap").Width(kJoinWidth);
}

Widget AddEmptyNotice(Widget place) {
  const Widget notice = AddColumn(place, "NoRooms").Gravity(kCenter);
  AddIcon(notice, "Icon", "Players").Size(84).Colored(theme::kButton);
  AddNote(notice, "Text", Tr("NO_ROOMS_FOUND")).FontSize(24).Height(40);
  return notice;
}

}  // namespace

lobby::RoomSelectorControllerView& AddRoomList() {
  const Widget screen = AddScreen("RoomListScreen", ECanvasOrder::Windows);
  const WindowParts window = AddWindow(screen, "RoomList", Tr("ROOMS"), {1060, 620});
  AddColumnTitles(window.Body.Column());
  const Widget place = AddArea(window.Body, "ListPlace");

  auto& view = screen.Add<lobby::RoomSelectorControllerView>();
  view.Group = window.Root.Hidden();
  view.CloseWindowButton = window.Close;
  view.Content = AddList(place, "Rows").Content;
  // The notice shares its place with the list and is not hidden here; whoever uses the view
  // decides when it shows.
  view.NoRoomsFoundText = AddEmptyNotice(place);
  view.CreateButton = AddButton(window.Body, "NewRoom", "Plus", Tr("ROOM_NEW")).Width(330);

  const auto row =
      std::make_shared<Template>(lobby::RoomSelectorController::kRowTemplate, BuildRow);
  core::PoolsManager::AddPool(row, kMostRows, false);
  return view;
}

}  // namespace ringfall::content
