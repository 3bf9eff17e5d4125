/*
 * Joins the bot registry to the bots tab. Button events from the view arrive through the binder,
 * pass a master check, change the registry, and end in a fresh count sent back. A change of master
 * runs Initialize again, which locks or unlocks the buttons, and a change of language makes the
 * view redraw its text. Both of those handlers use the binder, so BinderInitialize has to run
 * before either event is raised.
 */
#include "game/bots/panel/bot_manager_ui.h"

#include "game/bots/registry/bot_manager.h"
#include "services/network/events/event_system.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::game {

BotManagerUiController::BotManagerUiController(
    std::shared_ptr<IBotManager> botManager,
    std::shared_ptr<services::INetworkEventSystem> networkEventSystem,
    std::shared_ptr<services::ITranslator> translator)
    : _botManager(std::move(botManager)),
      _networkEventSystem(std::move(networkEventSystem)),
      _translator(std::move(translator)) {
  _networkEventSystem->OnChangeMaster.Add(this, &BotManagerUiController::Initialize);
  _translator->OnLanguageChange.Add(this, [this] { _binder->InvokeEvent(LogicUnit::Retranslate); });
}

void BotManagerUiController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(LogicUnit::AddBot, this, &BotManagerUiController::AddBots);
  _binder->AddListenerObject(LogicUnit::RemoveBot, this, &BotManagerUiController::RemoveBots);
  _binder->AddListenerObject(LogicUnit::RemoveAllBots, this,
                             &BotManagerUiController::RemoveAllBots);
  // The view builds its label with this translator, so it has to arrive before any count or
  // Retranslate.
  _binder->InvokeEvent(LogicUnit::SetTranslator, _translator);
}

void BotManagerUiController::Initialize() {
  _binder->InvokeEvent(LogicUnit::SetButtonsActiveState, IsMaster());
}

void BotManagerUiController::UpdateNumberOfBots() {
  _binder->InvokeEvent(LogicUnit::SetNumberOfBots, _botManager->BotsCount());
}

void BotManagerUiController::Dispose() {
  _networkEventSystem->OnChangeMaster.RemoveAll(this);
  _translator->OnLanguageChange.RemoveAll(this);
}

void BotManagerUiController::AddBots(int count) {
  if (!IsMaster()) {
    return;
  }
  // A count of zero or less adds nothing. The new total goes out once after the loop, so ten bots
  // cost one redraw.
  for (int added = 0; added < count; ++added) {
    _botManager->CreateSpawnDetmatchBot(true);
  }
  UpdateNumberOfBots();
}

void BotManagerUiController::RemoveBots(int count) {
  if (!IsMaster()) {
    return;
  }
  for (int removed = 0; removed < count; ++removed) {
    _botManager->RemoveRandomBot();
  }
  // The total is read back from the registry, not worked out from the count asked for.
  UpdateNumberOfBots();
}

void BotManagerUiController::RemoveAllBots() {
  if (IsMaster()) {
    _botManager->RemoveAllBots();
    UpdateNumberOfBots();
  }
}

bool BotManagerUiController::IsMaster() const {
  return _networkEventSystem->LocalPlayerIsMaster();
}

}  // namespace ringfall::game
