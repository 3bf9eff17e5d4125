/*
 * Buys, unlocks, wears and sorts skins in the lobby's shop, and checks the labels against the
 * wallet, the storage and the profile. A test fills the wallet or alters a price through the
 * services, walks into the shop and presses the cards as a player would. Skins are sold for coins
 * or for a number of watched videos, and owning one is separate from wearing it. Restart shows
 * which of the results were really saved.
 */
#include "drive/walking.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/hud/cameras/camera_switcher.h"
#include "kestrel/io/resources.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/scene/scenes.h"
#include "liveops/counters/game_statistic_storage.h"
#include "shop/skins/shop_skins_storage.h"
#include "shop/skins_window/shop_skins_view.h"
#include "testing/full_disk.h"
#include "testing/menu_test.h"

namespace ringfall::shop {
namespace {

using core::ECurrencyType;
using lobby::EBaseWindowType;

class SkinsShop : public MenuTest {
 protected:
  void EnterShop() {
    // The cards cannot be pressed from the lobby, so a test has to come here before it buys.
    drive::WalkTo(_driver, "ShopSkins");
    _driver.Wait(2);
  }

  // The first video of a profile is the promotional one.
  void WatchVideo(const std::string& skin) {
    const std::string buy = skin + "/Card/Buy";
    _driver.Tap(buy);
    _driver.Wait(8);
    // Not every video ends with a close button, so it is tapped only if it is there.
    if (_driver.IsVisible("VideoClose")) {
      Tap({"VideoClose"});
    }
    _driver.Wait(2);
  }

  // The data is shared with the catalogue and not a copy: a price changed through this pointer is
  // the price the shop goes by.
  std::shared_ptr<ShopSkinData> Skin(const std::string& name) {
    return Get<IShopSkinsDataProvider>()->GetShopSkinDataByName(name);
  }

