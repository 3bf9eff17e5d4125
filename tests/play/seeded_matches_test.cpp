#include <cstdlib>
#include <fstream>
#include <iostream>
#include <list>
#include <random>

#include "drive/autoplay.h"
#include "drive/state_report.h"
#include "game/modes/round/game_round.h"
#include "kestrel/scene/scenes.h"
#include "lobby/match_start/start_mode_game.h"
#include "testing/long_form.h"
#include "testing/match_test.h"
#include "testing/survival_match.h"

// Whole games play matches of every mode on one server, joining, leaving, pausing and losing their
// connection at moments that a seed chooses. Whatever happens, no game may log an error, and every
// match must end. A few seeds run by default; RINGFALL_LONG=1 in the environment runs a hundred.
// A failed seed tells what happened to it, and so does each seed with RINGFALL_STORY set.
namespace ringfall {
namespace {

using drive::Driver;

constexpr float kDeathmatchSeconds = 40;
// For Survival: the zone waits until all have landed, then closes in three short steps.
constexpr float kZoneWait = 35;
constexpr float kZoneStepSeconds = 5;
// While the games come and go; then the matches are left to end.
constexpr float kTroubleSeconds = 25;
// After the trouble, every match must have ended within this.
constexpr float kEndingSeconds = 120;
constexpr int kMostGames = 4;
constexpr Endurance<int> kSeeds{3, 100};

const EGameMode kModes[] = {EGameMode::Deathmatch, EGameMode::Survival, EGameMode::Polygon};

bool IsInMatch(Driver& game) {
  return !game.SceneContainer().Resolve<core::INavigation>()->HasPendingLoad() &&
         game.SceneContainer().Has<game::IGameRoundController>();
}

bool IsInHub(Driver& game) {
  game.Engine();
  return Scenes::Current().ActiveName() == "Base" &&
         !game.SceneContainer().Resolve<core::INavigation>()->HasPendingLoad();
}

class SeededMatch : public testing::TestWithParam<int> {
 protected:
  SeededMatch() : _random(GetParam()), _mode(kModes[GetParam() % std::size(kModes)]) {}

  void TearDown() override {
    if (HasFailure() || std::getenv("RINGFALL_STORY")) {
      std::cout << "What happened: " << _story << '\n';
      for (Driver& game : _games) {
        const Json state = game.State();
        const auto alive = std::ranges::count_if(
            state["characters"].Items(), [](const Json& each) { return each["alive"].AsBool(); });
        std::ifstream log(game.Engine().Options().DataFolder / "game.log");
        for (std::string line; std::getline(log, line);) {
          if (line.find("error:") != line.npos) {
            std::cout << "Game " << Index(game) << " logged " << line << '\n';
          }
        }
        std::cout << fmt::format("Game {} in {}, room {}, {} of {} alive, results {}: {}\n",
                                 Index(game), state["scene"].AsString(), state["room"].Dump(),
                                 alive, state["characters"].Items().size(),
                                 state["results"].AsBool(), state["texts"].Dump());
      }
    }
  }

  void Tell(std::string_view what, Driver& game) {
    game.Engine();
    _story += fmt::format("{:.1f} {} {}{}; ", Clock::Current().Seconds(), Index(game), what,
                          game.State()["scene"].AsString() == "Base" ? " (hub)" : "");
  }
  int Index(Driver& game) {
    return std::distance(
        _games.begin(), std::ranges::find_if(_games, [&](Driver& each) { return &each == &game; }));
  }

  int Chance(int outOf) { return static_cast<int>(_random() % outOf); }
  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_random);
  }
  Driver& AnyGame() { return *std::next(_games.begin(), Chance(_games.size())); }

  app::GameOptions Options() {
    app::GameOptions options;
    if (_mode == EGameMode::Deathmatch) {
      options = DeathmatchOptions(kDeathmatchSeconds, 2 + Chance(7));
      options.Developer.StartScene = core::ESceneType::Base;
    } else if (_mode == EGameMode::Survival) {
      options = SurvivalOptions(3 + Chance(6));
    } else {
      options.Developer.StartScene = core::ESceneType::Polygon;
    }
    options.Developer
        .ConfigOverrides[core::EConfigProperty::DisconnectApplicationPauseTimeoutGame] =
        kPauseThatDisconnects - 1;
    options.Engine.Seed = _random();
    return options;
  }

  void Join() {
    Driver& game = _games.emplace_back(_party, Options());
    Tell("joins", game);
    if (_mode == EGameMode::Polygon) {
      game.WaitScene("Polygon");
    } else {
      game.WaitScene("Base");
      game.Wait(1);
      StartMatch(game);
    }
  }

