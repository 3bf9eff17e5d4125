/*
 * Listens for the SetSkin event on the binder and puts the skin's meshes and body material on the
 * two renderers of the rig.
 */
#include "game/characters/skin/avatar_skin_view.h"

#include "kestrel/render/mesh_renderer.h"
#include "kestrel/support/log.h"
#include "shop/skins/skins_data_provider.h"

namespace ringfall::game {

void AvatarSkinView::Wake() {
  // Only reports the problem and lets the object go on; SetSkin needs both renderers.
  if (!BodyMeshRenderer || !HelmetMeshRenderer) {
    Log::Error("One of MeshRenderers attached to player object is null.");
  }
}

void AvatarSkinView::BinderInitialize(core::BinderRef<ESkinLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(ESkinLogicUnit::SetSkin, this, &AvatarSkinView::SetSkin);
}

// The helmet gets a mesh only and keeps the material that it has.
void AvatarSkinView::SetSkin(const shop::SkinData* skin) {
  BodyMeshRenderer->SetMesh(skin->BodyMesh);
  HelmetMeshRenderer->SetMesh(skin->HelmetMesh);
  BodyMeshRenderer->SetMaterial(skin->BodyMaterial);
}

}  // namespace ringfall::game
