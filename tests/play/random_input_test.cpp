#include <deque>
#include <random>

#include "drive/screen_reading.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/ui/ui.h"
#include "lobby/match_start/start_mode_game.h"
#include "testing/long_form.h"
#include "testing/survival_match.h"

// A seeded monkey plays each scene: taps, holds, drags and two-finger gestures at random places and
// on random pressable objects, random keys and text, idle moments and trips to the background. The
// driver fails on any error that the game logs, and on a scene that never comes or never loads.
// Whenever the monkey leaves the scene, the game is started again and taken back there. Login and
// Loading are only passed through, so the monkey plays them for a number of passes.
//
// CI plays 20 game seconds of each scene, and 5 passes; RINGFALL_LONG=1 asks for 10 game minutes
// and 100 passes. A failure lists the monkey's last actions.
namespace ringfall {
namespace {

using core::EConfigProperty;

// Game seconds in each scene, and passes through those that are only passed through.
constexpr Endurance<float> kSeconds{20, 600};
constexpr Endurance<int> kPasses{5, 100};
// Game seconds that a passing scene may last before it counts as stuck.
constexpr float kLongestPass = 60;
// Long enough that a match outlasts the monkey, unless it leaves.
constexpr float kLongMatch = 3600;
constexpr std::size_t kHistoryLength = 40;
constexpr const char* kTexts[] = {"a", "Игрок 7", "∞∞∞", "😀👍", "'; --", "\t\n", "0123456789"};

// Each scene has a seed of its own; RINGFALL_SEED=N shifts them all.
unsigned SeedFor(std::string_view scene) {
  const char* shift = std::getenv("RINGFALL_SEED");
  return static_cast<unsigned>(std::hash<std::string_view>()(scene)) +
         (shift ? static_cast<unsigned>(std::atoi(shift)) : 0);
}

float Between(std::mt19937& random, float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random);
}

// Does one random thing at a time, and remembers the last few for the failure's report.
class Monkey {
 public:
  using Action = std::string (Monkey::*)();

  Monkey(drive::Driver& driver, unsigned seed) : _driver(driver), _random(seed) {}

  void Act() {
    // With their weights.
    static constexpr std::pair<Action, double> kActions[] = {
        {&Monkey::TapPlace, 15},  {&Monkey::HoldPlace, 8},     {&Monkey::DragPlace, 10},
        {&Monkey::TapButton, 20}, {&Monkey::HoldButton, 5},    {&Monkey::DragButton, 5},
        {&Monkey::TapTwice, 5},   {&Monkey::TapTwoButtons, 3}, {&Monkey::TwoFingers, 6},
        {&Monkey::Key, 12},       {&Monkey::TypeText, 4},      {&Monkey::Background, 3},
        {&Monkey::Idle, 5}};
    std::vector<double> weights;
    for (const auto& [action, weight] : kActions) {
      weights.push_back(weight);
    }
    const Action action =
        kActions[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random)]
            .first;
    const std::string scene(Scenes::Current().ActiveName());
    const std::string done = (this->*action)();
    Remember(fmt::format("{:.1f}s in {}: {}", Clock::Current().Seconds(), scene, done));
    ++_actions;
  }
  int Actions() const { return _actions; }

  std::string History() const {
    std::string text;
    for (const std::string& line : _history) {
      text += line + '\n';
    }
    return text;
  }
  void Remember(std::string line) {
    _history.push_back(std::move(line));
    if (_history.size() > kHistoryLength) {
      _history.pop_front();
    }
  }

 private:
  std::string TapPlace() { return Press(AnyPlace(), 0); }
  std::string HoldPlace() { return Press(AnyPlace(), Between(_random, 0.2f, 2)); }
  std::string DragPlace() { return Drag(AnyPlace(), Between(_random, 0.1f, 1.5f)); }
  std::string TapButton() {
    return OnButton([&](Vec2 place) { return Press(place, 0); });
  }
  std::string HoldButton() {
    return OnButton([&](Vec2 place) { return Press(place, Between(_random, 0.2f, 2)); });
  }
  std::string DragButton() {
    return OnButton([&](Vec2 place) { return Drag(place, Between(_random, 0.1f, 1.5f)); });
  }
  // As an impatient player does, a frame apart.
  std::string TapTwice() {
    return OnButton([&](Vec2 place) { return Press(place, 0) + " and " + Press(place, 0); });
  }
  // Two fingers that land and lift in the same frame.
  std::string TapTwoButtons() {
    const std::optional<std::string> first = AnyButton();
    const std::optional<std::string> second = AnyButton();
    if (!first || !second) {
      return TapPlace() + ", for want of a button";
    }
    const int one = _driver.FingerDown(_driver.PlaceOf(*first));
    const int other = _driver.FingerDown(_driver.PlaceOf(*second));
    _driver.Step();
    _driver.LiftFinger(one);
    _driver.LiftFinger(other);
    _driver.Step();
    return fmt::format("tap {} and {} at once", *first, *second);
  }
  std::string Background() {
    const float seconds = Between(_random, 0.1f, 4);
    _driver.Pause(seconds);
    return fmt::format("pause {:.1f}", seconds);
  }
  std::string Idle() {
    const float seconds = Between(_random, 0, 1.5f);
    _driver.Wait(seconds);
    return fmt::format("wait {:.1f}", seconds);
  }

