#pragma once

#include "kestrel/scene/service.h"
#include "kestrel/support/enum.h"
#include "kestrel/support/math.h"

namespace kestrel {

KESTREL_ENUM(EFogMode, Linear, Exponential, ExponentialSquared);

// Sun, sky and fog. The defaults are a clear afternoon.
struct Atmosphere {
  // The way its light travels.
  Vec3 SunDirection = Euler(48, 35, 0) * kForward;
  // Also tints the ambient light and the clouds; a dark colour makes dusk.
  Color SunColor = Rgb(0xFFF1D6);
  Color AmbientAbove = Rgb(0xAEBAD8);
  Color AmbientBelow = Rgb(0xBDB6B8);

  // Overhead. Towards the horizon the sky turns to the fog's colour, whether the fog is on or not.
  Color SkyColor = Rgb(0x3F8FE6);
  Color FogColor = Rgb(0xCBE6F5);

  bool Fog = true;
  EFogMode FogMode = EFogMode::Linear;
  // Metres. The exponential modes start at the eye and are all but complete at the end.
  float FogStart = 60;
  float FogEnd = 420;
};

// The current scene's atmosphere: `Environment::Current().FogColor = ...`. Every scene starts with
// the defaults.
class Environment final : public Service<Environment>, public Atmosphere {
 public:
  void Set(const Atmosphere& atmosphere) { Atmosphere::operator=(atmosphere); }
  void OnSceneUnloaded() override { Set({}); }
};

}  // namespace kestrel
