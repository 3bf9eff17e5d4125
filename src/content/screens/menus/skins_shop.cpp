/*
 * Builds the skin shop's panel and registers the pool from which its tiles come. The panel holds
 * only a header and an empty grid, and BuildTile is the recipe for one tile, with its view already
 * wired. The board version places the same panel in the world and adds a check of the camera's
 * distance.
 */
#include "content/screens/menus/skins_shop.h"

#include "content/kit/choices.h"
#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "core/pool/pools_manager.h"
#include "kestrel/render/camera.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {
namespace {

constexpr float kHeaderHeight = 76;
// Two rows take 496 of the 516 that a shop 604 high has below its header and above its lower
// margin, which leaves 20 for the gap.
constexpr float kTileHeight = 248;
constexpr float kTileButtonHeight = 56;

// Keeps a passer-by's stray touch from buying anything.
class TouchableFromViewpoint final : public Component {
 public:
  static constexpr float kReach = 0.6f;

  explicit TouchableFromViewpoint(Handle<SceneObject> viewpoint)
      : _viewpoint(std::move(viewpoint)) {}

  // Checked on every update, since the camera can move at any time. The group sits on the board's
  // root, so it governs the whole panel. At exactly 0.6 touches are already refused.
  void Update(float /*deltaTime*/) override {
    const float distance = Distance(Camera::Main().Object().Position(), _viewpoint->Position());
    Object().GetOrAdd<CanvasGroup>().SetBlocksTouches(distance < kReach);
  }

 private:
  Handle<SceneObject> _viewpoint;
};

Widget AtTileFoot(Widget button) {
  return button.Size(0, kTileButtonHeight).At(kBottom).Margin(8);
}

void BuildTile(SceneObject& root) {
  const Widget tile = root;
  const Widget card = AddCard(tile, "Card");
  const Widget stage =
      AddBox(card, "Stage", Rgb(0x6F8FD6)).Rounded(8).At(kTop).Height(138).Margin(8);
  stage.Get<Image>().Shape.Shade = {0.55f, 0.5f, 0.7f, 1};
  // Both buttons take the same spot at the foot, so the tile has room for one of them at a time.
  const Widget buy = AtTileFoot(AddButton(card, "Buy", "", Words()));
  const Widget select = AtTileFoot(AddButton(card, "Select", Words(), EButtonStyle::Secondary));

  auto& view = tile.Add<shop::ShopSkinView>();
  view.SkinIconImage = AddIcon(stage, "Portrait").Size(136).At(kBottom);
  view.SkinNameText = AddHeading(card, "Name")
                          .FontSize(23)
                          .Height(36)
                          .At(kBottom)
                          .Margin({8, kTileButtonHeight + 9});
  view.BuyButton = buy;
  view.PriceText = buy;
  view.PriceImage = buy.Child("Icon");
  view.SelectButton = select;
  view.SelectButtonText = select.FontSize(22);
  AddChosenMark(card, select);
}

}  // namespace

shop::ShopSkinsView& AddSkinsShop(Widget place) {
  const Widget panel = AddPanel(place, "Shop").Colored(WithAlpha(theme::kPanel, 1));
  const Widget header = AddArea(panel, "Header").At(kTop).Height(kHeaderHeight);
  AddIcon(header, "Icon", "Skin").Size(40).At(kMiddleLeft, {20, 0}).Colored(theme::kAccent);
  AddTitle(header, "Title", Tr("SHOP_SKINS")).Aligned(ETextAlign::Left).Margin({72, 0, 90, 0});
  const Widget tiles = AddArea(panel, "Body").Margin({16, kHeaderHeight, 6, 12});

  auto& view = panel.Add<shop::ShopSkinsView>();
  view.Group = panel.Hidden();
  view.CloseButton = AddIconButton(header, "Close", "Close")
                         .Size(72, 58)
                         .At(kMiddleRight, {-16, 0})
                         .Key(EKey::Escape);
  view.SkinsParent = AddGridList(tiles, "Skins", 4, kTileHeight).Content;
  // The pool goes by the name that the controller declares, so the two must stay the same.
  // BuildTile runs for the template, not here.
  core::PoolsManager::AddPool(
      std::make_shared<Template>(shop::ShopSkinsController::ShopSkinViewName, BuildTile), 0)
      .debugMessages = false;
  return view;
}

shop::ShopSkinsView& AddSkinsShopBoard(const SceneObject& board, Handle<SceneObject> viewpoint) {
  SceneObject& object = SceneObject::Create("ShopBoard");
  // Takes over the board's place and direction but not its scale, which is passed to AddSign below
  // instead.
  object.SetPose(board.Position(), board.Rotation());
  object.Add<TouchableFromViewpoint>(std::move(viewpoint));
  return AddSkinsShop(AddSign(object, kSkinsShopSize, board.LocalScale().x));
}

}  // namespace ringfall::content
