#pragma once

#include "kestrel/scene/component.h"

namespace kestrel {
class Text;
class Toggle;
}  // namespace kestrel

namespace ringfall::services {

// A developer's panel with the multiplayer client's traffic since its toggle was switched on.
class RelayTrafficStatisticView final : public Component {
 public:
  void Wake() override;
  void Update(float deltaTime) override;

  Handle<Toggle> StatOnToogle;
  Handle<Text> IncomingTotalPacketBytes;
  Handle<Text> IncomingTotalPacketCount;
  Handle<Text> OutgoingTotalPacketBytes;
  Handle<Text> OutgoingTotalPacketCount;
  Handle<Text> GameLevelTotalIncomingMessageCount;
  Handle<Text> GameLevelTotalOutgoingMessageCount;

 private:
  void SwitchCounting(bool isOn);
  void ShowRate(Text& text, std::string_view label, int64_t count) const;

  float _startTime = 0;
};

}  // namespace ringfall::services
