/*
 * Checks how Deathmatch bots roam, fight, leave, come back and land by parachute. Except where
 * bots are left to roam, the tests work on a bare stage in the sky, with helpers that add a bot
 * standing still and unhurt, or one that also shoots. Shots are counted in _shots, which a test
 * sets back to nought before it proves that the firing has stopped.
 */
#include <set>

#include "game/bots/bot_match.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/modes/landing/parachute.h"
#include "game/modes/landing/parachute_view.h"
#include "kestrel/physics/collider.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

namespace {

using enum EBotAiState;

class DeathmatchBots : public testing::Test, public Listener {
 protected:
  DeathmatchBots() {
    WaitUntilPlaying(_game);
    // Out of everybody's sight.
    PlayerOf(_game)->Model()->SetPosition(OnTheStage(-90), true);
    // The block is 2 high and its centre lies one below the stage, so its top is at 300, where
    // OnTheStage puts things. It reaches from -100 to 100 in x, so the player at -90 has a floor
    // too.
    AddBlock(OnTheStage(0) - kUp, {200, 2, 20});
  }

  // A bare floor in the sky, where no bot can walk.
  static Vec3 OnTheStage(float x) { return {x, 300, 0}; }

  static SceneObject& AddBlock(const Vec3& center, const Vec3& size) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetPosition(center);
    block.Add<BoxCollider>(size);
    return block;
  }

  std::shared_ptr<IBot> AddBot() { return Bots()->CreateSpawnDetmatchBot(true); }

  std::shared_ptr<IBot> AddParkedBot(float x) {
    auto bot = AddBot();
    Park(*bot, OnTheStage(x));
    // Keeps a target standing however long it is shot at.
    bot->AvatarHittingController()->SetActiveTakeDamage(false);
    return bot;
  }

  std::shared_ptr<IBot> AddShooter(float x) {
    auto bot = AddParkedBot(x);
    // Undoes only the aiming half of Park, so the bot looks for targets without walking.
    bot->AiModel()->DecideAim(FindsTarget, nullptr);
    bot->WeaponsContainer()->OnCurrentWeaponShot.Add(this, [this] { ++_shots; });
    return bot;
  }

  std::shared_ptr<IBotManager> Bots() { return ServiceOf<IBotManager>(_game); }

  drive::Driver _game{DeathmatchOptions(300)};
  int _shots = 0;
};

TEST_F(DeathmatchBots, RoamAndKillEachOther) {
  std::map<int, float> travelled;
  for (int count = 0; count < 15; ++count) {
    AddBot();
  }
  for (int second = 0; second < 40; ++second) {
    _game.Wait(1);
    for (const auto& bot : BotsOf(_game)) {
      // The speed sampled once a second stands for the metres of that second, so 40 samples must
      // average more than 1 m/s.
      travelled[bot->Id()] += Length(bot->Model()->Velocity());
    }
  }
  int kills = 0;
  for (const auto& bot : BotsOf(_game)) {
    EXPECT_GT(travelled[bot->Id()], 40) << bot->Nickname();
    kills += bot->StatisticContainer()->Kills();
  }
  EXPECT_GE(kills, 5);
}

TEST_F(DeathmatchBots, AttackTheNearestInSightAndGiveUpOnCover) {
  const auto shooter = AddShooter(20);
  const auto hidden = AddParkedBot(15);
  const auto far = AddParkedBot(50);
  const auto near = AddParkedBot(30);
  // Reaches from 16.5 to 17.5 and across the whole floor, between the shooter at 20 and the bot at
  // 15. That one is only 5 away, but out of sight, so the bot at 30, which is 10 away, must be
  // chosen.
  AddBlock(OnTheStage(17), {1, 10, 20});
  _game.Wait(0.4f);
  EXPECT_EQ(shooter->AiModel()->TargetCharacter(), nullptr);
  _game.WaitUntil([&] { return _shots > 0; }, "a shot", 5);
  EXPECT_EQ(shooter->AiModel()->TargetCharacter(), near.get());

  AddBlock(OnTheStage(25), {1, 10, 20});
  _game.Wait(0.8f);
  EXPECT_EQ(shooter->AiModel()->TargetCharacter(), near.get());
  // The shooter may remember its target for a while behind the new wall, but from here on it must
  // not fire at it.
  _shots = 0;
  _game.WaitUntil([&] { return !shooter->AiModel()->TargetCharacter(); }, "it to give up", 6);
  EXPECT_EQ(_shots, 0);
}

