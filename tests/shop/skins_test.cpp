/*
 * Checks the skin catalogue, the looks behind it and the storage of owned skins without opening
 * the shop. The first test goes through the real data and asks that each skin can be shown and
 * obtained. The second provokes one failure after another and compares the messages. The last
 * writes through the storage, reads the raw stored text and then restarts with one of the two
 * entries spoilt.
 */
#include "core/profile/shared_data.h"
#include "core/providers/resource_provider.h"
#include "kestrel/scene/template.h"
#include "services/plugins/localization/translator.h"
#include "services/plugins/store/player_prefs_secure.h"
#include "shop/skins/shop_skins_data_provider.h"
#include "shop/skins/shop_skins_storage.h"
#include "shop/skins/skins_data_provider.h"
#include "testing/shared_services_test.h"

namespace ringfall::shop {
namespace {

using Skins = SharedServicesTest;

TEST_F(Skins, EveryOneInTheCatalogueIsCompleteAndCanBeObtained) {
  const auto catalogue = Get<IShopSkinsDataProvider>();
  // The name in a new profile must lead to a default skin, or a new player would start with one
  // that has to be bought.
  EXPECT_TRUE(catalogue->GetShopSkinDataByName(Get<core::SharedData>()->SkinName)->IsDefault);
  for (const auto& skin : catalogue->GetShopSkinDatas()) {
    SCOPED_TRACE(skin->Name);
    // Compares pointers: a lookup by name gives the very object in the list, so a change to one is
    // a change to the other.
    EXPECT_EQ(catalogue->GetShopSkinDataByName(skin->Name), skin);
    EXPECT_NE(skin->Icon, nullptr);
    EXPECT_TRUE(skin->IsDefault || skin->CurrencyValue > 0);
    EXPECT_TRUE(skin->CurrencyType == core::ECurrencyType::Soft ||
                skin->CurrencyType == core::ECurrencyType::Ad);
    Get<services::ITranslator>()->Get("SKIN_NAME_" + skin->Name);

    const SkinData& look = Get<ISkinsDataProvider>()->GetSkinData(skin->Name);
    EXPECT_TRUE(look.BodyMesh && look.HelmetMesh && look.BodyMaterial && look.HandsMaterial);
    // The same address twice means that the look is kept and not built again.
    EXPECT_EQ(&Get<ISkinsDataProvider>()->GetSkinData(skin->Name), &look);
  }
}

TEST_F(Skins, WhatIsMissingIsNamed) {
  // A catalogue of its own, since the shared one is loaded already. A failed load leaves it
  // unloaded, while an empty object counts as loaded and fails only at the lookup.
  ShopSkinsDataProvider catalogue(Get<core::IKestrelResourceProvider>());
  EXPECT_THROWS_TEXT(catalogue.LoadData("Jsons/None"), "Jsons/None - not found in resources.");
  EXPECT_THROWS_TEXT(catalogue.GetShopSkinDatas(), "Error. Data not loaded.");
  Resources::AddText("Jsons/None", "{}");
  catalogue.LoadData("Jsons/None");
  EXPECT_THROWS_TEXT(catalogue.GetShopSkinDataByName("Pilot"), "data for skin name: Pilot");

  EXPECT_THROWS_TEXT(Get<ISkinsDataProvider>()->GetSkinData("Bare"), "Error. Prefab is null.");
  // The template now exists but builds nothing, so the same call gets one step further and misses
  // the component instead. The earlier failure is not remembered.
  Template::Register("Characters/SkinViews/Bare", [](SceneObject&) {});
  EXPECT_THROWS_TEXT(Get<ISkinsDataProvider>()->GetSkinData("Bare"), "no SkinData class");
}

TEST_F(Skins, OwnedOnesAndViewCountsOutliveTheRunEachByItself) {
  // Both are resolved afresh at each call, so nothing from before the restart is used after it.
  const auto storage = [] { return Get<IShopSkinsStorage>(); };
  const auto store = [] { return Get<services::IPlayerPrefsSecure>(); };
  // Adding a skin twice stores it once, whereas view counts add up to 2.
  for (int twice = 0; twice < 2; ++twice) {
    storage()->AddSkin("Scout");
    storage()->AddGetProgress("Pilot", 1);
  }
  EXPECT_EQ(storage()->GetGetProgress("Viking"), 0);
  storage()->Save();
  EXPECT_EQ(store()->GetString("skin.storage", ""), R"(["Scout"])");
  EXPECT_EQ(store()->GetString("skin.getprogress", ""), R"({"Pilot":2})");

  // Valid JSON of the wrong shape, a list where an object belongs. The counts fall back to 0 and
  // the owned skins are unharmed.
  store()->SetString("skin.getprogress", "[2]");
  Restart();
  EXPECT_TRUE(storage()->SkinThereIs("Scout"));
  EXPECT_EQ(storage()->GetGetProgress("Pilot"), 0);
}

}  // namespace
}  // namespace ringfall::shop
