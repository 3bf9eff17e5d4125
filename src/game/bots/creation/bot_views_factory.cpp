/*
 * Makes a bot's scene object from the template of its skin, and controllers that are each bound to
 * a view added to that object. The object has to exist first, as the controller methods take it as
 * an argument. What they make goes back to the caller, and nothing about the bot is kept here.
 */
#include "game/bots/creation/bot_views_factory.h"

#include "core/providers/resource_provider.h"
#include "game/bots/avatar/bot_avatar_view.h"
#include "game/bots/bot.h"
#include "game/characters/animation/avatar_animation_view.h"
#include "game/characters/hitting/hitting_controller_view.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"

namespace ringfall::game {

SceneObject& BotViewsFactory::CreateBotView(const std::string& skinName) {
  const std::string path = kBotTemplateFolder + skinName;
  const auto recipe = _resourceProvider->LoadAsset<Template>(path);
  if (!recipe) {
    throw Error("Error. No bot template: {}", path);
  }
  return recipe->Instantiate();
}

std::shared_ptr<IBotAvatarController> BotViewsFactory::CreateAvatarController(
    IBot& bot, SceneObject& botView) {
  // The bot will own this controller through its container, so a strong pointer back would keep
  // both alive; the handle avoids that. IsLocal is asked at each call, so a later SetIsLocal is
  // noticed.
  auto controller = std::make_shared<BotAvatarController>(
      bot.Model(), _audioController, [bot = Handle<IBot>(bot)] { return bot->IsLocal(); });
  core::BinderExtension::Bind(controller, botView.Add<BotAvatarControllerView>());
  return controller;
}

std::shared_ptr<IAvatarHittingController> BotViewsFactory::CreateHittingController(
    IBot& bot, SceneObject& botView) {
  auto controller = std::make_shared<AvatarHittingController>(bot);
  core::BinderExtension::Bind(controller, botView.Add<HittingControllerView>());
  return controller;
}

std::shared_ptr<IAvatarAnimationController> BotViewsFactory::CreateAvatarAnimController(
    IBot& bot, SceneObject& botView) {
  // Gets just the model, where the hitting controller gets the whole bot.
  auto controller = std::make_shared<AvatarAnimationController>(bot.Model());
  core::BinderExtension::Bind(controller, botView.Add<AvatarAnimationView>());
  return controller;
}

}  // namespace ringfall::game
