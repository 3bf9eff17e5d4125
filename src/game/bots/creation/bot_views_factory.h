/*
 * Keeps templates and view classes away from the bot builder, which works through the interface
 * alone. The builder calls CreateBotView first, passes the object to the other methods, and stores
 * what they return in the bot's controllers container. The factory holds two services and no state
 * of any bot, so one can serve them all.
 */
#pragma once

#include "kestrel/support/container.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::core {
class IAudioController;
class IKestrelResourceProvider;
}  // namespace ringfall::core

namespace ringfall::game {

class IAvatarAnimationController;
class IAvatarHittingController;
class IBot;
class IBotAvatarController;

// Followed by a skin's name.
inline constexpr char kBotTemplateFolder[] = "Characters/Bots/";

// Makes a bot's object, and the controllers that are bound to views on it.
class IBotViewsFactory {
 public:
  virtual ~IBotViewsFactory() = default;

  // Throws when the skin has no template.
  virtual SceneObject& CreateBotView(const std::string& skinName) = 0;
  virtual std::shared_ptr<IBotAvatarController> CreateAvatarController(IBot& bot,
                                                                       SceneObject& botView) = 0;
  // The result is not yet initialized. The builder does that once the bot can reach it through its
  // container.
  virtual std::shared_ptr<IAvatarHittingController> CreateHittingController(
      IBot& bot, SceneObject& botView) = 0;
  virtual std::shared_ptr<IAvatarAnimationController> CreateAvatarAnimController(
      IBot& bot, SceneObject& botView) = 0;
};

// Keeps no list of what it made: the controllers live as long as their callers hold them.
class BotViewsFactory final : public IBotViewsFactory {
 public:
  using Inject = Needs<core::IKestrelResourceProvider, core::IAudioController>;
  BotViewsFactory(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider,
                  std::shared_ptr<core::IAudioController> audioController)
      : _resourceProvider(std::move(resourceProvider)),
        _audioController(std::move(audioController)) {}

  SceneObject& CreateBotView(const std::string& skinName) override;
  std::shared_ptr<IBotAvatarController> CreateAvatarController(IBot& bot,
                                                               SceneObject& botView) override;
  std::shared_ptr<IAvatarHittingController> CreateHittingController(IBot& bot,
                                                                    SceneObject& botView) override;
  std::shared_ptr<IAvatarAnimationController> CreateAvatarAnimController(
      IBot& bot, SceneObject& botView) override;

 private:
  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  // Shared by the avatar controllers of all bots made here; the hitting and animation controllers
  // are not given it.
  std::shared_ptr<core::IAudioController> _audioController;
};

}  // namespace ringfall::game
