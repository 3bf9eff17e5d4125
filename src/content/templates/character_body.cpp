/*
 * Turns a bare scene object into a character. The figure step adds the model, its animator and the
 * attachment points; the body step runs it first, then adds the capsule, the physics body and the
 * hit zones. Parts are found by node name, so a skin's model must contain the nodes named here.
 */
#include "content/templates/character_body.h"

#include "content/templates/character_animator.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/hit_collider.h"
#include "game/inventory/bullets/bullet.h"
#include "kestrel/animation/animator.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/model_instance.h"

namespace ringfall::content {
namespace {

// Metres.
constexpr float kRadius = 0.35f;
constexpr float kHeight = 1.85f;
constexpr float kShadowRadius = 0.6f;

struct HitZone {
  const char* Node;
  float DamageFactor;
  // Zones that name no type stay Normal, so a headshot comes from HitHead alone.
  game::EHitType Type = game::EHitType::Normal;
};

constexpr HitZone kHitZones[] = {
    {"HitHead", 2, game::EHitType::Headshot},
    {"HitBody", 1},
    {"HitLeftArm", 0.85f},
    {"HitRightArm", 0.85f},
    {"HitLegs", 0.7f},
};

// The enum's names double as node names: a new key needs a node of that name in the skins' models.
// The list is filled before Point looks a key up in it.
void AddPoints(SceneObject& root, const ModelInstance& model) {
  auto& points = root.Add<game::AvatarTransformPoints>();
  for (const auto key : EnumValues<game::ETransformPointKeys>()) {
    points.TransformInfos.push_back({EnumName(key), model.Node(EnumName(key))});
  }
  points.Point(game::ETransformPointKeys::FirstPersonWeaponPivot).Add<ForegroundGroup>();
}

CapsuleCollider& AddCapsule(SceneObject& object, float radius, float height, const Vec3& center) {
  object.SetTag(game::kPlayerTag);
  object.SetLayer(LayerNamed(game::kPlayerLayer));
  return object.Add<CapsuleCollider>(radius, height, center);
}

// The size comes from the properties of the source model's node, so a skin can shape its own
// zones. The capsule is centred on the node.
game::HitColliderInfo AddHitZone(const ModelInstance& model, const HitZone& zone) {
  SceneObject& node = model.Node(zone.Node);
  const Extras& size = model.Source()->FindNode(zone.Node)->Properties;
  return {AddCapsule(node, size.Number("radius"), size.Number("height"), {}), zone.Type,
          zone.DamageFactor};
}

}  // namespace

void AddCharacterFigure(SceneObject& root, std::string_view skinName) {
  ModelInstance& model = AddModel(root, fmt::format("Models/Skins/{}", skinName));
  model.Node("Body").Require<MeshRenderer>().BlobShadowRadius = kShadowRadius;
  root.Add<Animator>(model, CharacterAnimatorGraph());
  AddPoints(root, model);
}

void AddCharacterBody(SceneObject& root, std::string_view skinName) {
  AddCharacterFigure(root, skinName);
  // Raised by half its height, 0.925 m, so that it stands on the origin.
  AddCapsule(root, kRadius, kHeight, kUp * (kHeight / 2));
  root.Add<PhysicsBody>();
  std::vector<game::HitColliderInfo> zones;
  for (const HitZone& zone : kHitZones) {
    zones.push_back(AddHitZone(root.Require<ModelInstance>(), zone));
  }
  root.Add<game::HitCollider>(std::move(zones));
}

}  // namespace ringfall::content