  void StartMatch(Driver& game) {
    if (_mode == EGameMode::Survival) {
      SetZoneSteps(game, kZoneWait, kZoneStepSeconds, {0.4f, 0.1f, 0}, 40);
    }
    ServiceOf<lobby::IStartModeGameController>(game)->StartGame(_mode);
  }

  // Answers whatever asks: a lost connection leads to login and on to the hub.
  void Tend(Driver& game) {
    if (game.IsVisible("MessageBox")) {
      for (const char* button : {"Buttons/Cancel", "Buttons/Action"}) {
        if (game.IsPressable(button)) {
          Tell(button, game);
          game.Tap(button);
          break;
        }
      }
    }
  }

  void TendAll() {
    for (Driver& game : _games) {
      Tend(game);
    }
  }

  void Leave() {
    const auto game = std::next(_games.begin(), Chance(_games.size()));
    Tell("leaves", *game);
    if (Chance(2) == 0 && game->IsPressable("Leave") && !game->IsVisible("MessageBox")) {
      game->Tap("Leave");
      game->WaitVisible("MessageBox", 5);
      // The connection may have been lost meanwhile, and that message has no way on.
      if (game->IsPressable("Buttons/Action")) {
        game->Tap("Buttons/Action");
        game->WaitUntil([&] { return IsInHub(*game); }, "the hub after leaving", 30);
      }
    }
    game->Quit();
    _games.erase(game);
  }

  // One moment of trouble, or a while of play.
  void Stir() {
    const int roll = Chance(20);
    if (_games.empty() || (roll == 0 && std::ssize(_games) < kMostGames)) {
      Join();
    } else if (roll == 1 && _games.size() > 1) {
      Leave();
    } else if (roll == 2) {
      Driver& game = AnyGame();
      const float seconds = Between(0.2f, 2 * kPauseThatDisconnects);
      Tell(fmt::format("pauses {:.1f} s", seconds), game);
      game.Pause(seconds);
    } else if (roll == 3) {
      Driver& game = AnyGame();
      Tell("loses the connection", game);
      game.LoseConnection();
    } else if (roll == 4) {
      Driver& game = AnyGame();
      if (IsInHub(game) && _mode != EGameMode::Polygon) {
        Tell("starts a match", game);
        StartMatch(game);
      }
    } else {
      Driver& game = AnyGame();
      if (IsInMatch(game)) {
        drive::Autoplay(game, Between(0.5f, 4));
      } else {
        game.Wait(0.5f);
      }
    }
    TendAll();
  }

  bool HasEnded(Driver& game) {
    Tend(game);
    return IsInHub(game) || drive::AreResultsOpen(game.SceneContainer());
  }

  void PlayToTheEnd() {
    if (_mode == EGameMode::Polygon) {
      // The training ground never ends by itself: everybody leaves.
      for (Driver& game : _games) {
        // One that lost its connection may be on its way to the hub already.
        game.WaitUntil(
            [&] {
              Tend(game);
              return game.IsPressable("Leave") || IsInHub(game);
            },
            "the way out", 30);
        if (IsInHub(game)) {
          continue;
        }
        game.Tap("Leave");
        game.WaitVisible("MessageBox", 5);
        game.Tap("Buttons/Action");
      }
    }
    Driver& first = _games.front();
    first.WaitUntil(
        [&] { return std::ranges::all_of(_games, [&](Driver& each) { return HasEnded(each); }); },
        "every match to end", kEndingSeconds);
    for (Driver& game : _games) {
      if (game.IsPressable("ToBase")) {
        game.Tap("ToBase");
      }
      game.WaitUntil([&] { return HasEnded(game) && IsInHub(game); }, "the hub", 30);
    }
  }

  std::mt19937 _random;
  EGameMode _mode;
  drive::Party _party;
  std::list<Driver> _games;
  std::string _story;
};

INSTANTIATE_TEST_SUITE_P(Seeds, SeededMatch, testing::Range(0, kSeeds.Chosen()));

TEST_P(SeededMatch, EndsWithoutAnError) {
  for (int game = 1 + Chance(kMostGames); game > 0; --game) {
    Join();
  }
  const auto now = [&] {
    _games.front().Engine();
    return Clock::Current().Seconds();
  };
  const double troubleEnd = now() + kTroubleSeconds;
  while (now() < troubleEnd) {
    Stir();
  }
  PlayToTheEnd();
}

}  // namespace
}  // namespace ringfall
