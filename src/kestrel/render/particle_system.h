#pragma once

#include <vector>

#include "kestrel/scene/component.h"
#include "kestrel/support/random.h"

namespace kestrel {

// Pairs are the least and the most of a random value. Units are metres and seconds.
struct ParticleSettings {
  int Burst = 12;      // At once, on Play.
  float Rate = 0;      // Each second after that.
  float Duration = 1;  // Of the emission at that rate.
  bool Loop = false;   // Emit until stopped.
  bool PlayOnEnable = false;

  Vec2 Lifetime{0.4f, 0.8f};
  Vec2 Speed{1, 3};
  float Spread = 30;  // Degrees from the object's +z; 180 is every way.
  float Radius = 0;   // Of the ball in which they appear.
  float Gravity = 0;  // Downwards; negative makes smoke rise.
  float Drag = 0;     // The share of its speed that a particle loses in a second, compounded.

  float StartSize = 0.2f;  // Across.
  float EndSize = 0.2f;
  Color StartColor{1};
  Color EndColor{1, 1, 1, 0};
  float Softness = 0.5f;  // From a crisp disc at 0 to a haze at 1.
  bool Additive = false;
};

// Round spots that face the camera. Once emitted they stay in the world, whatever the object does.
class ParticleSystem final : public Component {
 public:
  // A particle as it is now.
  struct Spot {
    Vec3 Position;
    float Size;
    Color Tint;
  };

  explicit ParticleSystem(ParticleSettings settings = {}) : Settings(settings) {}

  // Emits a burst and starts the emission anew.
  void Play();
  // Ends the emission; the particles live out their time.
  void Stop() { _isEmitting = false; }
  void Clear() { _particles.clear(); }
  // Emitting, or with particles left.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

  std::vector<Spot> Spots() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float deltaTime) override;

  ParticleSettings Settings;

 private:
  // Its flight is worked out from these only when it is drawn.
  struct Particle {
    Vec3 Origin;
    Vec3 Velocity;
    float Lifetime;
    float Age = 0;
  };

  void Emit(int count);

  std::vector<Particle> _particles;
  Random _random{0};
  bool _isEmitting = false;
  float _elapsed = 0;
  float _owed = 0;  // The fraction of a particle that is left from earlier frames.
};

}  // namespace kestrel
