#pragma once

#include <string>
#include <vector>

#include "kestrel/input/key.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::core {

// Saves pictures of the screen into the data folder: at the start, by a key, or by a timer.
class ScreenShoot final : public Component {
 public:
  std::string Name;
  // The number in the next file's name.
  int index = 0;
  // Times the screen's size.
  int Quality = 1;
  bool TransparencyCapture = false;
  bool ScreenOnStart = false;
  EKey keyScreenShot = EKey::Space;
  // Of the last shot.
  std::string fileName;

  // Timed mode, its key, the seconds between its shots, and the game time of the next one.
  bool ScreenTime = false;
  EKey keyScreenShotTimer = EKey::F11;
  float TimeScreenShootBase = 1;
  float TimeScreenShoot = 1;

  // Each shot shows the next of these objects alone, and is named after it. The component switches
  // itself off after the last.
  bool PoolObjectTransparency = false;
  std::vector<Handle<SceneObject>> go;
  int IndexGo = 0;

 private:
  void Start() override { _isStartShotDue = ScreenOnStart; }
  // Late, so that a shot shows the finished frame.
  void LateUpdate(float deltaTime) override;
  void TakeShot();
  void ShootNextObject();
  void Save(bool isTransparent) const;

  bool _isStartShotDue = false;
};

}  // namespace ringfall::core
