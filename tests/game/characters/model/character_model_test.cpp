/*
 * Hurts a bare character model and reads its numbers back, to pin down what armour absorbs, whom a
 * death names and which inputs throw.
 */
#include "game/characters/model/character_model.h"

#include "testing/engine_test.h"

namespace ringfall::game {
namespace {

class CharacterModelTest : public EngineTest {
 protected:
  CharacterModelTest() { _model.SetHp(100); }

  void Hit(int damage, int owner = 1, EDamageType type = EDamageType::Weapon) {
    _model.TakeDamage(damage, EHitType::Normal, type, EWeaponType::Rifle, 6, owner);
  }

  CharacterModel _model{"Tester", 100, 100};
};

TEST_F(CharacterModelTest, ArmorTakesAWeaponsWholeHitButNoOtherDamage) {
  _model.SetArmor(30);
  Hit(20, 1, EDamageType::Barrel);
  EXPECT_EQ(std::pair(_model.Hp(), _model.Armor()), std::pair(80, 30));
  // The armour soaks up all 50 with only 30 left: the other 20 are lost, not passed on to the hit
  // points.
  Hit(50);
  EXPECT_EQ(std::pair(_model.Hp(), _model.Armor()), std::pair(80, 0));
  Hit(50);
  EXPECT_EQ(_model.Hp(), 30);
}

TEST_F(CharacterModelTest, ADeathNamesEveryoneElseWhoDidDamageSinceTheLastOne) {
  std::vector<std::vector<int>> deaths;
  _model.OnDie.Add(this, [&](auto, auto, auto, int killer, int, const std::vector<int>& assists) {
    EXPECT_EQ(std::pair(killer, _model.Hp()), std::pair(5, 0));
    deaths.push_back(assists);
  });
  // Owner 3 hits twice but is listed once, 4 is listed for 0 damage, and the killer is left out.
  // The 9 from owner 7 meet a dead model, so they count for neither this death nor the next.
  for (const auto& [damage, owner] :
       {std::pair(10, 3), {10, 5}, {10, 3}, {0, 4}, {90, 5}, {9, 7}}) {
    Hit(damage, owner);
  }
  _model.SetHp(100);
  Hit(100, 5);
  EXPECT_EQ(deaths, (std::vector<std::vector<int>>{{3, 4}, {}}));
}

TEST_F(CharacterModelTest, RefusesNegativeNumbersUnlessItIsDead) {
  EXPECT_THROWS_TEXT(Hit(-5), "Error. Damage value is negative: -5");
  EXPECT_THROWS_TEXT(_model.SetArmor(-1), "Error. New Armor value is negative: -1");
  _model.SetHp(0);
  EXPECT_NO_THROW(Hit(-5));
}

}  // namespace
}  // namespace ringfall::game
