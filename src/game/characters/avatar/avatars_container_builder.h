#pragma once

#include <memory>

#include "core/config/configs_provider.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::game {

class IPlayer;
class IPlayerViewsFactory;

// Gives a player its hitting, avatar, animation and skin controllers.
class IAvatarsContainerBuilder {
 public:
  virtual ~IAvatarsContainerBuilder() = default;

  // Hits hurt this player. The scene needs its main camera by now.
  virtual void BuildLocalAvatarsContainer(IPlayer& owner, SceneObject& ownerView) = 0;
  // Hits are only noticed: the owner's client decides the damage.
  virtual void BuildRemoteAvatarsContainer(IPlayer& owner, SceneObject& ownerView) = 0;
};

class AvatarsContainerBuilder final : public IAvatarsContainerBuilder {
 public:
  using Inject = Needs<IPlayerViewsFactory, core::IMainConfig>;
  AvatarsContainerBuilder(std::shared_ptr<IPlayerViewsFactory> viewsFactory,
                          std::shared_ptr<core::IMainConfig> config);

  void BuildLocalAvatarsContainer(IPlayer& owner, SceneObject& ownerView) override;
  void BuildRemoteAvatarsContainer(IPlayer& owner, SceneObject& ownerView) override;

 private:
  void Build(IPlayer& owner, SceneObject& ownerView, bool isLocal);

  std::shared_ptr<IPlayerViewsFactory> _viewsFactory;
  std::shared_ptr<core::IMainConfig> _config;
};

}  // namespace ringfall::game
