#include "game/characters/network/player_state_stream.h"

#include "game/characters/model/character_model.h"
#include "game/characters/network/shot_lead.h"
#include "kestrel/scene/time.h"
#include "kestrel/support/log.h"
#include "services/network/network_client.h"
#include "services/network/objects/model_sync.h"
#include "services/network/objects/network_view.h"

namespace ringfall::game {
namespace {

// Far beyond any world, and small enough that no sum or square of such vectors overflows.
constexpr float kMaxLength = 1e6f;
// A copy that a sample puts off its course by less than this many metres, as far as a runner's
// change of course within the longest lead moves it, makes up the difference smoothly, so that it
// never leaps while its owner runs. Beyond that its owner was put somewhere else.
constexpr float kMaxCorrection = 10;

// The game time at which a body put somewhere now is shown there: the physics steps have reached
// the one before, also during a step, and a body is shown a step late.
double ShownTime() {
  return Time::PreciseNow() - Time::FixedFraction() * Time::kFixedDelta + Time::kFixedDelta;
}

}  // namespace

PlayerStateStream::PlayerStateStream(std::shared_ptr<ICharacterModel> model,
                                     services::INetworkModelSync& modelSync, OnStrength onStrength)
    : _model(std::move(model)), _onStrength(std::move(onStrength)) {
  modelSync.AddHandler(
      {this, [this] { return _model->Hp(); }, [this](int hp, double) { _received.Hp = hp; }});
  modelSync.AddHandler({this, [this] { return _model->Armor(); },
                        [this](int armor, double) { _received.Armor = armor; }});
  modelSync.AddHandler({this, [this] { return _sentVelocity = _model->Velocity(); },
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

// Moves the copy on before each step.
void PlayerStateStream::FixedStep(float deltaTime) {
  if (_motion) {
    _correction = MoveTowards(_correction, Vec3(0), CatchUpSpeed(CopyVelocity()) * deltaTime);
    _model->SetPosition(LeadPosition(ShownTime()) + _correction, true);
  }
}

// On the owner.
void PlayerStateStream::Update(float) {
  auto& view = services::NetworkView::Of(Object());
  if (view.IsMine() && Distance(_model->Velocity(), _sentVelocity) > kMotionChange) {
    view.SendSoon();
  }
}

// Not-a-number fails each comparison too.
bool PlayerStateStream::Sample::IsPlausible() const {
  return Hp >= 0 && Armor >= 0 && Length(Velocity) < kMaxLength &&
         Length(MoveDirection) < kMaxLength && Length(Position) < kMaxLength &&
         Length(LookPoint) < kMaxLength;
}

void PlayerStateStream::Apply(double timestamp) {
  const std::optional<float> age = SampleAge(timestamp, services::NetworkClient::ServerTime());
  if (!_received.IsPlausible() || !age) {
    Log::Warning("Warning. Dropped an impossible state of player {:?}.", _model->Nickname());
    return;
  }
  const bool hadMotion = _motion.has_value();
  // The server stamps a sample as it passes it on, after its way up from the owner.
  const float sinceSent = *age + RoundTrip() / 2;
  _motion = Motion{_received.Position, _received.Velocity, sinceSent, Time::PreciseNow()};
  const Vec3 position = LeadPosition(ShownTime());
  _correction = hadMotion ? _model->Position() - position : Vec3(0);
  if (Length(_correction) > kMaxCorrection) {
    _correction = Vec3(0);
  }
  _model->SetHp(_received.Hp);
  _model->SetArmor(_received.Armor);
  if (_onStrength) {
    _onStrength(timestamp - RoundTrip() / 2, sinceSent);
  }
  _model->SetVelocity(_received.Velocity);
  _model->SetMoveDirection(_received.MoveDirection);
  _model->SetPosition(position + _correction, true);
  _model->SetLookPoint(_received.LookPoint);
}

Vec3 PlayerStateStream::CopyVelocity() const {
  return _motion ? LeadVelocity(_motion->Velocity, LeadSeconds(ShownTime())) : Vec3(0);
}

float PlayerStateStream::LeadSeconds(double time) const {
  const auto since = static_cast<float>(time - _motion->ArrivedAt);
  return _motion->Age + since + ShotTime(_model->Position()) + Time::Delta();
}

Vec3 PlayerStateStream::LeadPosition(double time) const {
  return _motion->Position + Lead(_motion->Velocity, LeadSeconds(time));
}

}  // namespace ringfall::game
