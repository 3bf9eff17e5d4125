#include "lobby/hub_windows/base_window_factory.h"

namespace ringfall::lobby {
namespace {

// The other states undo their own changes as they are left.
class MainMenuState final : public IBaseWindowState {
 public:
  void Initialize(Handle<core::IControllerFSM<EBaseWindowType>>) override {}
  void OnEnter(EBaseWindowType) override {}
  void OnExit(EBaseWindowType) override {}
};

}  // namespace

std::shared_ptr<IBaseWindowState> BaseWindowFSMFactory::CreateState(EBaseWindowType windowType) {
  switch (windowType) {
    case EBaseWindowType::MainMenu:
      return std::make_shared<MainMenuState>();
    default:
      throw Error("Unknown state: {}", windowType);
  }
}

}  // namespace ringfall::lobby
