/*
 * Emits particles and works out where they are. Play and Update add them through Emit, which fixes
 * start point, velocity and lifetime in world space; after that only the age changes, and Spots
 * computes place, size and colour from it. OnEnable and OnDisable keep the Running list in step.
 */
#include "kestrel/render/particle_system.h"

#include "kestrel/render/running.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/time.h"

namespace kestrel {
namespace {

Vec3 DirectionInCone(Random& random, float degrees) {
  // An even spread of the cosine covers the cone's cap of the sphere evenly; an even spread of the
  // angle would crowd the axis.
  const float along = random.Range(std::cos(degrees * kDegToRad), 1.f);
  const float turn = random.Range(0.f, 2 * kPi);
  const float across = std::sqrt(std::max(1 - along * along, 0.f));
  return {across * std::cos(turn), across * std::sin(turn), along};
}

}  // namespace

void ParticleSystem::Play() {
  _random = Random(_random.Next() + Time::Frame());
  _isEmitting = Settings.Rate > 0;
  _elapsed = 0;
  Emit(Settings.Burst);
}

std::vector<ParticleSystem::Spot> ParticleSystem::Spots() const {
  std::vector<Spot> spots;
  for (const auto& [origin, velocity, lifetime, age] : _particles) {
    const float drag = Settings.Drag;
    // The integral of exp(-drag * t) from 0 to age; without drag it is the age itself, and the
    // division by zero is avoided.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float life = age / lifetime;
    spots.push_back({origin + velocity * coasted - kUp * (Settings.Gravity * age * age / 2),
                     Lerp(Settings.StartSize, Settings.EndSize, life),
                     Lerp(Settings.StartColor, Settings.EndColor, life)});
  }
  return spots;
}

void ParticleSystem::OnEnable() {
  Running<ParticleSystem>::Add(this);
  if (Settings.PlayOnEnable) {
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Running<ParticleSystem>::Remove(this);
  Stop();
  Clear();
}

void ParticleSystem::Update(float deltaTime) {
  for (Particle& particle : _particles) {
    particle.Age += deltaTime;
  }
  std::erase_if(_particles, [](const Particle& each) { return each.Age >= each.Lifetime; });
  if (_isEmitting) {
    // Whole particles are emitted and the fraction is kept: 90 a second at 1/60 s owes 1.5, so one
    // appears and 0.5 waits; the next frame owes 2 and emits two.
    _owed += Settings.Rate * deltaTime;
    Emit(FloorToInt(_owed));
    _owed = glm::fract(_owed);
    _elapsed += deltaTime;
    _isEmitting = Settings.Loop || _elapsed < Settings.Duration;
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = Object().ToWorldDirection(DirectionInCone(_random, Settings.Spread));
    _particles.push_back({Object().Position() + _random.InsideUnitSphere() * Settings.Radius,
                          direction * _random.Range(Settings.Speed.x, Settings.Speed.y),
                          _random.Range(Settings.Lifetime.x, Settings.Lifetime.y)});
  }
}

}  // namespace kestrel