  // Gives the first two letters of each tile's name in the order of the children. Each pair is
  // followed by a space, the last one too, so expected strings end with a space.
  static std::string TileOrder() {
    std::string initials;
    for (const SceneObject* tile :
         Scenes::Current().Require<ShopSkinsView>().SkinsParent->Children()) {
      initials += tile->Name().substr(0, 2) + " ";
    }
    return initials;
  }
};

// A sale that cannot be saved would be undone by the next start, so it is not made at all.
TEST_F(SkinsShop, OnAFullDiskNoSkinIsSoldAndThePlayerIsTold) {
  Get<core::IWallet>()->AddCurrency(ECurrencyType::Soft, 300);
  EnterShop();
  {
    // The disk counts as full until the end of this block; the same purchase is repeated after it
    // and goes through.
    const FullDisk full;
    Tap({"Scout/Card/Buy"});
    _driver.Wait(0.5f);
    EXPECT_FALSE(_driver.IsVisible("Accept"));
    EXPECT_EQ(TextOf("MessageBox/Frame/Body/Message"),
              "Your progress could not be saved: the disk may be full.");
    // Amounts are shown with a space before the last three digits, so 300 begins with one and 5000
    // reads "5 000".
    EXPECT_EQ(TextOf("Soft/Amount"), " 300");
    EXPECT_FALSE(Get<IShopSkinsStorage>()->SkinThereIs("Scout"));
    Tap({"Buttons/Cancel"});
  }
  Tap({"Scout/Card/Buy", "Award/Frame/Close"});
  EXPECT_EQ(TextOf("Soft/Amount"), " 0");
  Restart();
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Get<IShopSkinsStorage>()->SkinThereIs("Scout"));
}

TEST_F(SkinsShop, ASkinIsBoughtWithExactlyItsPriceAndWornInTheNextMatch) {
  // One coin short of the price of 300. The single coin added later makes the sum exact and leaves
  // 0.
  Get<core::IWallet>()->AddCurrency(ECurrencyType::Soft, 299);
  EnterShop();
  Tap({"Scout/Card/Buy"});
  EXPECT_FALSE(_driver.IsVisible("Accept"));
  EXPECT_EQ(TextOf("Soft/Amount"), " 299");

  Get<core::IWallet>()->AddCurrency(ECurrencyType::Soft, 1);
  Tap({"Scout/Card/Buy", "Award/Frame/Close"});
  EXPECT_EQ(TextOf("Soft/Amount"), " 0");
  // Buying does not change what is worn; that takes the tap on Select.
  EXPECT_EQ(Profile().SkinName, "TrainingSoldier");
  Tap({"Scout/Card/Select"});
  EXPECT_EQ(TextOf("Scout/Card/Select/Label"), "SELECTED");
  EXPECT_EQ(TextOf("TrainingSoldier/Card/Select/Label"), "SELECT");

  Restart();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(TextOf("Scout/Card/Select/Label"), "SELECTED");
  drive::WalkTo(_driver, "GameDeathmatch");
  _driver.WaitScene("Game");
  WaitForControl();
  // Looks at the model on the player itself, since the profile and the label could be right while
  // the figure wore something else.
  EXPECT_EQ(Player()->AvatarTransformPoints()->Object().Require<ModelInstance>().Source(),
            Resources::Load<Model>("Models/Skins/Scout"));
}

TEST_F(SkinsShop, VideosCountAcrossARestartAndTheLastOneUnlocks) {
  EnterShop();
  WatchVideo("Pilot");
  EXPECT_EQ(TextOf("Pilot/Card/Buy/Label"), "1/3");
  // An advert that is skipped does not count, and the label stays at 1/3.
  Tap({"Pilot/Card/Buy", "SkipAdvert"});
  EXPECT_EQ(TextOf("Pilot/Card/Buy/Label"), "1/3");

  Restart();
  EnterShop();
  WatchVideo("Pilot");
  EXPECT_EQ(TextOf("Pilot/Card/Buy/Label"), "2/3");
  // The third full video, the second of this run, completes 3/3. Accept then puts the skin on. The
  // statistic also stands at 3, so it spans both runs and leaves out the skipped advert.
  WatchVideo("Pilot");
  Tap({"Accept"});
  EXPECT_EQ(Get<liveops::IGameStatisticStorage>()->Get(liveops::EStatisticType::AdsWatch), 3);

  Restart();
  EXPECT_EQ(Profile().SkinName, "Pilot");
  EXPECT_TRUE(Get<IShopSkinsStorage>()->SkinThereIs("Pilot"));
}

TEST_F(SkinsShop, OddPricesNeitherLockASkinNorGiveItAway) {
  // More views than the three that Pilot costs, without owning it. One more video at the end has
  // to unlock it, so the comparison cannot be for exactly 3.
  Get<IShopSkinsStorage>()->AddGetProgress("Pilot", 5);
  Get<core::IWallet>()->AddCurrency(ECurrencyType::Hard, 5000);
  // The wallet holds far more than 300 of this currency, yet the press neither sells the skin nor
  // takes anything.
  Skin("Scout")->CurrencyType = ECurrencyType::Hard;
  EnterShop();
  Tap({"Scout/Card/Buy"});
  EXPECT_FALSE(Get<IShopSkinsStorage>()->SkinThereIs("Scout"));
  EXPECT_EQ(TextOf("Hard/Amount"), "5 000");

  // A price in a currency that buys nothing still shows, and a press leaves everything as it was.
  Get<core::IWallet>()->AddCurrency(ECurrencyType::Soft, 5000);
  Skin("Ninja")->CurrencyType = ECurrencyType::Danger;
  Get<IShopSkinsController>()->SetAsFirstSkin(Skin("Ninja"));
  Tap({"Ninja/Card/Buy"});
  EXPECT_EQ(TextOf("Ninja/Card/Buy/Label"), "1 500");
  EXPECT_FALSE(Get<IShopSkinsStorage>()->SkinThereIs("Ninja"));
  EXPECT_EQ(Coins(), 5000);

  WatchVideo("Pilot");
  EXPECT_TRUE(Get<IShopSkinsStorage>()->SkinThereIs("Pilot"));
}

TEST_F(SkinsShop, AnUnknownStoredSkinGivesWayToTheDefault) {
  Profile().SkinName = "Withdrawn";
  // Without this the restart would read the former name and the fallback would not be put to use.
  Profile().Save();
  Restart();
  EXPECT_EQ(Profile().SkinName, "TrainingSoldier");
}

TEST_F(SkinsShop, TheFirstSkinStaysFirstWhenTilesAreSorted) {
  const auto shop = Get<IShopSkinsController>();
  shop->SortByCurrencyType(ECurrencyType::Ad);
  // The skins paid for with videos lead, and those sold for coins follow.
  EXPECT_EQ(TileOrder(), "Pi Fi Vi Tr Sc Sh Ni As ");

  Skin("Viking")->CurrencyValue = 1;
  shop->SetAsFirstSkin(Skin("Viking"));
  shop->SortByCurrencyType(ECurrencyType::Soft);
  // Viking is priced in videos but heads the coin skins because it was set as the first. The
  // others keep their order within each group, so Pilot now comes after the coin skins.
  EXPECT_EQ(TileOrder(), "Vi Tr Sc Sh Ni As Pi Fi ");
  EXPECT_EQ(TextOf("Viking/Card/Buy/Label"), "0/1");
}

TEST_F(SkinsShop, ItIsOutOfReachUntilEnteredAndGivesTheCameraBackAsItWas) {
  EXPECT_FALSE(_driver.IsPressable("Scout/Card/Buy"));
  // Changes to the first person view before entering, so that leaving has something other than the
  // default to restore.
  Tap({"SwitchCameraButton"});
  EnterShop();
  EXPECT_EQ(Window(), EBaseWindowType::ShopSkins);
  EXPECT_FALSE(_driver.IsVisible("JumpButton"));

  _driver.PressKey(EKey::Escape);
  _driver.Wait(0.5f);
  EXPECT_EQ(Window(), EBaseWindowType::MainMenu);
  EXPECT_EQ(Get<game::ICameraControllerSwitcher>()->CurrentType(),
            game::ECameraControllerType::FirstPerson);
  // The type could be right with the camera still hanging in the shop, so the eye must also be
  // back at the player.
  EXPECT_LT(Length(Flat(Eye().Position() - Player()->Position())), 0.3f);
  EXPECT_FALSE(_driver.IsPressable("Scout/Card/Buy"));
}

}  // namespace

}  // namespace ringfall::shop
