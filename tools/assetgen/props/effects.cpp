/*
 * Makes and writes the short-lived things of a fight: bursts for hits and explosions, and the
 * shapes of flying rounds. A burst is a list of particles, each of which becomes a node, and one
 * clip moves them all. A particle's place, turn and size are worked out from the clip's time
 * alone, with no state kept between frames. Rounds have no clip; they are a single mesh that
 * points along +z.
 */
#include "assetgen/kit/motion.h"
#include "assetgen/kit/shapes.h"
#include "assetgen/props/props.h"

namespace assetgen {
namespace {

using namespace palette;

// Stands in for no size at all, which would leave a node without an inverse.
constexpr float kVanished = 0.001f;

// Unlit, so a flash keeps its colour in shade and at night.
Material Glowing() {
  return {.Name = "Glowing", .Unlit = true};
}

// One part of a burst: it shoots out, slows, and shrinks away.
struct Particle {
  Mesh Shape;
  vec3 Travel;
  // How far it has sunk by its end; smoke rises.
  float Fall = 0;
  // Its life, as shares of the clip.
  float Birth = 0;
  // Must be greater than Birth, because the age is divided by the difference.
  float Death = 1;
  Material Look;
};

Shift ShiftOf(const Particle& particle, float time) {
  // The clamp holds a particle at its start before its birth and at its end after its death, and
  // at both it has the vanished size. Born at 0.2 and dying at 1, it has an age of 0.5 at time
  // 0.6.
  const float age =
      std::clamp((time - particle.Birth) / (particle.Death - particle.Birth), 0.0f, 1.0f);
  // Fast at first and slowing to a stop: at half its age it has gone 0.875 of its way.
  const float flown = 1 - (1 - age) * (1 - age) * (1 - age);
  // The fall grows with the square of the age, as under gravity, so it hardly shows at first. A
  // negative fall lifts the particle.
  return {particle.Travel * flown - vec3(0, particle.Fall * age * age, 0), Euler({0, 40 * age, 0}),
          vec3(Ease(age, {{0, kVanished}, {0.15f, 0.9f}, {0.45f, 1}, {1, kVanished}}))};
}

Model Burst(const char* name, float seconds, const std::vector<Particle>& particles) {
  Model model{{name}};
  std::vector<std::string> nodes;
  for (const Particle& particle : particles) {
    // The number is the particle's index, which keeps the names unique; the clip relies on both
    // lists having the same order.
    nodes.push_back("Particle" + std::to_string(nodes.size()));
    model.Root.Add(nodes.back()).Draw(particle.Shape, particle.Look).Extras["castShadow"] = false;
  }
  model.Clips = {Animate("Play", seconds, model.Root, nodes, [&](float time) {
    Pose pose;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      pose[nodes[i]] = ShiftOf(particles[i], time);
    }
    return pose;
  })};
  return model;
}

// Evenly spread directions on the +z half of a sphere; the first is nearest to +z.
vec3 Spray(int index, int count) {
  constexpr float kGoldenAngle = 2.39996f;
  // Equal steps in z cover equal areas of the sphere. For a count of 4, z is 0.875, 0.625, 0.375
  // and 0.125, so no direction lies exactly on the axis or in the flat plane.
  const float z = 1 - (index + 0.5f) / count;
  const float radius = std::sqrt(1 - z * z);
  return {std::cos(index * kGoldenAngle) * radius, std::sin(index * kGoldenAngle) * radius, z};
}

Mesh Spikes(int count, float length, Color color) {
  Mesh spikes;
  for (int i = 0; i < count; ++i) {
    // Each spike narrows to a point, and its thickness follows its length.
    spikes.Add(Rod(vec3(0), Spray(i, count) * length, length * 0.09f, 0, 3, color));
  }
  return spikes;
}

Mesh Puff(float radius, Color color) {
  return Join(
      {Sphere(radius, 7, color),
       Sphere(radius * 0.62f, 5, color.Shade(1.08f)).At(vec3(0.7f, 0.3f, 0) * radius).Around(3)});
}

// The cloud and the chips fly towards +z, so that side has to face away from what was hit.
Model Impact(const char* name, Color flash, Color cloud, Color chips) {
  constexpr int kChips = 4;
  std::vector<Particle> particles = {
      {.Shape = Spikes(7, 0.3f, flash), .Death = 0.3f, .Look = Glowing()},
      {.Shape = Puff(0.085f, cloud), .Travel = {0, 0, 0.24f}, .Death = 0.85f}};
  for (int i = 0; i < kChips; ++i) {
    particles.push_back({Sphere(0.035f, 4, chips), Spray(i, kChips) * 0.55f});
  }
  return Burst(name, 0.5f, particles);
}

Model Explosion() {
  constexpr int kPuffs = 5;
  // Turns +z to +y, so that Spray's half sphere opens upwards from the ground.
  const quat up = Euler({-90, 0, 0});
  std::vector<Particle> particles = {
      {.Shape = Join({Sphere(1.5f, 8, kWhite), Spikes(12, 4, kYellow).Rotated(up)}),
       .Death = 0.22f,
       .Look = Glowing()},
      {.Shape = Lathe({{3.3f, 0}, {3.1f, 0.3f}, {2.6f, 0}}, 14, kCream),
       .Death = 0.25f,
       .Look = Glowing()}};
  for (int i = 0; i < kPuffs; ++i) {
    const vec3 way = up * Spray(i, kPuffs);
    // The normal picks the colour: yellow on top, orange at the sides and red below.
    const Mesh fire = Puff(1.05f, kOrange).Painted([](const Vertex& v) {
      return v.Normal.y > 0 ? Mix(kOrange, kYellow, v.Normal.y) : Mix(kOrange, kRed, -v.Normal.y);
    });
    // Fire rises by 0.6 and is gone between 0.42 and 0.54 of the clip; the small offsets keep the
    // puffs from moving in step.
    particles.push_back({fire, way * 1.7f, -0.6f, 0.01f * i, 0.42f + 0.03f * i, Glowing()});
    // Smoke goes the same way as its fire but further, and rises four times as high. It is born at
    // 0.2, while the fire still hides it, and outlasts it.
    particles.push_back(
        {Puff(0.9f, kGunmetal.Shade(1 + 0.1f * i)), way * 2.0f, -2.4f, 0.2f, 1 - 0.04f * i});
  }
  return Burst("Explosion", 1.4f, particles);
}

// Takes a shape that stands along y with its tip up, and lays it so that the tip leads along +z.
Model Bullet(const Mesh& upright, const Material& look) {
  Model model{{"Bullet"}};
  model.Root.Add("Shape").Draw(upright.Turned({90, 0, 0}), look).Extras["castShadow"] = false;
  return model;
}

}  // namespace

