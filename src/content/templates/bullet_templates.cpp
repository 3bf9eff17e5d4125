/*
 * Fills the pools for shots and their effects. BuildProjectile makes what bullets and shells
 * share, and BuildBullet and BuildShell add the settings of their own kind. Projectiles name their
 * effects by string, and those strings are the names of pools that AddBulletPools registers too,
 * so the names on both sides must agree. Calibres are plain table rows: a new straight one needs a
 * row here and a model of the same name.
 */
#include "content/templates/bullet_templates.h"

#include "core/pool/pools_manager.h"
#include "core/pool/timed_despawn.h"
#include "game/inventory/bullets/bullet_template.h"
#include "game/inventory/fists/fists_views.h"
#include "kestrel/animation/animator.h"
#include "kestrel/physics/body.h"
#include "kestrel/render/model_instance.h"

namespace ringfall::content {
namespace {

using game::FistsView;

constexpr char kShellBurstFx[] = "ShellBurstFX";
constexpr int kPoolSize = 6;

// The key is at once the pool's name and the name of the model under Models/Bullets.
struct Calibre {
  const char* Key;
  float Speed;  // Metres a second.
  float Range;  // Metres.
};

constexpr Calibre kStraightCalibres[] = {
    {"9mm", 130, 110},    {"0.45mm", 120, 120}, {"0.44mm", 160, 160},  {"12mm", 110, 45},
    {"5.56mm", 200, 260}, {"7.62mm", 230, 340}, {"0.50BMG", 340, 450},
};
// Apart from the table because it falls, bursts and has a pool size of its own.
constexpr Calibre kShell{"40mm", 38, 220};

void AddPool(const std::string& name, int size, Template::Builder build) {
  core::PoolsManager::AddPool(std::make_shared<Template>(name, std::move(build)), size)
      .debugMessages = false;
}

template <class Bullet>
Bullet& BuildProjectile(SceneObject& root, const Calibre& calibre) {
  root.SetTag(game::kBulletTag);
  AddModel(root.AddChild("Look"), std::string("Models/Bullets/") + calibre.Key);
  root.Add<core::DespawnByTimeComponent>();
  auto& body = root.Add<PhysicsBody>();
  body.SetProjectile();
  // Decided by the bullet's type: shells fall, straight bullets do not.
  body.SetGravity(std::is_same_v<Bullet, game::RigidbodyBullet>);
  body.SetCollidesWith(game::SolidToShots());
  auto& bullet = root.Add<Bullet>();
  // The range is kept by time: a 9mm bullet lives 110 / 130, about 0.85 seconds, and a shell 220 /
  // 38, about 5.8. Speed must not be zero.
  bullet.DespawnTime = calibre.Range / calibre.Speed;
  bullet.BloodFx = FistsView::BloodFxName;
  bullet.GroundFx = FistsView::GroundFxName;
  return bullet;
}

void BuildBullet(SceneObject& root, const Calibre& calibre) {
  auto& bullet = BuildProjectile<game::StandartBullet>(root, calibre);
  bullet.MoveSpeed = calibre.Speed;
  // The model's object doubles as the tracer.
  bullet.Tracer = root.Child("Look");
}

void BuildShell(SceneObject& root) {
  auto& shell = BuildProjectile<game::RigidbodyBullet>(root, kShell);
  shell.StartVelocityFactor = kShell.Speed;
  shell.SplashDamageRadius = 5;
  // Replaces the ground effect that BuildProjectile has set, so it must come after that call.
  shell.GroundFx = kShellBurstFx;
  shell.FxDistance = kShell.Range;
}

// The model plays its one clip each time that the effect is taken from its pool.
SceneObject& BuildEffect(SceneObject& root, const std::string& modelName, float seconds) {
  root.Add<core::DespawnByTimeAuto>().TimeForDespawn = seconds;
  // The model is on a child, so it can be turned against the root. The child is returned for that
  // purpose.
  SceneObject& burst = root.AddChild("Burst");
  burst.Add<Animator>(AddModel(burst, "Models/Effects/" + modelName),
                      SingleClipGraph("Play", false));
  return burst;
}

}  // namespace

void AddBulletPools() {
  for (const Calibre& calibre : kStraightCalibres) {
    // The reference is to an element of a constexpr array that lasts as long as the program, so
    // the builder can use it long after this loop.
    AddPool(calibre.Key, kPoolSize, [&calibre](SceneObject& root) { BuildBullet(root, calibre); });
  }
  AddPool(kShell.Key, 2, BuildShell);
  for (const char* name : {FistsView::BloodFxName, FistsView::GroundFxName}) {
    AddPool(name, kPoolSize, [name](SceneObject& root) { BuildEffect(root, name, 0.5f); });
  }
  // Effects look away from the surface, and the explosion rises along its own y.
  AddPool(kShellBurstFx, 1, [](SceneObject& root) {
    // A quarter turn about x lays the explosion's y along the root's z. It lasts 1.4 seconds
    // instead of the 0.5 of the small effects.
    BuildEffect(root, "Explosion", 1.4f).SetLocalEulerAngles({90, 0, 0});
  });
}

}  // namespace ringfall::content
