/*
 * Sets up and steers Survival matches for tests, through a driver. The options must go to the game
 * when it is made, and the zone's steps must be replaced before the match that is to use them.
 * After that a test enters the match, jumps or stands aside, and reads the state back from the
 * game's services, its results window or its physics.
 */
#include "testing/survival_match.h"

#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/hitting/hit_collider.h"
#include "game/modes/death_area/steps.h"
#include "game/modes/results/battle_results_view.h"
#include "game/modes/round/alive_counter.h"
#include "kestrel/io/resources.h"
#include "kestrel/physics/physics.h"
#include "kestrel/scene/scenes.h"
#include "lobby/match_start/start_mode_game.h"

namespace ringfall {

app::GameOptions SurvivalOptions(int characters, float waitingSeconds) {
  app::GameOptions options;
  options.Developer.ConfigOverrides = {
      {core::EConfigProperty::MaxCharactersCountInSurvival, characters},
      {core::EConfigProperty::RoomLandingAreaDuration, waitingSeconds},
      {core::EConfigProperty::RoomTimeToCloseSurvival, 1}};
  return options;
}

void EnterSurvival(drive::Driver& driver) {
  driver.WaitScene("Base");
  driver.Wait(1);
  ServiceOf<lobby::IStartModeGameController>(driver)->StartGame(EGameMode::Survival);
  WaitUntilPlaying(driver);
}

void JumpAndLand(drive::Driver& driver) {
  driver.WaitVisible("AirdropButton");
  driver.Tap("AirdropButton");
  driver.WaitVisible("JumpButton", 30);
}

void SetZoneSteps(drive::Driver& driver, float firstWait, float seconds,
                  const std::vector<float>& shares, float damage) {
  // Called for its effect: it makes this driver's engine the current one, which the static calls
  // below then work on.
  driver.Engine();
  OrderedMap<int, game::DeathAreaStepData> steps;
  for (int index = 0; index < std::ssize(shares); ++index) {
    steps[index] = {.StepIndex = index,
                    .DecreaseTime = seconds,
                    .TargetRadius = shares[index],
                    .DelayAfter = index == 0 ? firstWait : seconds,
                    .Damage = damage};
  }
  Resources::AddText("Jsons/DeathArea", JsonMapper::Current().ToText(steps));
}

void ProtectPlayer(drive::Driver& driver) {
  PlayerOf(driver)->AvatarHittingController()->SetInvulnerability(1e5f);
}

void StandAside(drive::Driver& driver, const Vec3& place) {
  // Comes before the move, so that the player is not hurt at the new place.
  ProtectPlayer(driver);
  PlayerOf(driver)->Model()->SetPosition(place, true);
}

int AliveCount(drive::Driver& driver) {
  return ServiceOf<game::IAliveCounterBehavior>(driver)->CurrentAlive();
}

int ShownPlace(drive::Driver& driver) {
  driver.Engine();
  const std::string& text =
      Scenes::Current().Require<game::BattleResultsView>().RankText->GetText();
  // "#3" gives 3. Without a '#', npos + 1 wraps round to 0 and the whole text is parsed; value()
  // throws if that is no number.
  return ParseInt(text.substr(text.find('#') + 1)).value();
}

float HeightOverGround(const game::ICharacter& character) {
  // Starts 1 m above the feet, so that feet slightly sunk into the ground still find it, and takes
  // that metre off again: a hit at 1.5 means 0.5 above ground. The mask keeps the ray from
  // stopping at colliders on the player layer.
  const auto ground = Physics::Raycast({character.Position() + kUp, -kUp}, Physics::kUnlimited,
                                       ~MaskOf({game::kPlayerLayer}));
  return ground ? ground->Distance - 1 : Physics::kUnlimited;
}

}  // namespace ringfall
