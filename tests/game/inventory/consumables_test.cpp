/*
 * Covers the use of aid kits and the wear of armor on one player. Using a kit locks the input and
 * fills the view's image over the kit's cooldown; at the end it heals, uses up the kit and credits
 * the daily task. An enemy's damage, the loss of the kit or death cuts this short, each with its
 * own outcome. Armor is put in the inventory, and the best piece is worn until weapon damage
 * breaks it.
 */
#include "content/screens/weapon_widgets.h"
#include "game/hud/input/input_controller.h"
#include "game/inventory/aid_kits/aid_kit.h"
#include "game/inventory/aid_kits/aid_kits_view.h"
#include "game/inventory/armor/armor.h"
#include "game/inventory/armor/armor_controller.h"
#include "kestrel/ui/image.h"
#include "testing/armory_test.h"

namespace ringfall::game {
namespace {

class ConsumablesTest : public ArmoryTest {
 protected:
  ConsumablesTest() {
    core::BinderExtension::Bind(_aid, _view);
    _aid->Initialize(_player);
    Get<core::IKestrelEventMediator>()->Register(_aid);
    Get<IArmorController>()->Initialize(_player);
    Get<IInputController>()->SubscribeChangeLockState({this, [this](bool on) { _isLocked = on; }});
  }

  void AddKit() {
    const AidKitData kit{.Name = "Kit", .Cooldown = 2, .RestoredHp = 50, .MaxPlayerHp = 75};
    _kits->Push(std::make_shared<AidKit>(std::make_shared<AidKitData>(kit)));
  }
  // Returns halfway through a use: 1 s of the kit's 2 has passed, so callers can interrupt it or
  // wait a little over a second more.
  void UseKitAt(int hp) {
    AddKit();
    _model->SetHp(hp);
    _aid->TryToUseAidKit();
    StepSeconds(1);
  }
  void PickUpArmor(int points) {
    const ArmorData armor{.Name = "Vest", .RestoredArmor = points};
    _player->Inventory()->Armor()->Push(
        std::make_shared<Armor>(std::make_shared<ArmorData>(armor)));
  }
  void Hurt(int damage, EDamageType type, int owner) {
    _model->TakeDamage(damage, EHitType::Normal, type, EWeaponType::None, 0, owner);
  }

  const PlayerPtr _player = AddPlayer(1);
  const std::shared_ptr<ICharacterModel> _model = _player->Model();
  const std::shared_ptr<IInventoryGroupAdvanced<IAidKit>> _kits = _player->Inventory()->AidKits();
  const std::shared_ptr<IAidKitsController> _aid = _container.Create<AidKitsController>();
  AidKitsView& _view = content::AddAidKitFill(_screen);
  bool _isLocked = false;
};

TEST_F(ConsumablesTest, AKitHealsUpToItsLimitAndIsUsedUp) {
  // From 40 the kit would give 90 but stops at 75. Health of 80 is already over the limit and is
  // not lowered to it, yet the kit is spent.
  for (const auto& [before, after] : {std::pair(40, 75), {80, 80}}) {
    UseKitAt(before);
    EXPECT_TRUE(_isLocked && _shown[EHudControllerElement::AidKitButton]);
    EXPECT_NEAR(_view.HpFillImage->FillAmount(), 0.5f, 0.05f);
    StepSeconds(1.1f);
    EXPECT_EQ(_model->Hp(), after);
    EXPECT_FALSE(_isLocked || _shown[EHudControllerElement::AidKitButton]);
  }
  // Credits the health really gained, 35 + 0, not the 50 that a kit promises.
  EXPECT_EQ(_credited[liveops::EDailyTasksType::RecoverHpWithAidKitsInBatlleRoyale], 35);
}

TEST_F(ConsumablesTest, TheButtonStaysUntilTheLastKitIsUsed) {
  AddKit();
  UseKitAt(10);
  StepSeconds(1.1f);
  // 10 + 50 = 60 with one kit left; the second would give 110 and stops at 75.
  EXPECT_EQ(std::pair(_model->Hp(), _kits->ItemsCount()), std::pair(60, 1));
  EXPECT_TRUE(_shown[EHudControllerElement::AidKitButton]);
  _aid->TryToUseAidKit();
  StepSeconds(2.1f);
  EXPECT_EQ(std::pair(_model->Hp(), _kits->ItemsCount()), std::pair(75, 0));
  EXPECT_FALSE(_shown[EHudControllerElement::AidKitButton]);
}

TEST_F(ConsumablesTest, OnlyAnEnemysDamageInterruptsAKit) {
  UseKitAt(40);
  Hurt(1, EDamageType::DeathArea, 1);
  EXPECT_TRUE(_isLocked);
  Hurt(9, EDamageType::Weapon, 2);
  StepSeconds(2);
  EXPECT_FALSE(_isLocked);
  // 40 - 1 - 9 = 30: no healing, and the interrupted kit is kept.
  EXPECT_EQ(std::pair(_model->Hp(), _kits->ItemsCount()), std::pair(30, 1));
  EXPECT_EQ(_view.HpFillImage->FillAmount(), 0);
}

TEST_F(ConsumablesTest, LosingTheKitUnlocksAndDyingNeitherHealsNorUnlocks) {
  UseKitAt(40);
  _kits->RemoveAll();
  EXPECT_FALSE(_isLocked);
  // With no kit in use, this hit has nothing to interrupt.
  Hurt(1, EDamageType::Weapon, 2);

  UseKitAt(1);
  Hurt(1, EDamageType::DeathArea, 1);
  StepSeconds(2);
  // Removing the kits unlocked the input of a living player above; for a dead one the lock has to
  // stay.
  _kits->RemoveAll();
  EXPECT_TRUE(_isLocked && !_model->IsLive() && _credited.empty());
}

TEST_F(ConsumablesTest, TheBestArmorIsWornAndOnlyWeaponsWearItOut) {
  const auto slots = _player->Inventory()->Armor();
  PickUpArmor(50);
  PickUpArmor(80);
  // Barrel damage passes the armor by and takes 10 health. The weapon's 30 then brings the worn 80
  // down to 50.
  Hurt(10, EDamageType::Barrel, 2);
  Hurt(30, EDamageType::Weapon, 2);
  EXPECT_EQ(std::pair(_model->Armor(), slots->GetItem(0)->Quantity()), std::pair(50, 50));
  Hurt(60, EDamageType::Weapon, 2);
  EXPECT_EQ(std::pair(_model->Armor(), slots->ItemsCount()), std::pair(50, 1)) << "the spare";
  Hurt(60, EDamageType::Weapon, 2);
  // The two hits of 60 each met 50 points of armor, and the 10 left over was not passed on: health
  // is 90 from the barrel alone.
  EXPECT_EQ(std::pair(_model->Armor(), _model->Hp()), std::pair(0, 90));
  EXPECT_FALSE(_shown[EHudControllerElement::PlayerArmor]);
}

}  // namespace
}  // namespace ringfall::game
