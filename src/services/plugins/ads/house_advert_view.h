#pragma once

#include "kestrel/scene/component.h"

namespace kestrel {
class Button;
class Image;
class Text;
}  // namespace kestrel

namespace ringfall::services {

// Shows the countdown of the HouseAdvert on its object, and lets the viewer skip it.
class HouseAdvertView final : public Component {
 public:
  Handle<Text> CountdownText;
  Handle<Image> ProgressFill;
  Handle<Button> SkipButton;

  void Wake() override;
  void LateUpdate(float /*deltaTime*/) override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace ringfall::services
