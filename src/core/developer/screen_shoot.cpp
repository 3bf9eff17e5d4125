/*
 * LateUpdate decides whether the start flag, the key or the timer calls for a picture. TakeShot
 * then names the file and hands it to Save, either directly or through the object list. Key and
 * timer are tested separately, so one frame can take two shots.
 */
#include "core/developer/screen_shoot.h"

#include "kestrel/input/input.h"
#include "kestrel/render/picture.h"
#include "kestrel/render/renderer.h"
#include "kestrel/scene/engine.h"

namespace ringfall::core {

void ScreenShoot::LateUpdate(float) {
  const Input& input = Input::Current();
  if (std::exchange(_isStartShotDue, false) || input.WentUp(keyScreenShot)) {
    TakeShot();
  }
  if (input.WentUp(keyScreenShotTimer)) {
    ScreenTime = !ScreenTime;
    TimeScreenShoot = Time::Now() + TimeScreenShootBase;
  }
  // Tests IsEnabled again because the shot above may have just switched the component off, after
  // the last object.
  if (IsEnabled() && ScreenTime && Time::Now() > TimeScreenShoot) {
    TimeScreenShoot += TimeScreenShootBase;
    TakeShot();
  }
}

void ScreenShoot::TakeShot() {
  fileName = fmt::format("{}_{}.png", Name, index);
  Log::Error("{}", fileName);
  if (PoolObjectTransparency) {
    ShootNextObject();
  } else {
    Save(TransparencyCapture);
  }
  ++index;
  Log::Info("ScreenShoot_{}_Complete", index);
}

void ScreenShoot::ShootNextObject() {
  SceneObject& shown = *go.at(IndexGo);
  fileName = shown.Name() + ".png";
  for (const Handle<SceneObject>& object : go) {
    object->SetActive(object.Get() == &shown);
  }
  Save(true);
  // With three objects IndexGo goes to 1, 2 and 3, and the third shot disables the component.
  SetEnabled(++IndexGo < std::ssize(go));
}

void ScreenShoot::Save(bool isTransparent) const {
  SavePng(Renderer::Current().Capture({.SizeFactor = Quality, .Transparent = isTransparent}),
          Engine::Current().Options().DataFolder / fileName);
}

}  // namespace ringfall::core
