#pragma once

#include "core/lbv/view.h"
#include "game/modes/death_area/death_area.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

class DeathAreaView final : public core::View<EDeathAreaLogicUnit> {
 public:
  // The area is the wall, with a trigger for its inside: one metre across, and of its full height.
  explicit DeathAreaView(SceneObject& areaObject) : _areaObject(areaObject) {}

  void BinderInitialize(core::BinderRef<EDeathAreaLogicUnit> binder) override;

 private:
  void SetSize(float diameter);

  Handle<SceneObject> _areaObject;
};

}  // namespace ringfall::game
