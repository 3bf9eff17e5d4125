/*
 * Damages character models and checks what follows in the players' scores and in the credited
 * daily tasks. Hurt takes hit points from a model, the bound character events turn a death into
 * kills, deaths and assists, and ScoreOf reads them back. The round is a stub that answers
 * Survival whatever it is told, so the mode behind the tasks stays fixed.
 */
#include "game/characters/registry/character_event_binder.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/modes/round/game_round.h"
#include "testing/armory_test.h"

namespace ringfall::game {
namespace {

using Score = std::array<int, 3>;

struct SurvivalRound final : IGameRoundController {
  EGameMode CurrentGameMode() const override { return EGameMode::Survival; }
  bool RoundInProgress() const override { return true; }
  float GetTimePassed() const override { return 0; }
  void BinderInitialize(core::BinderRef<LogicUnit>) override {}
  void Initialize(EGameMode) override {}
  void AddOnComplete(Delegate<>) override {}
  void SetTimeAnimationLevels(std::vector<float>) override {}
  void SetTimeSoundsLevels(std::vector<float>) override {}
  void GameOver() override {}
  void CustomUpdate(float) override {}
  void OnApplicationPause(bool) override {}
  void Dispose() override {}
};

class KillCountingTest : public ArmoryTest {
 protected:
  KillCountingTest() {
    _container.Bind<IGameRoundController, SurvivalRound>();
    _container.Bind<ICharacterEvents, CharacterEvents>();
    _container.Bind<ICharacterEventsBinder, CharacterEventBinder>();
    Get<ICharacterEventsBinder>()->Bind();
    Get<ICharacterEvents>()->Initialize();
  }

  static void Hurt(const PlayerPtr& victim, int damage, int owner,
                   EDamageType type = EDamageType::Weapon) {
    victim->Model()->TakeDamage(damage, EHitType::Headshot, type, EWeaponType::Pistol, 1, owner);
  }
  static Score ScoreOf(const PlayerPtr& player) {
    const auto score = player->StatisticContainer();
    return {score->Kills(), score->Deaths(), score->Assists()};
  }

  // Member initialisers run before the constructor's body, so player 1 exists before the round and
  // the events are bound.
  const PlayerPtr _me = AddPlayer(1);
};

TEST_F(KillCountingTest, CountsOnlyForLocalCharactersAndCreditsThePlayersTasks) {
  const auto victim = AddPlayer(2), helper = AddPlayer(3), remote = AddCopy(4);
  // The first three hits leave 79 of 100, so the last one kills. Player 3 earns an assist; 4 hit
  // just as hard but is a copy here and stays at zero. The zone's damage, under the victim's own
  // number, makes it no helper in its own death.
  Hurt(victim, 10, 3);
  Hurt(victim, 10, 4);
  Hurt(victim, 1, 2, EDamageType::DeathArea);
  Hurt(victim, 100, 1);

  EXPECT_EQ(ScoreOf(_me), (Score{1, 0, 0}));
  EXPECT_EQ(ScoreOf(victim), (Score{0, 1, 0}));
  EXPECT_EQ(ScoreOf(helper), (Score{0, 0, 1}));
  EXPECT_EQ(ScoreOf(remote), (Score{0, 0, 0}));
  using enum liveops::EDailyTasksType;
  EXPECT_EQ(_credited, (decltype(_credited){{MakeHeadshots, 1},
                                            {KillEnemiesInBattleRoyale, 1},
                                            {KillEnemiesWithPistolsInBatlleRoyale, 1}}));
}

TEST_F(KillCountingTest, TheZoneCostsADeathAndAKillerWhoLeftCountsNothing) {
  Hurt(_me, 100, 1, EDamageType::DeathArea);
  _me->Model()->SetHp(100);
  // No player here has the number 99, and then not even the victim's death counts: it stays at the
  // 1 from the zone.
  Hurt(_me, 100, 99);
  EXPECT_EQ(ScoreOf(_me), (Score{0, 1, 0}));
  EXPECT_TRUE(_credited.empty());
}

}  // namespace
}  // namespace ringfall::game
