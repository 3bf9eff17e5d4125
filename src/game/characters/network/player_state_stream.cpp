#include "game/characters/network/player_state_stream.h"

#include "game/characters/model/character_model.h"
#include "kestrel/support/log.h"
#include "services/network/network_client.h"
#include "services/network/objects/model_sync.h"

namespace ringfall::game {
namespace {

// The room's clock counts milliseconds in 32 bits.
constexpr double kClockWrapSeconds = 4294967.296;
// A copy trails its samples, so they are pushed ahead faster than their owner goes.
constexpr float kExtrapolationFactor = 2;
constexpr float kMaxExtrapolationSpeed = 5;
// Far beyond any world, and small enough that no sum or square of such vectors overflows.
constexpr float kMaxLength = 1e6f;

}  // namespace

Vec3 Extrapolation(const Vec3& velocity, double timestamp, double now) {
  const auto age = static_cast<float>(std::abs(std::remainder(now - timestamp, kClockWrapSeconds)));
  return ClampLength(velocity * kExtrapolationFactor, kMaxExtrapolationSpeed) * age;
}

PlayerStateStream::PlayerStateStream(std::shared_ptr<ICharacterModel> model,
                                     services::INetworkModelSync& modelSync)
    : _model(std::move(model)) {
  modelSync.AddHandler(
      {this, [this] { return _model->Hp(); }, [this](int hp, double) { _received.Hp = hp; }});
  modelSync.AddHandler({this, [this] { return _model->Velocity(); },
                        [this](Vec3 velocity, double) { _received.Velocity = velocity; }});
  modelSync.AddHandler({this, [this] { return _model->MoveDirection(); },
                        [this](Vec2 direction, double) { _received.MoveDirection = direction; }});
  modelSync.AddHandler({this, [this] { return _model->Position(); },
                        [this](Vec3 position, double) { _received.Position = position; }});
  modelSync.AddHandler({this, [this] { return _model->LookPoint(); },
                        [this](Vec3 point, double timestamp) {
                          _received.LookPoint = point;
                          Apply(timestamp);
                        }});
}

// Not-a-number fails each comparison too.
bool PlayerStateStream::Sample::IsPlausible() const {
  return Hp >= 0 && Length(Velocity) < kMaxLength && Length(MoveDirection) < kMaxLength &&
         Length(Position) < kMaxLength && Length(LookPoint) < kMaxLength;
}

void PlayerStateStream::Apply(double timestamp) const {
  if (!_received.IsPlausible()) {
    Log::Warning("Warning. Dropped an impossible state of player {:?}.", _model->Nickname());
    return;
  }
  const double now = services::NetworkClient::ServerTime();
  _model->SetHp(_received.Hp);
  _model->SetVelocity(_received.Velocity);
  _model->SetMoveDirection(_received.MoveDirection);
  _model->SetPosition(_received.Position + Extrapolation(_received.Velocity, timestamp, now), true);
  _model->SetLookPoint(_received.LookPoint);
}

}  // namespace ringfall::game