  Vec2 AnyPlace() {
    const Vec2 size = Renderer::Current().ScreenSize();
    return {Between(_random, 0, size.x), Between(_random, 0, size.y)};
  }
  Vec2 AnyMove() { return {Between(_random, -400, 400), Between(_random, -300, 300)}; }

  std::string Press(Vec2 place, float seconds) {
    const int finger = _driver.FingerDown(place);
    _driver.Wait(seconds);
    _driver.LiftFinger(finger);
    _driver.Step();
    return fmt::format("press ({:.0f}, {:.0f}) for {:.1f}", place.x, place.y, seconds);
  }

  std::string Drag(Vec2 from, float seconds) {
    const Vec2 by = AnyMove();
    const int finger = _driver.FingerDown(from);
    const int frames = std::max(RoundToInt(seconds / drive::Driver::kFrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
      _driver.Step();
      _driver.MoveFinger(finger, from + by * (static_cast<float>(frame) / frames));
    }
    _driver.LiftFinger(finger);
    _driver.Step();
    return fmt::format("drag ({:.0f}, {:.0f}) by ({:.0f}, {:.0f}) for {:.1f}", from.x, from.y, by.x,
                       by.y, seconds);
  }

  std::optional<std::string> AnyButton() {
    _driver.Engine();
    const std::vector<Json> buttons = drive::ListPressablePaths().Items();
    if (buttons.empty()) {
      return std::nullopt;
    }
    return buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(_random)]
        .AsString();
  }

  std::string OnButton(const std::function<std::string(Vec2)>& press) {
    const std::optional<std::string> path = AnyButton();
    if (!path) {
      return TapPlace() + ", for want of a button";
    }
    return *path + ": " + press(_driver.PlaceOf(*path));
  }

  std::string TwoFingers() {
    const Vec2 held = AnyPlace();
    const float seconds = Between(_random, 0.3f, 2);
    const int finger = _driver.FingerDown(held);
    const std::string drag = Drag(AnyPlace(), seconds);
    _driver.LiftFinger(finger);
    _driver.Step();
    return fmt::format("hold ({:.0f}, {:.0f}) and {}", held.x, held.y, drag);
  }

  std::string Key() {
    static const std::vector<EKey> keys = [] {
      std::vector<EKey> all = EnumValues<EKey>();
      std::erase_if(all, [](EKey key) { return key == EKey::None || key == EKey::Count; });
      return all;
    }();
    const EKey key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(_random)];
    const float seconds = Between(_random, 0, 1) < 0.6f ? 0 : Between(_random, 0.1f, 1.5f);
    _driver.PressKey(key, seconds);
    return fmt::format("key {} for {:.1f}", key, seconds);
  }

  std::string TypeText() {
    _driver.Engine();
    if (!Ui::Current().Focused()) {
      return Key() + ", for want of a text field";
    }
    const std::string text =
        kTexts[std::uniform_int_distribution<std::size_t>(0, std::size(kTexts) - 1)(_random)];
    _driver.Type(text);
    return fmt::format("type \"{}\"", text);
  }

  drive::Driver& _driver;
  std::mt19937 _random;
  std::deque<std::string> _history;
  int _actions = 0;
};

struct Target {
  const char* Name;
  const char* Scene;
  app::GameOptions Options;
  // Takes a freshly started game to the scene, or up to the moment before it.
  std::function<void(drive::Driver&)> Enter;
  bool IsPassing = false;

  friend void PrintTo(const Target& target, std::ostream* out) { *out << target.Name; }
};

