#pragma once

#include "core/lbv/view.h"
#include "game/characters/skin/avatar_skin.h"

namespace kestrel {
class MeshRenderer;
}

namespace ringfall::game {

// Dresses a player's rig in another skin's meshes.
class AvatarSkinView final : public core::View<ESkinLogicUnit> {
 public:
  void BinderInitialize(core::BinderRef<ESkinLogicUnit> binder) override;
  void Wake() override;

  Handle<MeshRenderer> BodyMeshRenderer;
  Handle<MeshRenderer> HelmetMeshRenderer;

 private:
  void SetSkin(const shop::SkinData* skin);
};

}  // namespace ringfall::game
