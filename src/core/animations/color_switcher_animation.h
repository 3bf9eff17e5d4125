#pragma once

#include <vector>

#include "kestrel/render/mesh_renderer.h"

namespace ringfall::core {

// Blends a mesh's tint through a ring of colours for as long as its object is active.
class ColorSwitcherAnimation final : public Component {
 public:
  void Start() override { Advance(); }
  void Update(float deltaTime) override;

  std::vector<Color> Colors;
  Handle<MeshRenderer> Target;
  // Seconds from one colour to the next.
  float DeltaTime = 1;

 private:
  void Advance();

  float _counterTime = 0;
  size_t _indexFrom = 0;
  size_t _indexTo = 0;
};

}  // namespace ringfall::core
