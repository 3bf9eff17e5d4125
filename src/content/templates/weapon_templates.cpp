/*
 * Loads the weapon table and makes a pool of models for each entry. A builder adds the model, an
 * animator whose reload speed fits that weapon, and the points for muzzle and hands; types other
 * than Default also get grips, a muzzle flash and a target for the sight line. AddWeaponPools puts
 * the bullets on top, while scenes without shooting can do with the models alone.
 */
#include "content/templates/weapon_templates.h"

#include "content/templates/bullet_templates.h"
#include "core/pool/pools_manager.h"
#include "game/inventory/animator/shot_flash.h"
#include "game/inventory/animator/weapon_animator_view.h"
#include "game/inventory/animator/weapon_points.h"
#include "game/inventory/bullets/bullet.h"
#include "game/inventory/items/item_table.h"
#include "game/inventory/weapons/weapon_data.h"
#include "game/loot/hub_weapons/weapon_seeker.h"
#include "kestrel/animation/animator.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/render/particle_system.h"

namespace ringfall::content {
namespace {

using View = game::WeaponAnimatorView;

// Has to match the length of the Reload clip in the models, or reloads will look too short or too
// long.
constexpr float kReloadClipSeconds = 2;
// Much larger than any weapon, so that a thumb can aim at one on its stand.
constexpr Vec3 kStandTargetSize{0.8f, 1.1f, 1.3f};
// With the size above, the box spans -0.25 to 0.85 m in height and -0.45 to 0.85 m along Z.
constexpr Vec3 kStandTargetCenter{0, 0.3f, 0.2f};

std::vector<AnimatorState> States(const game::WeaponData& weapon) {
  // A ReloadTime of 4 gives 2 / 4 = 0.5, so the clip lasts the full 4 seconds. Zero or less keeps
  // normal speed and avoids the division.
  const float reloadSpeed = weapon.ReloadTime > 0 ? kReloadClipSeconds / weapon.ReloadTime : 1;
  return {
      {.Name = View::kDrawState, .Clip = "Draw"},
      {.Name = "Idle", .Clip = "Idle", .Loop = true},
      {.Name = "Aim", .Clip = "Aim", .Loop = true},
      {.Name = "Fire", .Clip = "Fire"},
      {.Name = "AimFire", .Clip = "AimFire"},
      {.Name = "Reload", .Clip = "Reload", .Speed = reloadSpeed},
      {.Name = "Jump", .Clip = "Jump"},
  };
}

// Order matters: AimFire stands before Fire, whose single condition also holds while aiming, and
// the aimed way out of Reload stands before the plain one. If aiming ends during AimFire, the
// state still goes to Aim, and atHip then leads on to Idle. No transition leads to Draw, so it has
// to be the starting state or be played by name.
std::vector<AnimatorTransition> Transitions() {
  constexpr float kSnap = 0.02f;
  const auto aims = AnimatorCondition::IsTrue(View::kAimingFlag);
  const auto atHip = AnimatorCondition::IsFalse(View::kAimingFlag);
  const auto shoot = AnimatorCondition::Triggered(View::kShootTrigger);
  const auto jump = AnimatorCondition::Triggered(View::kJumpTrigger);
  return {
      {.To = "Reload", .If = {AnimatorCondition::Triggered(View::kReloadTrigger)}},
      {.To = "AimFire", .If = {shoot, aims}, .Fade = kSnap},
      {.To = "Fire", .If = {shoot}, .Fade = kSnap},
      {.From = "Idle", .To = "Jump", .If = {jump}, .Fade = 0.08f},
      // The sights stay up through a jump; this only uses the trigger up.
      {.From = "Aim", .To = "Aim", .If = {jump}},
      {.From = "Idle", .To = "Aim", .If = {aims}},
      {.From = "Jump", .To = "Aim", .If = {aims}},
      {.From = "Aim", .To = "Idle", .If = {atHip}},
      {.From = "Reload", .To = "Aim", .If = {aims}, .ExitTime = 0.95f},
      {.From = "AimFire", .To = "Aim", .Fade = kSnap},
      {.From = "Fire", .To = "Idle", .Fade = kSnap},
      {.From = View::kDrawState, .To = "Idle"},
      {.From = "Reload", .To = "Idle"},
      {.From = "Jump", .To = "Idle"},
  };
}

void AddFirearmParts(SceneObject& root, const ModelInstance& model) {
  auto& grips = root.Add<game::WeaponHandPoints>();
  grips.LeftHandPoint = model.Node("LeftHandPoint");
  grips.RightHandPoint = model.Node("RightHandPoint");

  // PlayOnEnable is not set, unlike in the barrel's explosion, so showing the weapon does not ask
  // for a puff of smoke.
  const ParticleSettings smoke{.Burst = 2,
                               .Lifetime = {0.25f, 0.45f},
                               .Speed = {0.8f, 2},
                               .Spread = 14,
                               .Gravity = -0.8f,
                               .StartSize = 0.05f,
                               .EndSize = 0.22f,
                               .StartColor = {0.9f, 0.9f, 0.9f, 0.22f},
                               .Softness = 0.9f};
  auto& flash = root.Add<game::ShotFlashHolder>();
  flash.Flash = model.Node("Flash");
  flash.Particles = {model.Node("Muzzle").Add<ParticleSystem>(smoke)};
  // Must follow the assignments above, as it switches the parts they set.
  flash.ShotFlashSetState(false);
}

// What the sight line meets while the model lies on a stand. Shots and the camera pass through it.
void AddStandTarget(SceneObject& root) {
  SceneObject& target = root.AddChild("StandTarget");
  target.SetTag(game::kWeaponTag);
  target.SetLayer(LayerNamed(game::kInvisibleObstacleLayer));
  // Starts disabled, so a weapon in someone's hands offers no target; a stand has to enable it.
  target.Add<BoxCollider>(kStandTargetSize, kStandTargetCenter).SetEnabled(false);
}

void BuildWeapon(SceneObject& root, const game::WeaponData& weapon) {
  // WeaponName is the model's file name here and the pool's template name below, so renaming a
  // weapon affects both.
  ModelInstance& model = AddModel(root, "Models/Weapons/" + weapon.WeaponName);
  const AnimatorGraph graph{{.States = States(weapon), .Transitions = Transitions()}};
  // An assignment evaluates its right side first, so the animator is on the object before the view
  // is added.
  root.Add<View>().WeaponAnimator = root.Add<Animator>(model, graph);
  auto& points = root.Add<game::WeaponPoints>();
  points.SpawnBulletParent = model.Node("Muzzle");
  points.HandsVessel = model.Node("Hands");
  points.GetHands().SetActive(false);
  // Default weapons may lack the hand points and the Flash node, but Muzzle and Hands are needed
  // in any weapon's model.
  if (weapon.WeaponType != game::EWeaponType::Default) {
    AddFirearmParts(root, model);
    AddStandTarget(root);
  }
}

}  // namespace

void AddWeaponModelPools() {
  game::ItemTable<game::WeaponData> table(std::make_shared<core::KestrelResourceProvider>(),
                                          "weaponKey");
  table.Load("Jsons/Weapons");
  for (const game::WeaponDataPtr& weapon : table.All()) {
    // The table is local to this function, so the builder keeps its own copy of the weapon
    // pointer.
    const auto build = [weapon](SceneObject& root) { BuildWeapon(root, *weapon); };
    core::PoolsManager::AddPool(std::make_shared<Template>(weapon->WeaponName, build), 1)
        .debugMessages = false;
  }
}

void AddWeaponPools() {
  AddWeaponModelPools();
  AddBulletPools();
}

}  // namespace ringfall::content
