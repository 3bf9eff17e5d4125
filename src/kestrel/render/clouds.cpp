/*
 * Builds one mesh of cloud strips around the viewer. Each cloud is a row of columns with a faint
 * vertex at the base and a whiter one on the outline, which is the upper edge of several
 * overlapping circles. All variation comes from Scatter, which depends only on its arguments, so
 * the result is repeatable.
 */
#include "kestrel/render/clouds.h"

#include <glm/gtc/constants.hpp>

namespace kestrel {
namespace {

constexpr int kClouds = 17;
constexpr int kPuffs = 5;
constexpr int kColumns = 36;
constexpr Rgba8 kBase(226, 234, 248, 70);
constexpr Rgba8 kTop(255, 255, 255, 240);

// Evenly spread values from 0 to 1; each `series` has its own.
float Scatter(int index, int series) {
  // Multiples of an irrational root never settle into a cycle: series 2 starts 0.414, 0.828. A
  // square such as 4 would give 0 each time.
  return glm::fract(static_cast<float>(index + 1) * std::sqrt(static_cast<float>(series)));
}

// The outline's height at `across` (-1 to 1), in half-widths of the cloud.
float Outline(int cloud, float across) {
  float height = 0;
  for (int puff = 0; puff < kPuffs; ++puff) {
    const float center = glm::mix(-0.78f, 0.78f, static_cast<float>(puff) / (kPuffs - 1));
    // Puffs can grow more towards the middle. The outermost stay at radius 0.22, so they end
    // exactly at -1 and 1.
    const float growth = (0.78f - std::abs(center)) * Scatter(cloud * kPuffs + puff, 7);
    const float radius = 0.22f + 0.42f * growth;
    const float offset = across - center;
    height = std::max(height, std::sqrt(std::max(radius * radius - offset * offset, 0.f)));
  }
  return height * 0.8f;
}

glm::vec3 OnSky(float azimuth, float elevation) {
  return {std::sin(azimuth) * std::cos(elevation), std::sin(elevation),
          std::cos(azimuth) * std::cos(elevation)};
}

void AddCloud(Mesh& mesh, int cloud) {
  const float azimuth = glm::two_pi<float>() * (cloud + 0.6f * Scatter(cloud, 3)) / kClouds;
  // Squaring the value gathers clouds near the horizon: 0.5 counts as 0.25.
  const float elevation = glm::mix(0.07f, 0.46f, Scatter(cloud, 2) * Scatter(cloud, 2));
  // Low clouds are far away, and so smaller.
  const float halfWidth = (0.06f + 0.25f * elevation) * glm::mix(0.8f, 1.3f, Scatter(cloud, 5));
  for (int column = 0; column <= kColumns; ++column) {
    // The cosine crowds columns at both tips, where the outline is steepest.
    const float across = -std::cos(glm::pi<float>() * column / kColumns);
    const float height = Outline(cloud, across);
    const auto at = static_cast<uint32_t>(mesh.Positions.size());
    mesh.Positions.push_back(OnSky(azimuth + across * halfWidth, elevation));
    mesh.Positions.push_back(OnSky(azimuth + across * halfWidth, elevation + height * halfWidth));
    mesh.Colors.push_back(kBase);
    mesh.Colors.push_back(glm::mix(glm::vec4(kBase), glm::vec4(kTop), std::min(height * 3, 1.f)));
    if (column > 0) {
      // Joins the previous column's two vertices to this column's, as two triangles.
      mesh.Indices.insert(mesh.Indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
    }
  }
}

}  // namespace

std::shared_ptr<const Mesh> MakeClouds() {
  auto mesh = std::make_shared<Mesh>();
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    AddCloud(*mesh, cloud);
  }
  const Material vapour{.Blend = EBlend::Transparent, .Unlit = true, .Fogged = false};
  mesh->Parts.push_back(
      {0, static_cast<uint32_t>(mesh->Indices.size()), std::make_shared<Material>(vapour)});
  return mesh;
}

}  // namespace kestrel
