#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace view {

// What to show and from where. With no eye given, the models stand in a row and fill the picture.
struct Staging {
  using Point = std::array<float, 3>;

  std::vector<std::string> Exhibits;
  std::vector<std::string> Hidden;
  int Columns = 0;
  std::optional<Point> Eye;
  std::optional<Point> Target;
  std::string EyeNode;
  std::optional<float> Yaw;
  std::optional<float> Pitch;
  std::optional<float> FieldOfView;
  float Zoom = 1;
  float FarClip = 1200;
};

// Replaces the current engine's scene.
void SetStage(const Staging& staging, bool withFloor);

}  // namespace view
