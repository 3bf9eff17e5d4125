#include "game/characters/network/shot_lead.h"

#include "kestrel/render/camera.h"
#include "kestrel/scene/scene_object.h"
#include "services/network/network_client.h"

namespace ringfall::game {
namespace {

// The room's clock counts milliseconds in 32 bits.
constexpr double kClockWrapSeconds = 4294967.296;
// Seconds. A stamp further from now than this is nonsense, not lateness.
constexpr double kMaxStampOffset = 10;
constexpr float kMaxLeadSeconds = 1;
// Metres a second: a runner's top speed, and a rifle bullet's, which is near enough the others'
// at the ranges where one aims.
constexpr float kMaxLeadSpeed = 5;
constexpr float kRifleBulletSpeed = 200;
// Metres a second: the fastest that a copy goes, leading and making up together.
constexpr float kMaxCopySpeed = 9.5f;

// Of each engine, since the clients of a test share the process.
struct LocalShot final : Service<LocalShot> {
  float Speed = kRifleBulletSpeed;
  // Where the last shot left the firearm, as the camera sees it.
  Vec3 Muzzle{0};
};

}  // namespace

std::optional<float> SampleAge(double timestamp, double now) {
  const double age = std::remainder(now - timestamp, kClockWrapSeconds);
  if (!(std::abs(age) <= kMaxStampOffset)) {
    return std::nullopt;
  }
  // The clock may be corrected backwards by a little, which makes a fresh sample look early.
  return static_cast<float>(std::abs(age));
}

double StampDifference(double later, double earlier) {
  return std::remainder(later - earlier, kClockWrapSeconds);
}

float RoundTrip() {
  return static_cast<float>(services::NetworkClient::Ping()) / 1000;
}

float ShotTime(float distance, float speed) {
  return speed > 0 ? distance / speed : 0;
}

// The muzzle goes along with the camera, which sits a metre or more behind it.
float ShotTime(const Vec3& position) {
  const Camera* camera = Camera::FindMain();
  const LocalShot& shot = LocalShot::Current();
  const float distance =
      camera ? Distance(camera->Object().Position() + camera->Object().Rotation() * shot.Muzzle,
                        position)
             : 0;
  return ShotTime(distance, shot.Speed);
}

void SetShotOrigin(const Vec3& origin) {
  if (const Camera* camera = Camera::FindMain(); camera && IsFinite(origin)) {
    LocalShot::Current().Muzzle =
        glm::inverse(camera->Object().Rotation()) * (origin - camera->Object().Position());
  }
}

void SetShotSpeed(float speed) {
  if (speed > 0) {
    LocalShot::Current().Speed = speed;
  }
}

Vec3 Lead(const Vec3& velocity, float seconds) {
  return ClampLength(velocity, kMaxLeadSpeed) * std::clamp(seconds, 0.f, kMaxLeadSeconds);
}

Vec3 LeadVelocity(const Vec3& velocity, float seconds) {
  const bool grows = seconds >= 0 && seconds < kMaxLeadSeconds;
  return grows ? ClampLength(velocity, kMaxLeadSpeed) : Vec3(0);
}

float CatchUpSpeed(const Vec3& velocity) {
  return kMaxCopySpeed - Length(ClampLength(velocity, kMaxLeadSpeed));
}

}  // namespace ringfall::game
