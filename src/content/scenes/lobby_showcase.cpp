/*
 * Sets up the figure's stage in the lobby: a camera, two touch areas, pools of figures and weapon
 * models, and a turned parent over the podium. AddShowcase wires them once; after that
 * ShowcaseSlide moves the touch stage in its updates and turns the camera to match. The world must
 * be in the scene first, because its "Showcase" and "Camera" points are looked up here.
 */
#include "content/scenes/lobby_showcase.h"

#include "content/kit/widget.h"
#include "content/templates/character_body.h"
#include "content/templates/weapon_templates.h"
#include "core/pool/pools_manager.h"
#include "kestrel/io/resources.h"
#include "kestrel/render/camera.h"
#include "kestrel/render/model.h"
#include "shop/showcase/lobby_avatar.h"

namespace ringfall::content {
namespace {

// Degrees. The figure is turned so that its weapon is seen from the side.
constexpr float kFieldOfView = 40;
constexpr float kFigureYaw = -42;

// Slides the touch areas aside for the shop, and turns the camera so that the figure follows.
class ShowcaseSlide final : public Component {
 public:
  // The share of the remaining way that is covered in a second.
  static constexpr float kSpeed = 9;

  void Update(float deltaTime) override {
    // At 60 frames a second a step covers 9 / 60 = 15% of what remains. An alpha above zero counts
    // as shown, so a fading shop keeps the stage aside until it is gone.
    _offset = Lerp(_offset, Shop->Alpha() > 0 ? BesideShop : 0, kSpeed * deltaTime);
    const Widget stage = Widget(*Stage).At(kCenter, {_offset, 0});
    const Rect screen = Widget(Object()).Transform().ScreenRect();
    const float pixels = stage.Transform().ScreenRect().Center().x - screen.Center().x;
    // The tangent of the angle to the stage's middle, for a vertical field of view. 270 pixels on
    // a screen 1080 high give 0.25 * 2 * tan(20°) = 0.18, a turn of about 10.3 degrees.
    const float slope = pixels / screen.Size().y * 2 * std::tan(kFieldOfView / 2 * kDegToRad);
    Eye->SetLocalEulerAngles({0, -std::atan(slope) * kRadToDeg, 0});
  }

  Handle<CanvasGroup> Shop;
  Handle<SceneObject> Stage;
  Handle<SceneObject> Eye;
  float BesideShop = 0;

 private:
  float _offset = 0;
};

void AddFigurePools() {
  for (const std::string& path : Resources::List<Model>("Models/Skins")) {
    const std::string skinName = path.substr(path.rfind('/') + 1);
    const auto build = [skinName](SceneObject& root) { AddCharacterFigure(root, skinName); };
    core::PoolsManager::AddPool(std::make_shared<Template>(skinName, build), 0).debugMessages =
        false;
  }
  AddWeaponModelPools();
}

SceneObject& AddModelParent(const SceneObject& podium) {
  SceneObject& parent = SceneObject::Create("ShowcaseModels");
  const Quat rotation = podium.Rotation() * Euler(0, kFigureYaw, 0);
  // Steps back by the turned model place, so that a figure at kModelPlace under this parent lands
  // on the podium itself.
  parent.SetPose(podium.Position() - rotation * shop::LobbyAvatarController::kModelPlace, rotation);
  return parent;
}

}  // namespace

ShowcaseParts AddShowcase(const World& world, Handle<CanvasGroup> shop, float besideShop) {
  const SceneObject& podium = world.Point("Showcase");
  // A child of the point, so that the slide can overwrite its local angles without losing the
  // point's own direction.
  SceneObject& eye = world.Point("Camera").AddChild("MainCamera");
  eye.Add<Camera>().SetFieldOfView(kFieldOfView);

  const Widget screen = AddScreen("ShowcaseScreen", ECanvasOrder::Backdrop);
  const Widget stage = AddArea(screen, "Showcase").Width(640);
  auto& input = stage.Add<shop::LobbyAvatarInputView>();
  input.AreaForShot = AddArea(stage, "ShotArea").Span({0.5f, 0.4f}, {1, 0.85f});
  input.AreaForRotationAndJump = AddArea(stage, "TurnArea").Span({0.15f, 0.1f}, {0.65f, 0.88f});

  auto& slide = screen.Add<ShowcaseSlide>();
  slide.Shop = std::move(shop);
  slide.Stage = stage;
  slide.Eye = eye;
  slide.BesideShop = besideShop;

  AddFigurePools();
  return {input, AddModelParent(podium)};
}

}  // namespace ringfall::content
