#pragma once

#include "core/config/configs_provider.h"
#include "core/navigation/scene_navigation.h"
#include "kestrel/support/container.h"
#include "services/network/game_mode.h"

namespace ringfall::core {
class IMessageBox;
}
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::lobby {

// How many characters a room of the mode holds. Throws for `Nothing`.
int RoomSize(const core::IMainConfig& config, EGameMode gameMode);

core::ESceneType SceneOf(EGameMode gameMode);

// What follows the answer to a request for a room: the match's scene, or else a message that leads
// back to `Login`.
class RoomEntry final : public Listener {
 public:
  using Inject = Needs<core::INavigation, core::IMessageBox, services::ITranslator>;
  RoomEntry(std::shared_ptr<core::INavigation> navigation,
            std::shared_ptr<core::IMessageBox> messageBox,
            std::shared_ptr<services::ITranslator> translator)
      : _navigation(std::move(navigation)),
        _messageBox(std::move(messageBox)),
        _translator(std::move(translator)) {}

  void Finish(EGameMode gameMode, bool isInRoom);

 private:
  std::shared_ptr<core::INavigation> _navigation;
  std::shared_ptr<core::IMessageBox> _messageBox;
  std::shared_ptr<services::ITranslator> _translator;
};

}  // namespace ringfall::lobby
