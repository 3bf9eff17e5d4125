/*
 * Checks which daily tasks are credited for what happens in a match. OpenEveryTask gives the match
 * one slot for each type of task, and has to be called once the match is running. TakeCredits then
 * reads the slots and sets them back to zero, so that each check sees only what happened since the
 * one before. The deathmatch is played through and compared with its results screen, while the
 * survival match is driven event by event up to the player's death.
 */
#include "drive/autoplay.h"
#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/inventory.h"
#include "game/inventory/weapons/weapon_data_provider.h"
#include "game/loot/backpacks/drop_item_mediator.h"
#include "game/modes/results/battle_results_view.h"
#include "kestrel/scene/scenes.h"
#include "testing/survival_match.h"
#include "testing/task_catalogue.h"

namespace ringfall::liveops {
namespace {

using namespace game;
using drive::Driver;
using enum EDailyTasksType;
using Credits = std::map<EDailyTasksType, int>;

// Gives the running match a slot for every type, each adding up without end.
void OpenEveryTask(Driver& driver) {
  std::vector<DailyTaskData> tasks;
  for (const EDailyTasksType type : EnumValues<EDailyTasksType>()) {
    // The type is stored as its number plus one, and TakeCredits subtracts the one again. The
    // large goal keeps a task from being completed during a test.
    tasks.push_back(TaskOf(static_cast<int>(type) + 1, type, 1'000'000));
  }
  driver.Engine();
  UseCatalogue(tasks);
  // Loaded again after UseCatalogue, so that the provider reads the new tasks.
  ServiceOf<IDailyTasksDataProvider>(driver)->LoadData("Jsons/DailyTasks");
  for (const DailyTaskData& task : tasks) {
    ServiceOf<IDailyTasksProgressStorage>(driver)->SetDailyTaskProgressData(SlotFor(task));
  }
}

// What was counted since the last call.
Credits TakeCredits(Driver& driver) {
  Credits credits;
  for (const auto& slot :
       ServiceOf<IDailyTasksProgressStorage>(driver)->GetDailyTaskProgressDatas()) {
    // Types without progress are left out, so comparing the whole map also proves that nothing
    // else was credited.
    if (slot->Progress > 0) {
      credits[static_cast<EDailyTasksType>(slot->Rank - 1)] = std::exchange(slot->Progress, 0);
    }
  }
  return credits;
}

void KillABot(Driver& driver, EWeaponType weaponType, EHitType hitType = EHitType::Normal) {
  // The same weapon Id serves for every kill; what varies is the weapon type, and the credit must
  // follow that.
  const int anyWeaponId = ServiceOf<IWeaponDataProvider>(driver)->GetWeaponData("AK47")->Id;
  for (const auto& bot : BotsOf(driver)) {
    if (bot->Model()->IsLive()) {
      bot->Model()->TakeDamage(1000, hitType, EDamageType::Weapon, weaponType, anyWeaponId,
                               PlayerOf(driver)->Id());
      // One bot for each call. With none alive, nothing happens and the caller's check fails.
      return;
    }
  }
}

void StandAtABackpack(Driver& driver, EDropItemType type) {
  const DropItems& backpacks = ServiceOf<IDropItemMediator>(driver)->GetDropItems();
  const auto backpack = std::ranges::find(backpacks, type, &IDropItem::ItemType);
  // Guards the dereference below, but returns only from this helper.
  ASSERT_NE(backpack, backpacks.end());
  PlayerOf(driver)->Model()->SetPosition((*backpack)->Position() + kUp * 0.3f, true);
  driver.Wait(1);
}

TEST(TaskCredits, ComeFromAPlayedDeathmatch) {
  Driver driver(DeathmatchOptions(60, 10));
  WaitUntilPlaying(driver);
  OpenEveryTask(driver);
  drive::Autoplay(driver);

  Credits credits = TakeCredits(driver);
  EXPECT_GT(credits[DealDamage], 0);
  EXPECT_EQ(std::to_string(credits[KillEnemiesInDeatmatch]),
            Scenes::Current().Require<BattleResultsView>().KillsText->GetText());
  EXPECT_GT(credits[KillEnemiesInDeatmatch], 0);
  EXPECT_EQ(credits[PlayDeatmatch], 1);
  // The progress of this task is the place reached, not a count.
  EXPECT_EQ(credits[HitTheTopInDeatmatch], ShownPlace(driver));
  EXPECT_EQ(credits[PlayBattleRoyale] + credits[KillEnemiesInBattleRoyale], 0);
}

TEST(TaskCredits, ComeFromTheEventsOfASurvivalMatch) {
  Driver driver(SurvivalOptions(14));
  EnterSurvival(driver);
  JumpAndLand(driver);
  ProtectPlayer(driver);
  OpenEveryTask(driver);

  for (const auto& [weapon, task] :
       {std::pair(EWeaponType::Default, KillEnemiesWithMelee),
        {EWeaponType::Pistol, KillEnemiesWithPistolsInBatlleRoyale},
        {EWeaponType::Shotgun, KillEnemiesWithShotgunInBatlleRoyale},
        {EWeaponType::Sniper, KillEnemiesWitchSniperRifleInBatlleRoyale},
        {EWeaponType::Rifle, KillEnemiesWithRifleInBatlleRoyale},
        {EWeaponType::SubmashineGun, KillEnemiesWithSubmashineGunInBatlleRoyale},
        {EWeaponType::MashineGun, KillEnemiesWithMashineGunInBatlleRoyale}}) {
    KillABot(driver, weapon);
    // One kill gives exactly two credits, one for the weapon and one for the kill. DealDamage must
    // not appear here, though a deathmatch credits it.
    EXPECT_EQ(TakeCredits(driver), (Credits{{task, 1}, {KillEnemiesInBattleRoyale, 1}}));
  }
  KillABot(driver, EWeaponType::Rifle, EHitType::Headshot);
  // Only this entry is checked, as the kill is credited to the rifle as well.
  EXPECT_EQ(TakeCredits(driver)[MakeHeadshots], 1);

  driver.Wait(1);
  StandAtABackpack(driver, EDropItemType::WeaponBackpackPlayer);
  EXPECT_GE(TakeCredits(driver)[OpenPlayerDropItem], 1);
  StandAtABackpack(driver, EDropItemType::WeaponBackpackStart);
  EXPECT_GE(TakeCredits(driver)[OpenStartDropItem], 1);

  const AidKitData kit{.Name = "Kit", .Cooldown = 1, .RestoredHp = 50, .MaxPlayerHp = 100};
  PlayerOf(driver)->Inventory()->AidKits()->Push(
      std::make_shared<AidKit>(std::make_shared<AidKitData>(kit)));
  // The kit restores 50 but stops at 100, so from 90 it heals 10, and 10 is what must be credited.
  PlayerOf(driver)->Model()->SetHp(90);
  driver.WaitVisible("AidKitButton", 5);
  driver.Tap("AidKitButton");
  // The wait ends at the first rise, so the full 10 must arrive in one step.
  driver.WaitUntil([&] { return PlayerOf(driver)->Model()->Hp() > 90; }, "the kit to heal", 15);
  EXPECT_EQ(TakeCredits(driver)[RecoverHpWithAidKitsInBatlleRoyale], 10);

  Kill(*PlayerOf(driver));
  driver.WaitVisible("PlayAgain");
  // Playing and placing are credited at the end of the match, and the player's own death adds no
  // kill.
  EXPECT_EQ(TakeCredits(driver),
            (Credits{{PlayBattleRoyale, 1}, {HitTheTopInBattleRoyale, ShownPlace(driver)}}));
}

}  // namespace
}  // namespace ringfall::liveops
