/*
 * Puts the player's chosen view filter on the current scene, changing its fog, sun and sky.
 */
#include "shop/view_filters/view_filter_setter.h"

#include "core/profile/shared_data.h"
#include "kestrel/support/log.h"

namespace ringfall::shop {
namespace {

void Apply(const ViewFilterData& filter, Atmosphere& scene) {
  // Switched on for each filter, whatever fog the scene had before.
  scene.Fog = true;
  scene.FogMode = filter.FogMode;
  scene.FogStart = static_cast<float>(filter.FogStartDistance);
  scene.FogEnd = static_cast<float>(filter.FogEndDistance);
  scene.FogColor = ParseColor(filter.FogColor).value_or(scene.FogColor);
  scene.SunColor = ParseColor(filter.LightColor).value_or(scene.SunColor);
  scene.SkyColor = ParseColor(filter.SkyboxColor).value_or(scene.SkyColor);
}

}  // namespace

void ViewFilterSettingsSetter::Initialize() {
  const ViewFilterData* filter = _filters->FindFilterData(_sharedData->ViewFilterPreset);
  // An unknown preset falls back to 0; if the table lacks that too, the scene keeps its look.
  if (filter == nullptr) {
    Log::Warning("Warning. There is no view filter {}.", _sharedData->ViewFilterPreset);
    filter = _filters->FindFilterData(0);
  }
  if (filter != nullptr) {
    Apply(*filter, Environment::Current());
  }
}

}  // namespace ringfall::shop