void StartMatch(drive::Driver& driver, EGameMode mode) {
  driver.WaitScene("Base");
  driver.Wait(0.5f);
  ServiceOf<lobby::IStartModeGameController>(driver)->StartGame(mode);
}

app::GameOptions StartingIn(core::ESceneType scene,
                            OrderedMap<EConfigProperty, float> settings = {}) {
  app::GameOptions options;
  options.Developer.StartScene = scene;
  options.Developer.ConfigOverrides = std::move(settings);
  return options;
}

std::vector<Target> Targets() {
  using enum core::ESceneType;
  app::GameOptions survival = SurvivalOptions(8);
  survival.Developer.ConfigOverrides[EConfigProperty::RoomLandingAreaDuration] = 10;
  return {
      {"Login", "Login", {}, [](drive::Driver&) {}, true},
      {"Base", "Base", {}, [](drive::Driver& driver) { driver.WaitScene("Base"); }},
      {"Lobby", "Lobby", StartingIn(Lobby, {{EConfigProperty::IsDebugBuild, 1}}),
       [](drive::Driver& driver) { driver.WaitScene("Lobby"); }},
      {"Deathmatch", "Game",
       StartingIn(Game, {{EConfigProperty::RoomRoundDurationDeathmatch, kLongMatch},
                         {EConfigProperty::MaxCharactersCountInDeathmatch, 8}}),
       [](drive::Driver& driver) { WaitUntilPlaying(driver); }},
      {"Survival", "Game", survival,
       [](drive::Driver& driver) {
         StartMatch(driver, EGameMode::Survival);
         driver.WaitScene("Game");
       }},
      {"Polygon", "Polygon", StartingIn(Polygon),
       [](drive::Driver& driver) { driver.WaitScene("Polygon"); }},
      {"Loading",
       "Loading",
       {},
       [](drive::Driver& driver) { StartMatch(driver, EGameMode::Deathmatch); },
       true},
  };
}

class RandomInput : public testing::TestWithParam<Target> {
 protected:
  bool IsIn(std::string_view scene) { return Scenes::Current().ActiveName() == scene; }

  // Starts the game again, by quitting or by a kill, and takes it back to the scene.
  void Return(std::mt19937& random) {
    _monkey.Remember(fmt::format("return to {}", GetParam().Name));
    ++_returns;
    if (_driver.Engine().HasQuit() || Between(random, 0, 1) < 0.5f) {
      _driver.KillAndRestart();
    } else {
      _driver.Restart();
    }
    GetParam().Enter(_driver);
  }

  // Game seconds spent in the scene, which is left as often as the monkey likes.
  void PlayFor(float seconds) {
    std::mt19937 random(7);
    GetParam().Enter(_driver);
    double spent = 0;
    while (spent < seconds) {
      if (!IsIn(GetParam().Scene) || _driver.Engine().HasQuit()) {
        Return(random);
        continue;
      }
      const double start = Clock::Current().Seconds();
      _monkey.Act();
      spent += Clock::Current().Seconds() - start;
    }
  }

  // Each pass starts the game again; the monkey plays from when the scene opens until it is gone.
  void PlayPasses(int passes) {
    std::mt19937 random(7);
    for (int pass = 0; pass < passes; ++pass) {
      if (pass > 0) {
        Return(random);
      } else {
        GetParam().Enter(_driver);
      }
      _driver.WaitUntil([&] { return IsIn(GetParam().Scene); },
                        fmt::format("scene {}", GetParam().Scene));
      const double start = Clock::Current().Seconds();
      while (IsIn(GetParam().Scene) && !_driver.Engine().HasQuit()) {
        if (Clock::Current().Seconds() - start > kLongestPass) {
          FAIL() << GetParam().Scene << " never ended";
        }
        _monkey.Act();
      }
    }
  }

  drive::Driver _driver{GetParam().Options};
  Monkey _monkey{_driver, SeedFor(GetParam().Name)};
  int _returns = 0;
};

TEST_P(RandomInput, PlaysOnWithoutAnError) {
  try {
    if (GetParam().IsPassing) {
      PlayPasses(kPasses.Chosen());
    } else {
      PlayFor(kSeconds.Chosen());
    }
  } catch (const std::exception& exception) {
    FAIL() << exception.what() << "\nafter:\n" << _monkey.History();
  }
  std::cout << _monkey.Actions() << " random actions, " << _returns << " returns\n";
}

INSTANTIATE_TEST_SUITE_P(EachScene, RandomInput, testing::ValuesIn(Targets()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace ringfall
