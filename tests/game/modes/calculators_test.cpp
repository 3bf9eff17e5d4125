/*
 * Checks how a match turns kills, deaths and survival into a rank, a reward and a danger rating.
 * The fixture binds real services and a fake round in a container, then stores four living players
 * in it. The survival tests start their reward or danger calculator for the local player first,
 * announce kills through the shared character events, and only then ask for the figure. Ranks are
 * worked out anew from the current state at each call.
 */
#include "core/profile/shared_data.h"
#include "core/providers/json_table.h"
#include "game/characters/model/character_model.h"
#include "game/characters/player/player.h"
#include "game/characters/player/player_factory.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/statistics/statistic_container.h"
#include "game/inventory/inventory.h"
#include "game/modes/calculators/danger_calculator.h"
#include "game/modes/calculators/rank_calculator.h"
#include "game/modes/calculators/reward_calculator.h"
#include "game/modes/round/alive_counter.h"
#include "game/modes/round/game_round.h"
#include "testing/engine_test.h"

namespace ringfall::game {
namespace {

using Character = std::shared_ptr<ICharacter>;

// Only IsInProgress can change. The time passed is fixed at 600 and callbacks given to
// AddOnComplete are dropped, so nothing here ends the round by itself.
struct FakeRound final : IGameRoundController {
  bool RoundInProgress() const override { return IsInProgress; }
  EGameMode CurrentGameMode() const override { return EGameMode::Survival; }
  void Initialize(EGameMode) override {}
  void AddOnComplete(Delegate<>) override {}
  void SetTimeAnimationLevels(std::vector<float>) override {}
  void SetTimeSoundsLevels(std::vector<float>) override {}
  float GetTimePassed() const override { return 600; }
  void GameOver() override {}
  void BinderInitialize(core::BinderRef<LogicUnit>) override {}
  void CustomUpdate(float) override {}
  void OnApplicationPause(bool) override {}
  void Dispose() override {}

  bool IsInProgress = true;
};

// Four living players rated 1000, of whom the third is the local one.
class CalculatorsTest : public EngineTest {
 protected:
  CalculatorsTest() {
    BindServices();
    const auto players = _container.Create<PlayerFactory>();
    for (int index = 0; index < 4; ++index) {
      // The reference points into _all and holds only until the next emplace_back, which may move
      // the elements. That is why _me is copied after the loop.
      const Character& player = _all.emplace_back(players->CreatePlayer("Name", index == 2));
      player->Model()->SetHp(100);
      player->StatisticContainer()->SetInternalDanger(1000);
      player->StatisticContainer()->SetPublicDanger(1000);
      Get<ICharactersStorage>()->AddCharacter(player);
    }
    _me = _all[2];
    // The counter starts after the four are stored with 100 health, which is why the survival rank
    // begins at 4.
    Get<IAliveCounterBehavior>()->Initialize();
    Get<IAliveCounterBehavior>()->CustomUpdate(2);
    Get<IAliveCounterBehavior>()->SetMaxCharactersCount(4);
  }

  void BindServices() {
    core::ConfigureJsonMapper();
    _container.Bind<core::IKestrelResourceProvider, core::KestrelResourceProvider>();
    _container.Bind<core::IMainConfig, core::ConfigsProvider<core::EConfigProperty>>();
    _container.Bind<core::SharedData>();
    _container.Bind<IInventoryFactory, InventoryFactory>();
    _container.Bind<ICharactersStorage, CharactersStorage>();
    _container.Bind<ICharacterEvents, CharacterEvents>();
    _container.Bind<IAliveCounterBehavior, AliveCounterBehavior>();
    _container.Bind<IRankCalculator, RankCalculatorSurvival>();
    // The container gets the very object the fixture keeps, so a test can flip IsInProgress after
    // a calculator has been created.
    _container.BindInstance<IGameRoundController>(_round);
    Get<core::IMainConfig>()->LoadData("Jsons/MainConfig");
    // The same 1000 the players' statistics get, so the danger tests begin with equal ratings.
    Get<core::SharedData>()->PlayerDangerInternal = 1000;
    Get<core::SharedData>()->PlayerDangerPublic = 1000;
  }

  // The tests rely on repeated calls reaching the same service: a character added through one call
  // is removed through another.
  template <class Service>
  std::shared_ptr<Service> Get() {
    return _container.Resolve<Service>();
  }

  template <class Calculator>
  std::shared_ptr<Calculator> Start() {
    const auto calculator = _container.Create<Calculator>();
    calculator->Initialize(_me);
    return calculator;
  }

