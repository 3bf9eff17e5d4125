/*
 * Sets up the pools of backpacks and barrels. Each builder receives an empty root, hangs the
 * visible model on a child called Body, and gives the root a view with handles to the parts. A
 * barrel also carries its explosion from the start, switched off, next to the body.
 */
#include "content/templates/loot_templates.h"

#include "core/pool/pools_manager.h"
#include "game/characters/hitting/hit_collider.h"
#include "game/loot/backpacks/drop_item_factory.h"
#include "game/loot/backpacks/drop_item_view.h"
#include "game/loot/barrels/barrel_view.h"
#include "game/loot/barrels/barrels_factory.h"
#include "kestrel/animation/animator.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/render/particle_system.h"

namespace ringfall::content {
namespace {

using namespace game;

// Metres.
constexpr float kBackpackDrawDistance = 70;
constexpr float kBarrelDrawDistance = 90;
constexpr float kBackpackReach = 1.6f;
constexpr float kBarrelRadius = 0.42f;
constexpr float kBarrelHeight = 1.2f;
// The pools grow to what a match needs.
constexpr int kPoolSize = 4;

// The distance is set on the renderers that exist at this moment, so the model has to be added
// first.
ModelInstance& AddProp(SceneObject& object, const std::string& name, float drawDistance) {
  ModelInstance& model = AddModel(object, "Models/Props/" + name);
  for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    renderer->DrawDistance = drawDistance;
  }
  return model;
}

// The name is both the pool's template and the model's file under Models/Props, so the two must
// agree.
void BuildBackpack(SceneObject& root, const std::string& name) {
  SceneObject& body = root.AddChild("Body");
  body.Add<Animator>(AddProp(body, name, kBackpackDrawDistance), SingleClipGraph("Idle", true));
  body.SetTag(kDropItemTag);
  // The trigger shares the body's object and tag. Its centre is 0.6 m up, so at ground level the
  // reach is the root of 1.6² - 0.6², about 1.48 m, not the full 1.6.
  body.Add<SphereCollider>(kBackpackReach, kUp * 0.6f).SetTrigger();
  root.Add<DropItemView>().Body = body;
}

// The particle systems play on enable, so switching the effect on is what sets off its bursts.
SceneObject& AddExplosion(SceneObject& parent) {
  SceneObject& effect = parent.AddChild("ExplosionEffect");
  SceneObject& fireball = effect.AddChild("Fireball");
  fireball.Add<Animator>(AddModel(fireball, "Models/Effects/Explosion"),
                         SingleClipGraph("Play", false));

  SceneObject& flames = effect.AddChild("Flames");
  // Puts the emitter at the barrel's top and turns its forward axis upward. kForward serves as the
  // second axis, because kUp is already the first.
  flames.SetLocalPose(kUp * kBarrelHeight, LookRotation(kUp, kForward));
  flames.Add<ParticleSystem>(ParticleSettings{.Burst = 14,
                                              .PlayOnEnable = true,
                                              .Lifetime = {0.4f, 0.8f},
                                              .Speed = {6, 11},
                                              .Spread = 70,
                                              .Gravity = -3,
                                              .Drag = 0.97f,
                                              .StartSize = 1.6f,
                                              .EndSize = 3,
                                              .StartColor = Rgb(0xFFD870, 0.9f),
                                              .EndColor = Rgb(0xFF5010, 0),
                                              .Softness = 0.9f,
                                              .Additive = true});

  SceneObject& sparks = effect.AddChild("Sparks");
  sparks.SetLocalPose(kUp * kBarrelHeight, LookRotation(kUp, kForward));
  // Gravity is positive here and negative for the flames: sparks fall back, while flames keep
  // rising.
  sparks.Add<ParticleSystem>(ParticleSettings{.Burst = 40,
                                              .PlayOnEnable = true,
                                              .Lifetime = {0.6f, 1.4f},
                                              .Speed = {6, 14},
                                              .Spread = 75,
                                              .Gravity = 12,
                                              .StartSize = 0.22f,
                                              .EndSize = 0.08f,
                                              .StartColor = Rgb(0xFFD060),
                                              .EndColor = Rgb(0xFF5010, 0),
                                              .Additive = true});
  // Comes last, once the children are in place, so that a new barrel waits with its effect off.
  effect.SetActive(false);
  return effect;
}

// Body and effect are siblings, so one can be hidden while the other shows. The collider is on the
// root and does not vanish with the body, which is why the view gets a handle to it as well.
void BuildBarrel(SceneObject& root) {
  auto& view = root.Add<BarrelView>();
  view.BarrelObject = root.AddChild("Body");
  AddProp(*view.BarrelObject, "Barrel", kBarrelDrawDistance);
  view.BarrelCollider =
      root.Add<CylinderCollider>(kBarrelRadius, kBarrelHeight, kUp * (kBarrelHeight / 2));
  view.ExplosionEffect = AddExplosion(root);
}

void AddPool(const std::string& name, Template::Builder build) {
  const auto recipe = std::make_shared<Template>(name, std::move(build));
  core::PoolsManager::AddPool(recipe, kPoolSize).debugMessages = false;
}

}  // namespace

void AddLootPools() {
  for (const char* name : {DropItemFactory::kStartTemplate, DropItemFactory::kPlayerTemplate}) {
    // The name is captured by value, since the builder outlives the loop variable.
    AddPool(name, [name](SceneObject& root) { BuildBackpack(root, name); });
  }
  AddPool(BarrelsFactory::kTemplate, BuildBarrel);
}

}  // namespace ringfall::content
