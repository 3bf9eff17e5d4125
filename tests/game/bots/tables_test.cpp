/*
 * Feeds small texts to the providers of bot names and bot dispersions and checks the lookups and
 * the inputs they must refuse. Load registers the text as a resource called "Table" and returns a
 * provider that has read it.
 */
#include "core/providers/resource_provider.h"
#include "game/bots/tables/bot_dispersions.h"
#include "game/bots/tables/bot_names.h"
#include "testing/engine_test.h"

namespace ringfall::game {

namespace {

class BotTables : public EngineTest {
 protected:
  template <class Provider>
  Provider Load(const std::string& text) {
    Resources::Add("Table", std::make_shared<TextAsset>(TextAsset{"Table", text}));
    Provider provider(std::make_shared<core::KestrelResourceProvider>());
    provider.LoadData("Table");
    return provider;
  }
};

TEST_F(BotTables, ANameFollowsFromTheIdAlone) {
  const auto names = Load<BotNamesProvider>("a\r\nb b\n\nc\rd\ne\nf\ng\nh\n");
  // The results fit id * 8 / 10000, rounded and counted from one: 1000 gives 0.8 and so the first
  // name, 9998 gives 7.998 and so the eighth.
  EXPECT_EQ(names.GetRandomBotNameById(1000), "a");
  // 1.5 and 2.5 both round to 2.
  EXPECT_EQ(names.GetRandomBotNameById(1875), "b b");
  EXPECT_EQ(names.GetRandomBotNameById(3125), "b b");
  EXPECT_EQ(names.GetRandomBotNameById(9998), "h");

  // With one name the same sum gives 0.1, which rounds to nought, yet the name must be found.
  EXPECT_EQ(Load<BotNamesProvider>("only").GetRandomBotNameById(1000), "only");
  EXPECT_THROW(Load<BotNamesProvider>("\r\n"), Error);
}

TEST_F(BotTables, AimImprovesWithThePlayersGames) {
  const auto table = Load<BotsDispersionDataProvider>(R"({
      "b": {"GamesCount": 20, "DispersionPercent": 80},
      "a": {"GamesCount": 5, "DispersionPercent": 50}})");
  // A row holds up to and including its GamesCount, and its value is 0.4 divided by the
  // percentage: 0.4 / 0.5 is 0.8 up to 5 games, 0.4 / 0.8 is 0.5 up to 20. Beyond the last row 0.4
  // itself remains.
  for (const auto& [games, dispersion] : {std::pair(0, 0.8f), {5, 0.8f}, {6, 0.5f}, {21, 0.4f}}) {
    EXPECT_FLOAT_EQ(table.GetDispersion(games), dispersion) << games;
  }
  EXPECT_FLOAT_EQ(Load<BotsDispersionDataProvider>("{}").GetDispersion(0), 0.4f);
}

TEST_F(BotTables, UnusableDispersionsFailTheLoad) {
  // A percentage of nought cannot be divided by, and two rows without a GamesCount cannot be told
  // apart.
  for (const char* text : {R"({"a": {"GamesCount": 5, "DispersionPercent": 0}})",
                           R"({"a": {"DispersionPercent": 1}, "b": {"DispersionPercent": 2}})"}) {
    EXPECT_THROW(Load<BotsDispersionDataProvider>(text), Error) << text;
  }
  // A table that was never loaded must throw, whereas a loaded empty one answers 0.4.
  EXPECT_THROW(BotsDispersionDataProvider(nullptr).GetDispersion(0), Error);
}

}  // namespace

}  // namespace ringfall::game