  // As in a match, the kill is announced before the victim leaves the living.
  void Kill(const Character& killer, const Character& killed) {
    // Listeners to OnKill already see no health, though OnDie has not run yet.
    killed->Model()->SetHp(0);
    Get<ICharacterEvents>()->OnKill(killer, killed, {}, {}, {}, {});
    killed->OnDie();
  }

  // Writes the statistics directly, so no kill is announced.
  static void Score(const Character& character, int kills, int deaths, int assists) {
    character->StatisticContainer()->SetKills(kills);
    character->StatisticContainer()->SetDeaths(deaths);
    character->StatisticContainer()->SetAssists(assists);
  }

  Container _container;
  std::shared_ptr<FakeRound> _round = std::make_shared<FakeRound>();
  std::vector<Character> _all;
  Character _me;
};

// With equal scores the third to arrive is third. Then 6 kills put _all[3] first in spite of 9
// deaths, _all[0] falls behind _me on deaths (4 against 3) whatever its 9 assists, and _all[1] on
// assists (0 against 1), which leaves _me second. A player no longer stored has rank 0.
TEST_F(CalculatorsTest, DeathmatchRanksByKillsDeathsAssistsAndArrival) {
  const auto rank = _container.Create<RankCalculatorDeathmatch>();
  EXPECT_EQ(rank->CalculateRank(), 3);
  Score(_me, 5, 3, 1);
  Score(_all[0], 5, 4, 9);
  Score(_all[1], 5, 3, 0);
  Score(_all[3], 6, 9, 0);
  EXPECT_EQ(rank->CalculateRank(), 2);
  EXPECT_EQ(Start<RewardCalculatorDeathmatch>()->CalculateReward(), 60 + 5 * 8);
  Get<ICharactersStorage>()->RemoveCharacter(_me);
  EXPECT_EQ(rank->CalculateRank(), 0);
}

TEST_F(CalculatorsTest, SurvivalRanksBehindTheLiving) {
  const auto rank = Get<IRankCalculator>();
  EXPECT_EQ(rank->CalculateRank(), 4);
  Get<ICharactersStorage>()->RemoveCharacter(_all[0]);
  EXPECT_EQ(rank->CalculateRank(), 3);
  // Two others still live after this death, so _me comes right behind them, third.
  Kill(_all[1], _me);
  EXPECT_EQ(rank->CalculateRank(), 3);
  _me->OnSpawn();
  Kill(_me, _all[1]);
  Kill(_me, _all[3]);
  EXPECT_EQ(rank->CalculateRank(), 1);
}

TEST_F(CalculatorsTest, SurvivalPaysForOwnKillsDuringTheRound) {
  // Set before the calculator starts, so the rate is in place whenever it is read.
  Get<core::IMainConfig>()->SetValue(core::EConfigProperty::SurvivalKillRate, 1);
  const auto reward = Start<RewardCalculatorSurvival>();
  const int base = reward->CalculateReward();
  Kill(_me, _all[0]);
  EXPECT_EQ(reward->CalculateReward(), base + 20);
  Kill(_all[3], _all[1]);
  // The last kill is announced with the round already over.
  _round->IsInProgress = false;
  Kill(_me, _all[3]);
  EXPECT_EQ(reward->CalculateReward(), base + 60);
}

// The second kill has the same killer and victim. It leaves _me a single opponent, so the last
// kill both wins a duel and takes first place.
TEST_F(CalculatorsTest, TheWinnerGainsDanger) {
  const auto danger = Start<DangerCalculatorSurvival>();
  Kill(_all[0], _all[1]);
  Kill(_all[0], _all[0]);
  Kill(_me, _all[3]);
  // The public rating gains 10. The internal one averages to 1001.25 and is read as the whole
  // number 1001.
  EXPECT_EQ(danger->GetPublicDanger(), 1010);
  // The mean of 1001 for the duel and 1001.5 for the place.
  EXPECT_EQ(danger->GetInternalDanger(), 1001);
}

TEST_F(CalculatorsTest, TheFirstToDieLosesDangerEvenToAKillerWhoHasLeft) {
  const auto danger = Start<DangerCalculatorSurvival>();
  // The killer is null, so listeners to OnKill must cope without one. The public rating still
  // drops by 10.
  Kill(nullptr, _me);
  EXPECT_EQ(danger->GetPublicDanger(), 990);
  EXPECT_EQ(danger->GetInternalDanger(), 1000);
}

}  // namespace
}  // namespace ringfall::game
