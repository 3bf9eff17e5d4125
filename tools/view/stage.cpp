/*
 * Builds a fresh scene from a description: models are loaded, posed and hung on one another, and
 * then a camera is set up. With an eye given, the camera goes there and the models stay at the
 * origin. Otherwise the models are lined up across the view and the camera backs away until all of
 * them fit. That second path runs in a fixed order, since the row depends on the camera's
 * rotation, and the distance on the rotation, the field of view and the row.
 */
#include "view/stage.h"

#include "kestrel/animation/animator.h"
#include "kestrel/io/resources.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/environment.h"
#include "kestrel/render/mesh_renderer.h"
#include "kestrel/render/model_instance.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/error.h"

namespace view {
namespace {

using namespace kestrel;

constexpr float kFloorRadius = 500;
constexpr float kLargestProp = 60;  // Anything wider is a world and brings its own ground.

// The text before and after the first separator; without one, all of it and nothing.
std::pair<std::string, std::string> Cut(const std::string& text, char separator) {
  // "a@b@c" cut at '@' gives "a" and "b@c". Without a separator the position is npos, and substr
  // then takes the whole text.
  const size_t at = text.find(separator);
  return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

Vec3 ToVec3(const Staging::Point& point) {
  return {point[0], point[1], point[2]};
}

Animator& AddPosed(SceneObject& object, const std::string& description) {
  // "hero@run:0.5" gives the path "hero", the clip "run" and the seconds "0.5". Cutting at '@'
  // first leaves a colon inside the path alone.
  const auto [path, pose] = Cut(description, '@');
  const auto [clipName, seconds] = Cut(pose, ':');
  // A file on disk wins over a resource of the same path.
  const auto model = std::filesystem::is_regular_file(path) ? Model::LoadFile(path)
                                                            : Resources::Require<Model>(path);
  auto& animator = object.Add<Animator>(AddModel(object, model), SingleClipGraph(clipName, false));
  if (const Clip* clip = model->FindClip(clipName); clip && !seconds.empty()) {
    // The start is a fraction of the clip: 0.5 seconds into a clip of 2 is 0.25. Seconds that are
    // no number make stof throw.
    animator.Play(clipName, 0, std::stof(seconds) / clip->Duration);
  }
  return animator;
}

void PinHands(Animator& holder, const SceneObject& held) {
  SceneObject* left = held.Find("LeftHandPoint");
  SceneObject* right = held.Find("RightHandPoint");
  if (left && right) {
    // The points are read whenever the handler runs, so the hands follow the held object as it
    // moves. The handler keeps bare pointers, so that object must last as long as the holder's
    // animator. With only one of the points present, nothing is pinned.
    holder.OnIk.Add(&holder, [left, right](IkGoals& goals) {
      goals.Hands = {HandGoal{left->Position()}, HandGoal{right->Position()}};
    });
  }
}

SceneObject& AddExhibit(const std::string& description) {
  SceneObject& exhibit = SceneObject::Create("Exhibit");
  // "body@idle+Hand=cup" gives the exhibit "body@idle" and one piece, "Hand=cup"; the loop takes
  // further pieces off the front until none are left.
  auto [model, rest] = Cut(description, '+');
  Animator& animator = AddPosed(exhibit, model);
  while (!rest.empty()) {
    std::tie(model, rest) = Cut(rest, '+');
    const auto [node, attached] = Cut(model, '=');
    // The node is looked up on the exhibit's first model, so pieces hang on that model and not on
    // each other.
    SceneObject& held = animator.Bone(node).AddChild("Held");
    AddPosed(held, attached);
    if (node.ends_with("Pivot")) {
      PinHands(animator, held);
      held.Add<ForegroundGroup>();
    }
  }
  return exhibit;
}

void Hide(const SceneObject& object, const std::vector<std::string>& names) {
  for (SceneObject* child : object.Children()) {
    // Sets the flag both ways, so a node that is not listed is switched on. The exhibit's root is
    // not tested itself, only what is below it.
    child->SetActive(std::ranges::find(names, child->Name()) == names.end());
    Hide(*child, names);
  }
}

Aabb BoundsOf(const SceneObject& exhibit) {
  // Starts out empty and not as a zero box, which would stretch the bounds to the origin. An
  // exhibit with no renderer gets the default box.
  std::optional<Aabb> bounds;
  for (const MeshRenderer* renderer : exhibit.GetAllInChildren<MeshRenderer>()) {
    const Aabb box = renderer->SharedMesh()->Bounds.Transformed(renderer->Object().Matrix());
    bounds = bounds ? bounds->Joined(box) : box;
  }
  return bounds.value_or(Aabb{});
}

// Returns the bounds of the whole row.
Aabb LineUp(const std::vector<SceneObject*>& exhibits, const Vec3& along) {
  Aabb row = BoundsOf(*exhibits.front());
  float step = 0;
  for (const SceneObject* exhibit : exhibits) {
    const Vec3 half = BoundsOf(*exhibit).Extents();
    // One step serves the whole row, set by the exhibit that needs most. A half width of 1 asks
    // for 2.3, the full width of 2 and a gap; a half height of 1 asks for at least 1.2, so tall,
    // thin models do not crowd.
    step = std::max({step, glm::dot(half, glm::abs(along)) * 2.3f, half.y * 1.2f});
  }
  for (size_t i = 0; i < exhibits.size(); ++i) {
    exhibits[i]->SetPosition(along * (step * static_cast<float>(i)));
    row = row.Joined(BoundsOf(*exhibits[i]));
  }
  return row;
}

void AddFloor(float height) {
  auto mesh = std::make_shared<Mesh>();
  mesh->Positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  mesh->Indices = {0, 1, 2, 0, 2, 3};
  mesh->Parts = {{0, 6, std::make_shared<Material>(Material{.BaseColor = Rgb(0xA9B3A0)})}};
  mesh->FitBounds();
  SceneObject& floor = SceneObject::Create("Floor");
  floor.SetPosition(kUp * height);
  // The square has a side of 2, so this makes it 1000 across.
  floor.SetLocalScale(Vec3(kFloorRadius));
  floor.Add<MeshRenderer>(mesh).CastsShadow = false;
}

// How far back from their centre the camera must stand to see every exhibit.
float FittingDistance(const Camera& camera, const std::vector<SceneObject*>& exhibits,
                      const Vec3& center) {
  const Vec2 screen = Renderer::Current().ScreenSize();
  // How far the view spreads to each side per unit of depth. For 1280 by 720 and 30 degrees, y is
  // tan 15 = 0.268, and x is that times the aspect, 0.476.
  const Vec2 slope = screen / screen.y * std::tan(camera.FieldOfView() * kDegToRad / 2);
  const Mat4 toView = glm::mat4_cast(glm::conjugate(camera.Object().Rotation()));
  float distance = 0;
  for (const SceneObject* exhibit : exhibits) {
    const Aabb world = BoundsOf(*exhibit);
    // Relative to the row's centre and turned into the camera's axes, where z is depth. The
    // camera's position plays no part, as it is not known yet.
    const Aabb box = Aabb{world.Min - center, world.Max - center}.Transformed(toView);
    const Vec2 needed = Vec2(glm::max(-box.Min, box.Max)) / slope;
    // The near face is the one that must fit, and it lies -Min.z in front of the centre. A box
    // reaching 1 each way at a slope of 0.268 needs 1 / 0.268 = 3.73, plus 1, so 4.73.
    distance = std::max(distance, std::max(needed.x, needed.y) - box.Min.z);
  }
  return distance;
}

void FrameRow(Camera& camera, const std::vector<SceneObject*>& exhibits, const Staging& staging,
              bool withFloor) {
  SceneObject& eye = camera.Object();
  // Comes first, because the row is laid along the camera's right and the fit is measured in its
  // axes.
  eye.SetEulerAngles({staging.Pitch.value_or(12), staging.Yaw.value_or(205), 0});
  camera.SetFieldOfView(staging.FieldOfView.value_or(30));
  const Aabb row = LineUp(exhibits, eye.Right());
  const float distance = FittingDistance(camera, exhibits, row.Center()) / staging.Zoom;
  eye.SetPosition(row.Center() - eye.Forward() * distance);
  // The near plane moves with the distance, so small props close up are not cut off; the far plane
  // is at least three times the distance away.
  camera.SetNearClip(distance / 20);
  camera.SetFarClip(std::max(staging.FarClip, distance * 3));
  Environment::Current().Fog = distance < kLargestProp;
  // Over the camera's left shoulder, so that the side in view is lit.
  Environment::Current().SunDirection = Euler(45, eye.EulerAngles().y + 50, 0) * kForward;
  // The first exhibit alone decides whether the row gets a floor.
  if (withFloor && BoundsOf(*exhibits.front()).Extents().x < kLargestProp) {
    AddFloor(row.Min.y);
  }
}

void PlaceEye(Camera& camera, const Staging& staging) {
  SceneObject& eye = camera.Object();
  if (staging.Eye) {
    eye.SetPosition(ToVec3(*staging.Eye));
  } else if (const SceneObject* node = Scenes::Current().FindObject(staging.EyeNode)) {
    eye.SetPose(node->Position(), node->Rotation());
  } else {
    throw Error("No model has a node {}.", staging.EyeNode);
  }
  // Added to the pose the eye has by now, so with a node these angles are relative to it.
  eye.Rotate({staging.Pitch.value_or(0), staging.Yaw.value_or(0), 0});
  if (staging.Target) {
    // Comes after the turn, so a target decides where the camera looks, whatever the yaw and
    // pitch.
    eye.LookAt(ToVec3(*staging.Target));
  }
  camera.SetFieldOfView(staging.FieldOfView.value_or(60));
  camera.SetFarClip(staging.FarClip);
}

}  // namespace

void SetStage(const Staging& staging, bool withFloor) {
  Scenes::Current().Register("Stage", [] {});
  // Loaded before anything is created, so that the exhibits and the camera belong to the new
  // scene.
  Scenes::Current().LoadNow("Stage");
  std::vector<SceneObject*> exhibits;
  for (const std::string& description : staging.Exhibits) {
    Hide(*exhibits.emplace_back(&AddExhibit(description)), staging.Hidden);
  }
  auto& camera = SceneObject::Create("Eye").Add<Camera>();
  if (staging.Eye || !staging.EyeNode.empty()) {
    PlaceEye(camera, staging);
  } else {
    FrameRow(camera, exhibits, staging, withFloor);
  }
}

}  // namespace view
