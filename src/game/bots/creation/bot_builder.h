/*
 * Declares the step between making a bot and having it in the scene, with one entry for each kind
 * of bot. One builder serves many bots: it keeps services and the lists of skins and start
 * weapons, but nothing about a single bot. Build each bot once, since building makes a view,
 * registers controllers for updates and subscribes to the bot's disposal.
 */
#pragma once

#include <string>
#include <vector>

#include "kestrel/support/container.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::core {
class IKestrelEventMediator;
class IKestrelResourceProvider;
}  // namespace ringfall::core

namespace ringfall::shop {
class IShopSkinsDataProvider;
}

namespace ringfall::game {

class IBot;
class IBotViewsFactory;
class ICharactersStorage;
class IInventoryItemFactory;
class IParachuteFactory;
class IWeaponsContainerBuilder;

// Gives a new bot its body, and registers it among the scene's characters.
class IBotBuilder {
 public:
  virtual ~IBotBuilder() = default;

  // A local bot gets its weapon here; a copy is told of the master's.
  virtual void BuildDetmatchBot(IBot& bot, bool isLocal) = 0;
  // Takes no isLocal, since ArmBot is not called here on any client.
  virtual void BuildSurvivalBot(IBot& bot) = 0;
  // The skin comes from the caller and not from the bot's id, and it must have a bot template.
  virtual void BuildPolygonBot(IBot& bot, const std::string& skinName) = 0;
};

// It is a Listener because it subscribes to each bot's OnDispose, to end the updates of that bot's
// controllers.
class BotBuilder final : public IBotBuilder, public Listener {
 public:
  // Only the keys of this table are used, as the weapons' keys.
  static constexpr const char* StartWeaponsAssetPath = "Jsons/DeathmatchStartWeapons";

  using Inject = Needs<shop::IShopSkinsDataProvider, IInventoryItemFactory,
                       core::IKestrelEventMediator, ICharactersStorage, IBotViewsFactory,
                       IParachuteFactory, core::IKestrelResourceProvider, IWeaponsContainerBuilder>;
  // Throws when there is no skin or no start weapon.
  BotBuilder(std::shared_ptr<shop::IShopSkinsDataProvider> skins,
             std::shared_ptr<IInventoryItemFactory> itemFactory,
             std::shared_ptr<core::IKestrelEventMediator> eventMediator,
             std::shared_ptr<ICharactersStorage> charactersStorage,
             std::shared_ptr<IBotViewsFactory> viewsFactory,
             std::shared_ptr<IParachuteFactory> parachuteFactory,
             std::shared_ptr<core::IKestrelResourceProvider> resourceProvider,
             std::shared_ptr<IWeaponsContainerBuilder> weaponsBuilder);

  void BuildDetmatchBot(IBot& bot, bool isLocal) override;
  void BuildSurvivalBot(IBot& bot) override;
  void BuildPolygonBot(IBot& bot, const std::string& skinName) override;

 private:
  void BuildMatchBody(IBot& bot);
  // Must run before BuildControllersContainer, which binds the controllers to the object returned
  // here.
  SceneObject& BuildView(IBot& bot, const std::string& skinName);
  void BuildControllersContainer(IBot& bot, SceneObject& botView);
  void StartUpdates(IBot& bot);

  std::shared_ptr<IInventoryItemFactory> _itemFactory;
  std::shared_ptr<core::IKestrelEventMediator> _eventMediator;
  std::shared_ptr<ICharactersStorage> _charactersStorage;
  std::shared_ptr<IBotViewsFactory> _viewsFactory;
  std::shared_ptr<IParachuteFactory> _parachuteFactory;
  std::shared_ptr<IWeaponsContainerBuilder> _weaponsBuilder;
  // Filled by the constructor and not changed after it. Neither list is empty, and the choice by
  // id depends on that.
  std::vector<std::string> _skinNames;
  std::vector<std::string> _startWeapons;
};

}  // namespace ringfall::game
