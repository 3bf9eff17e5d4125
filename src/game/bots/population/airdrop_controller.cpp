/*
 * Empties the airplane of its bots and guides their fall. While jumping is allowed, Update counts
 * down and lets one local bot out per try; when it stops being allowed, AirdropForce sends out the
 * local bots still waiting. Either way the jump is raised on the bot's AI model, and OnBotAirdrop
 * hears it and moves the bot from the waiting list to the flight list. From then on each Update
 * sets its velocity, until it touches the ground or is disposed.
 */
#include "game/bots/population/airdrop_controller.h"

#include "game/bots/ai/ai_model.h"
#include "game/bots/avatar/bot_avatar.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/modes/airplane/airplane.h"
#include "game/modes/spawn_points/spawn_point_provider.h"
#include "kestrel/physics/physics.h"

namespace ringfall::game {

namespace {

// The ground that a point lies on does not hide it.
bool IsInSight(const Vec3& from, const Vec3& point) {
  // For a point 100 metres away the ray stops at 99.5, short of the ground there.
  constexpr float kGroundMargin = 0.5f;
  return !Physics::Raycast({from, point - from}, Distance(from, point) - kGroundMargin);
}

}  // namespace

BotSurvivalAirdropController::BotSurvivalAirdropController(
    std::shared_ptr<IAirplaneController> airplane, const ISpawnPointProvider& spawnPointProvider,
    const std::vector<std::shared_ptr<IBot>>& botsAirdrop)
    : _airplane(std::move(airplane)), _botsAirdrop(botsAirdrop.begin(), botsAirdrop.end()) {
  for (const core::SpawnPointInfo& point : spawnPointProvider.GetAllSpawnPoints()) {
    _pointsForAirdrop.push_back(point.Position);
  }
  // Copied before any point is taken, so that there is still something to choose from when the
  // other list runs out.
  _landingPoints = _pointsForAirdrop;
  for (const Handle<IBot>& bot : _botsAirdrop) {
    bot->AiModel()->OnAirdrop.Add(this, [this, bot](Vec3 start, Vec3 finish) {
      OnBotAirdrop({bot, start, finish});
    });
    bot->OnDispose.Add(this, [this, bot] { Forget(bot); });
  }
}

void BotSurvivalAirdropController::SetAirplaneCanJumpState(bool inAreaJump) {
  _canJump = inAreaJump;
  inAreaJump ? CheckLocalBots() : AirdropForce();
}

void BotSurvivalAirdropController::CheckLocalBots() {
  _botDropExists = bool(NextLocalBot());
  // Starts the full wait again, even in the middle of a countdown.
  _counterTime = AirdropTimerSucess;
}

void BotSurvivalAirdropController::Update(float deltaTime) {
  // The time runs only while jumping is allowed and a local bot is thought to be waiting. With
  // 0.75 seconds after a success, four bots leave in about three seconds if each finds a point.
  if (_canJump && _botDropExists && (_counterTime -= deltaTime) < 0) {
    _counterTime = AirdropProcess() ? AirdropTimerSucess : AirdropTimerFail;
  }
  AirdropToPosition();
}

Handle<IBot> BotSurvivalAirdropController::NextLocalBot() const {
  const auto found =
      std::ranges::find_if(_botsAirdrop, [](const auto& bot) { return bot->IsLocal(); });
  return found == _botsAirdrop.end() ? nullptr : *found;
}

// Where nothing lies below the airplane, a bot would fall for ever: it jumps instead from the same
// height above a landing point near the airplane.
void BotSurvivalAirdropController::AirdropForce() {
  const Vec3 jumpPoint = _airplane->GetJumpPoint().Position;
  const auto ground = Physics::Raycast({jumpPoint, -kUp});
  if (!ground && _landingPoints.empty()) {
    throw Error("Error. There is no collider below airplane.");
  }
  // The list is emptied before the loop, because each jump leads to Forget, which erases from that
  // same list. Bots that are not local leave it too, without a jump raised here.
  for (const Handle<IBot>& bot : std::exchange(_botsAirdrop, {})) {
    if (!bot->IsLocal()) {
      continue;
    }
    if (ground) {
      bot->AiModel()->RaiseOnAirdrop(jumpPoint, ground->Point);
    } else {
      const Vec3 landing = TakeLandingNear(jumpPoint);
      bot->AiModel()->RaiseOnAirdrop({landing.x, jumpPoint.y, landing.z}, landing);
    }
  }
}

// The nearest point not taken yet, or the nearest of all once every one is taken.
Vec3 BotSurvivalAirdropController::TakeLandingNear(const Vec3& place) {
  const auto distance = [&](const Vec3& point) { return SquaredLength(Flat(point - place)); };
  // With two points and three bots, the first two get one each and the third shares the one
  // nearest to the jump point. The list read here is not empty, as AirdropForce has thrown
  // otherwise.
  if (_pointsForAirdrop.empty()) {
    return *std::ranges::min_element(_landingPoints, {}, distance);
  }
  const auto nearest = std::ranges::min_element(_pointsForAirdrop, {}, distance);
  const Vec3 landing = *nearest;
  _pointsForAirdrop.erase(nearest);
  return landing;
}

bool BotSurvivalAirdropController::AirdropProcess() {
  const Handle<IBot> bot = NextLocalBot();
  _botDropExists = bool(bot);
  const auto index = bot ? GetAirdropAvailable(_airplane->Position()) : std::nullopt;
  if (index) {
    // The point is read before it is erased. The bot needs no removal here, since its jump event
    // takes it off the waiting list.
    bot->AiModel()->RaiseOnAirdrop(_airplane->GetJumpPoint().Position, _pointsForAirdrop[*index]);
    _pointsForAirdrop.erase(_pointsForAirdrop.begin() + static_cast<std::ptrdiff_t>(*index));
  }
  return index.has_value();
}

// The furthest point that is within reach and in sight.
std::optional<std::size_t> BotSurvivalAirdropController::GetAirdropAvailable(
    const Vec3& currentPosition) const {
  std::optional<std::size_t> best;
  // Below zero, so that a point straight under the airplane, with a square of 0, can still win. Of
  // points 10, 35 and 50 metres to the side, the squares are 100, 1225 and 2500: the last is over
  // 1600, and the second is chosen if in sight. The ray comes last in the test, so it is cast only
  // for a point that would win.
  float bestSquare = -1;
  for (std::size_t index = 0; index < _pointsForAirdrop.size(); ++index) {
    const Vec3& point = _pointsForAirdrop[index];
    const float square = SquaredLength(Flat(point - currentPosition));
    if (square <= SqrDistanceToPointForAirdrop && square > bestSquare &&
        IsInSight(currentPosition, point)) {
      best = index;
      bestSquare = square;
    }
  }
  return best;
}

void BotSurvivalAirdropController::AirdropToPosition() const {
  for (const auto& [bot, start, finish] : _airdropList) {
    // Level with its jump point, a bot has no slope to glide down: it falls as it will.
    const float height = start.y - finish.y;
    if (height == 0) {
      continue;
    }
    // Sideways distance divided by the time of the fall. From 95 metres up at 9.5 metres a second
    // the fall takes 10 seconds, so a point 40 metres aside needs 4 metres a second.
    const Vec3 drift = Flat(finish - start) * -VelocityDown / height;
    bot->ControllersContainer()->AvatarController()->SetVelocity(drift + kUp * VelocityDown);
  }
}

void BotSurvivalAirdropController::OnBotAirdrop(const BotSurvivalAirdropData& airdrop) {
  const Handle<IBot> bot = airdrop.Bot;
  // Clears any earlier flight of this bot as well, so it has one entry at most.
  Forget(bot);
  _airdropList.push_back(airdrop);
  bot->ControllersContainer()->AvatarController()->SetWalkAudioState(false);
  bot->AvatarHittingController()->OnTouchGround.Add(this, [this, bot] {
    // The handler serves one landing only. Once the bot is forgotten, its velocity is no longer
    // set here.
    bot->AvatarHittingController()->OnTouchGround.RemoveAll(this);
    bot->ControllersContainer()->AvatarController()->SetWalkAudioState(true);
    Forget(bot);
  });
}

void BotSurvivalAirdropController::Forget(const Handle<IBot>& bot) {
  std::erase(_botsAirdrop, bot);
  std::erase_if(_airdropList, [&](const auto& airdrop) { return airdrop.Bot == bot; });
}

}  // namespace ringfall::game
