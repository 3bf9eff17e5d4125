#pragma once

#include <optional>
#include <vector>

#include "kestrel/support/disposable.h"
#include "kestrel/support/handle.h"
#include "kestrel/support/math.h"

namespace ringfall::game {

class IAirplaneController;
class IBot;
class ISpawnPointProvider;

// A bot on its way from its jump point to its landing point.
struct BotSurvivalAirdropData {
  Handle<IBot> Bot;
  Vec3 Start;
  Vec3 Finish;
};

// Sends the local bots out of the airplane one after another, each to a landing point of its own,
// and steers every bot that has jumped.
class BotSurvivalAirdropController final : public virtual IDisposable, public Listener {
 public:
  // Seconds until the next try: after a jump, and when there was nowhere to land.
  static constexpr float AirdropTimerSucess = 0.75f;
  static constexpr float AirdropTimerFail = 0.1f;
  // Metres a second.
  static constexpr float VelocityDown = -9.5f;
  // The square of how far a landing point may lie to the side of the airplane.
  static constexpr float SqrDistanceToPointForAirdrop = 1600;

  BotSurvivalAirdropController(std::shared_ptr<IAirplaneController> airplane,
                               const ISpawnPointProvider& spawnPointProvider,
                               const std::vector<std::shared_ptr<IBot>>& botsAirdrop);

  // False forces out whoever is still aboard.
  void SetAirplaneCanJumpState(bool inAreaJump);
  // For when bots may have become local.
  void CheckLocalBots();
  void Update(float deltaTime);
  void Dispose() override { _airdropList.clear(); }

 private:
  Handle<IBot> NextLocalBot() const;
  void AirdropForce();
  Vec3 TakeLandingNear(const Vec3& place);
  bool AirdropProcess();
  std::optional<std::size_t> GetAirdropAvailable(const Vec3& currentPosition) const;
  void AirdropToPosition() const;
  void OnBotAirdrop(const BotSurvivalAirdropData& airdrop);
  void Forget(const Handle<IBot>& bot);

  std::shared_ptr<IAirplaneController> _airplane;
  // Still aboard.
  std::vector<Handle<IBot>> _botsAirdrop;
  std::vector<BotSurvivalAirdropData> _airdropList;
  // Not taken yet.
  std::vector<Vec3> _pointsForAirdrop;
  // All of them, taken or not.
  std::vector<Vec3> _landingPoints;
  bool _canJump = false;
  bool _botDropExists = false;
  float _counterTime = 0;
};

}  // namespace ringfall::game
