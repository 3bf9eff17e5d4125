#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace kestrel {

class Texture;

enum class EBlend { Opaque, Transparent, Additive };

// How a surface looks: base colour times vertex colour times texture. Colours are display (sRGB)
// values. Materials are shared and so never changed: copy one to vary it.
struct Material {
  std::string Name;
  glm::vec4 BaseColor{1};
  glm::vec3 Emission{0};
  std::shared_ptr<const Texture> BaseTexture;
  EBlend Blend = EBlend::Opaque;
  bool Unlit = false;
  bool DoubleSided = false;
  bool Fogged = true;
};

}  // namespace kestrel
