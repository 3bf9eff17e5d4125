/*
 * Turns a bare bot into one that can be seen, hit and updated, then registers it in the characters
 * storage. The public methods share one path: a view is made from a skin, controllers are bound to
 * it and put into the bot's container, and the animation and hitting controllers join the frame
 * updates until the bot is disposed. Registration comes last, so whoever finds the bot in the
 * storage finds it with its body.
 */
#include "game/bots/creation/bot_builder.h"

#include "core/lifecycle/event_mediator.h"
#include "core/providers/json_table.h"
#include "game/bots/avatar/controllers_container.h"
#include "game/bots/bot.h"
#include "game/bots/creation/bot_arming.h"
#include "game/bots/creation/bot_views_factory.h"
#include "game/bots/tables/bot_names.h"
#include "game/characters/animation/avatar_animation.h"
#include "game/characters/avatar/avatar_transform_points.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/registry/characters_storage.h"
#include "game/characters/weapons/weapons_container_builder.h"
#include "game/modes/landing/parachute.h"
#include "kestrel/scene/scene_object.h"
#include "shop/skins/shop_skins_data_provider.h"

namespace ringfall::game {

namespace {
// Chooses by the bot's id and the table's size, with no random draw here, so the order of the
// entries matters. The second argument is the last index, 4 for a table of five, and at throws if
// the result lies outside the table.
const std::string& PickById(const std::vector<std::string>& table, const IBot& bot) {
  return table.at(ScaleBotId(bot.Id(), static_cast<int>(table.size()) - 1));
}
}  // namespace

BotBuilder::BotBuilder(std::shared_ptr<shop::IShopSkinsDataProvider> skins,
                       std::shared_ptr<IInventoryItemFactory> itemFactory,
                       std::shared_ptr<core::IKestrelEventMediator> eventMediator,
                       std::shared_ptr<ICharactersStorage> charactersStorage,
                       std::shared_ptr<IBotViewsFactory> viewsFactory,
                       std::shared_ptr<IParachuteFactory> parachuteFactory,
                       std::shared_ptr<core::IKestrelResourceProvider> resourceProvider,
                       std::shared_ptr<IWeaponsContainerBuilder> weaponsBuilder)
    : _itemFactory(std::move(itemFactory)),
      _eventMediator(std::move(eventMediator)),
      _charactersStorage(std::move(charactersStorage)),
      _viewsFactory(std::move(viewsFactory)),
      _parachuteFactory(std::move(parachuteFactory)),
      _weaponsBuilder(std::move(weaponsBuilder)) {
  // Both lists are copied out once, so neither the skins nor the resource provider is kept.
  for (const auto& skin : skins->GetShopSkinDatas()) {
    _skinNames.push_back(skin->Name);
  }
  for (const auto& [weaponKey, unused] :
       core::LoadTable<Json>(*resourceProvider, StartWeaponsAssetPath).Members()) {
    _startWeapons.push_back(weaponKey);
  }
  // PickById relies on this check: an empty table would give it a last index of -1.
  if (_skinNames.empty() || _startWeapons.empty()) {
    throw Error("Error. Bots need at least one skin and one start weapon.");
  }
}

void BotBuilder::BuildDetmatchBot(IBot& bot, bool isLocal) {
  BuildMatchBody(bot);
  if (isLocal) {
    // Needs the finished body, since arming a bot calls its animation controller.
    ArmBot(bot, *_itemFactory, PickById(_startWeapons, bot), kEndlessRounds);
  }
  bot.Build(_charactersStorage);
}

void BotBuilder::BuildSurvivalBot(IBot& bot) {
  BuildMatchBody(bot);
  bot.Build(_charactersStorage);
}

void BotBuilder::BuildPolygonBot(IBot& bot, const std::string& skinName) {
  // The caller names the skin, and the weapons builder is not called for this kind of bot.
  BuildControllersContainer(bot, BuildView(bot, skinName));
  bot.Build(_charactersStorage);
}

void BotBuilder::BuildMatchBody(IBot& bot) {
  BuildControllersContainer(bot, BuildView(bot, PickById(_skinNames, bot)));
  _weaponsBuilder->BuildBotWeapons(bot);
}

SceneObject& BotBuilder::BuildView(IBot& bot, const std::string& skinName) {
  SceneObject& botView = _viewsFactory->CreateBotView(skinName);
  botView.SetName(bot.Nickname());
  botView.SetSiblingIndex(0);
  bot.SetAvatarTransformPoints(botView.Require<AvatarTransformPoints>());
  return botView;
}

void BotBuilder::BuildControllersContainer(IBot& bot, SceneObject& botView) {
  const auto controllers = bot.ControllersContainer();
  controllers->SetBotAvatarController(_viewsFactory->CreateAvatarController(bot, botView));
  controllers->SetAvatarHittingController(_viewsFactory->CreateHittingController(bot, botView));
  // Possible only now that the container holds the hitting controller.
  bot.AvatarHittingController()->Initialize();
  controllers->SetAvatarAnimController(_viewsFactory->CreateAvatarAnimController(bot, botView));
  // A copy starts with damage switched off; only a local bot takes it.
  bot.AvatarHittingController()->SetActiveTakeDamage(bot.IsLocal());
  controllers->SetParachuteController(_parachuteFactory->CreateParachute(bot));
  bot.SetCameraControllerType(ECameraControllerType::ThirdPerson);
  // Reads the animation and hitting controllers back from the bot, so both must be set by now.
  StartUpdates(bot);
}

void BotBuilder::StartUpdates(IBot& bot) {
  using Updatable = Handle<core::IUpdatable>;
  for (const Updatable& controller :
       {Updatable(bot.AvatarAnimationController()), Updatable(bot.AvatarHittingController())}) {
    _eventMediator->Register(controller);
    // Ties the registration to the bot's life. The closure holds a handle, so the bot's own event
    // does not keep the bot's controller alive.
    bot.OnDispose.Add(this, [this, controller] { _eventMediator->UnRegister(controller); });
  }
}

}  // namespace ringfall::game