TEST_F(DeathmatchBots, StopShootingAtOneWhoHasLeft) {
  const auto shooter = AddShooter(20);
  const auto target = AddParkedBot(30);
  _game.WaitUntil([&] { return _shots > 0; }, "a shot", 5);
  // The test still holds the removed bot, so the shooter cannot count on its target being
  // destroyed.
  Bots()->RemoveBot(target->Id());
  _shots = 0;
  _game.Wait(4);
  EXPECT_EQ(_shots, 0);
  EXPECT_EQ(shooter->AiModel()->CurrentAiAimState(), FindsTarget);
}

TEST_F(DeathmatchBots, ComeBackProtectedUnlessRemoved) {
  const auto bot = AddBot();
  std::weak_ptr<IBot> removed = AddBot();
  EXPECT_FALSE(bot->IsInvulnerability());
  Kill(*bot);
  Kill(*removed.lock());
  Bots()->RemoveBot(removed.lock()->Id());
  // With the next wait this brackets the respawn: still dead after 1.8 s, alive again by 2.2 s.
  _game.Wait(1.8f);
  EXPECT_FALSE(bot->Model()->IsLive());
  _game.Wait(0.4f);
  EXPECT_EQ(bot->Model()->Hp(), 100);
  EXPECT_TRUE(bot->IsInvulnerability());
  EXPECT_TRUE(bot->WeaponsContainer()->CurrentWeapon()->Visible());
  // The test kept only a weak pointer, so this fails if anything, such as a respawn still to come,
  // holds on to the removed bot.
  EXPECT_TRUE(removed.expired());
}

TEST_F(DeathmatchBots, ANewOneTakesTheLastFreedPlace) {
  const auto first = AddBot(), second = AddBot(), third = AddBot();
  Bots()->RemoveBot(second->Id());
  const auto fourth = AddBot();
  EXPECT_EQ(BotsOf(_game), (std::vector{first, fourth, third}));
  // Takes the first in the list, so {first, fourth, third} becomes {fourth, third}.
  Bots()->RemoveRandomBot();
  EXPECT_EQ(BotsOf(_game), (std::vector{fourth, third}));
  EXPECT_EQ(CharacterOf(_game, first->Id()), nullptr);
}

TEST_F(DeathmatchBots, AParachuteGoesBackToItsPoolAndOpensOnTimeAgain) {
  const auto viewOf = [](const IBot& bot) {
    return bot.AvatarTransformPoints()->Object().GetInChildren<ParachuteControllerView>(true);
  };
  // More jumps than the pool has parachutes to begin with.
  std::set<const ParachuteControllerView*> used;
  for (int jump = 0; jump < 20; ++jump) {
    const auto bot = AddParkedBot(0);
    const ParachuteControllerView* view = viewOf(*bot);
    used.insert(view);
    bot->AiModel()->RaiseOnAirdrop(OnTheStage(0) + kUp * 10.f, OnTheStage(0));
    _game.Wait(0.9f);
    EXPECT_FALSE(view->ParachuteElement->IsActiveInHierarchy());
    _game.Wait(0.2f);
    EXPECT_TRUE(view->ParachuteElement->IsActiveInHierarchy());
    // Even jumps end with a landing, odd ones with the bot removed in the air. The parachute has
    // to be put away in both cases.
    if (jump % 2 == 0) {
      _game.WaitUntil([&] { return viewOf(*bot) == nullptr; }, "the landing", 3);
    }
    Bots()->RemoveAllBots();
    // The view is read after its bot was removed, so it must outlive the bot.
    EXPECT_FALSE(view->Object().IsActiveInHierarchy());
  }
  // Fewer views than jumps proves that at least one was used again.
  EXPECT_LT(used.size(), 20u);
}

}  // namespace

}  // namespace ringfall::game