void WriteEffects(const Output& output) {
  for (const Model& model : {Impact("BloodFX", kRed.Shade(1.15f), kRed, kRed.Shade(0.8f)),
                             Impact("GroundFX", kYellow, kCream, kBark), Explosion()}) {
    output.Write("Models/Effects/" + model.Root.Name, model);
  }
  // The length trails behind the bullet, and must not reach the shooter's eye at the muzzle.
  const std::pair<std::string, vec2> tracers[] = {
      {"9mm", {0.014f, 0.5f}},  {"0.45mm", {0.016f, 0.5f}}, {"0.44mm", {0.02f, 0.6f}},
      {"12mm", {0.011f, 0.3f}}, {"5.56mm", {0.016f, 0.8f}}, {"7.62mm", {0.019f, 0.8f}},
      {"0.50BMG", {0.028f, 1}}};
  // The size is (radius, length). Two cones meet at their widest, 0.1 behind the origin: a gold
  // tail that runs back to the full length and a white tip that reaches 0.05 ahead.
  for (const auto& [calibre, size] : tracers) {
    const Mesh streak = Join({Lathe({{0, -size.y}, {size.x, -0.1f}}, 4, kGold),
                              Lathe({{size.x, -0.1f}, {0, 0.05f}}, 4, kWhite)});
    output.Write("Models/Bullets/" + calibre, Bullet(streak, Glowing()));
  }
  const Mesh shell = Join({Lathe({{0, -0.08f}, {0.045f, -0.08f}, {0.045f, 0}}, 8, kGold),
                           Lathe({{0.045f, 0}, {0.036f, 0.05f}, {0, 0.08f}}, 8, kOrange)});
  // Unlike the tracers this is a solid body, so it takes the default material and is shaded by the
  // light.
  output.Write("Models/Bullets/40mm", Bullet(shell, {}));
}

}  // namespace assetgen
