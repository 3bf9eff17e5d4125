/*
 * Links the kill camera's events to three widgets. Their handles must be set before the first
 * event, as the listeners use them unchecked.
 */
#pragma once

#include "core/lbv/view.h"
#include "game/hud/kill_camera/kill_camera.h"
#include "kestrel/ui/canvas.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::game {

class KillCameraView final : public core::View<EKillCameraLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<EKillCameraLogicUnit> binder) override;

  Handle<CanvasGroup> Group;
  Handle<Image> WeaponIcon;
  Handle<Text> TextKillName;
};

}  // namespace ringfall::game
