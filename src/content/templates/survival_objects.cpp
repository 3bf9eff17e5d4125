/*
 * Provides the airplane and the shrinking zone. The airplane is registered as a template and built
 * on demand, while the zone is created in the scene at once and its view returned to the caller.
 */
#include "content/templates/survival_objects.h"

#include "content/kit/panels.h"
#include "game/characters/hitting/hit_collider.h"
#include "game/modes/airplane/airplane_factory.h"
#include "game/modes/airplane/airplane_view.h"
#include "game/modes/death_area/death_area_haze.h"
#include "game/modes/death_area/death_area_view.h"
#include "kestrel/animation/animator.h"
#include "kestrel/physics/body.h"
#include "kestrel/physics/collider.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/scene/template.h"

namespace ringfall::content {
namespace {

// Metres: from below the sea to above the airplane.
constexpr float kZoneHeight = 300;
// That of the wall.
const Color kStorm = Rgb(0x9440FF, 0.6f);

void BuildAirplane(SceneObject& root) {
  ModelInstance& model = AddModel(root, "Models/Props/Airplane");
  root.Add<Animator>(model, SingleClipGraph("Fly", true));
  root.Add<PhysicsBody>().SetKinematic(true);
  // At the door, so that the jumps themselves begin and end with the drop area.
  SceneObject& door = model.Node("JumpPosition");
  // LocalPosition is relative to the door's parent, so the sphere lands on the door only if that
  // parent coincides with the root.
  root.Add<SphereCollider>(0.5f, door.LocalPosition()).SetTrigger();
  root.Add<game::AirplaneControllerView>(model.Node("CameraPosition"), door);
}

}  // namespace

void RegisterAirplane() {
  Template::Register(game::AirplaneFactory::kTemplatePath, BuildAirplane);
}

game::DeathAreaView& AddDeathArea(const Vec3& centre, Widget hazePlace) {
  SceneObject& root = SceneObject::Create("Zone");
  SceneObject& area = root.AddChild("Area");
  // Only the child is switched off. The root stays active, and it carries the haze and the view,
  // which must work while the wall is hidden.
  area.SetActive(false);
  area.SetPosition(centre);
  area.SetTag(game::kDeathAreaTag);
  // A radius of 0.5 makes the cylinder 1 m across, so a horizontal scale equals the diameter: 200
  // gives a radius of 100 m.
  Collider& inside = area.Add<CylinderCollider>(0.5f, kZoneHeight).SetTrigger();
  const Widget haze = AddPicture(hazePlace, "ZoneHaze", "Vignette").Colored(kStorm).Inactive();
  root.Add<game::DeathAreaHaze>(inside, haze.Object());
  AddModel(area, "Models/Props/DeathArea");
  return root.Add<game::DeathAreaView>(area);
}

}  // namespace ringfall::content
