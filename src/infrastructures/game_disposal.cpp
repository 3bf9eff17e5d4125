/*
 * Takes a match down again. Dispose runs once, stops the updates first, then disposes the base
 * part, the services group by group and at last the state of the mode. The groups name interfaces
 * only: DisposeBound looks each one up, and DisposeIfAny skips those that could not be found, so
 * the same path serves a finished match and a set-up that failed halfway.
 */
#include "core/audio/audio_controller.h"
#include "game/bots/panel/bot_manager_ui.h"
#include "game/bots/sync/bot_sync_receiver.h"
#include "game/bots/sync/bot_sync_sender.h"
#include "game/characters/registry/character_events.h"
#include "game/characters/registry/characters_storage.h"
#include "game/hud/cameras/camera_settings.h"
#include "game/hud/cameras/camera_switcher_builder.h"
#include "game/hud/clock/game_time_provider.h"
#include "game/hud/input/input_builder.h"
#include "game/hud/input/input_controller.h"
#include "game/hud/layout/ui_layout.h"
#include "game/hud/map/full_screen_map.h"
#include "game/hud/players_table/players_table.h"
#include "game/hud/radar/radar.h"
#include "game/inventory/armor/armor_controller.h"
#include "game/loot/backpacks/drop_item_mediator.h"
#include "game/loot/backpacks/drop_item_sync.h"
#include "game/loot/barrels/barrels_storage.h"
#include "game/loot/barrels/barrels_sync.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/modes/audio/audio_controller_builder.h"
#include "game/modes/builders/battle_results_builder.h"
#include "game/modes/builders/disconnect_event_builder.h"
#include "game/modes/builders/kills_and_deaths_saver.h"
#include "game/modes/builders/weapon_selector_builder.h"
#include "game/modes/death_area/death_area.h"
#include "game/modes/results/battle_results.h"
#include "game/modes/results/results_person.h"
#include "game/modes/round/game_round.h"
#include "game/modes/round/landing_area_round.h"
#include "game/modes/states/game_mode_state.h"
#include "infrastructures/game_infrastructure.h"
#include "infrastructures/menu_bindings.h"
#include "infrastructures/shared_container.h"
#include "kestrel/support/log.h"
#include "liveops/analytics/analytics_events.h"
#include "liveops/daily_tasks/tasks_saver.h"
#include "liveops/offerwall/offer_button.h"
#include "liveops/offerwall/offer_providers.h"
#include "services/network/events/event_system.h"
#include "services/network/objects/object_event_provider.h"
#include "services/network/properties/network_properties.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::core {

using namespace game;

// The exchange sets the flag and returns its old value: the first call reads false and goes on, a
// second one reads true and returns. As the flag is set before any work, a call made from within
// the disposal returns at once too.
void GameInfrastructure::Dispose() {
  if (std::exchange(_isDisposed, true)) {
    return;
  }
  // RegisterUpdates put the rounds and the analytics on this event. It is cleared first so that no
  // update reaches a service that is already disposed.
  KestrelEventMediator->OnUpdate.Clear();
  // The groups below still look their services up in the container, so the base disposal has to
  // leave it usable.
  InfrastructureTemplate::Dispose();
  DisposeCharacters();
  DisposeRules();
  DisposeInterface();
  DisposeRunLongListeners();
  // The state is a member and not a bound service, so DisposeBound does not reach it. It is null
  // if the set-up failed before StartMode assigned it.
  if (_currentGameModeState) {
    _currentGameModeState->Dispose();
  }
}

// The argument converts from a pointer to the interface, so each interface given to DisposeBound
// must derive from IDisposable, and its full definition has to be included here.
void GameInfrastructure::DisposeIfAny(const std::shared_ptr<IDisposable>& service) {
  if (service) {
    Guarded([&] { service->Dispose(); });
  }
}

// The disconnect rules go first, or they would answer the player's going with a camera flight.
void GameInfrastructure::DisposeCharacters() {
  // DisposeBound folds over the comma operator, which runs from left to right: the order of the
  // template arguments is the order of disposal.
  DisposeBound<IDisconnectEventBuilder, ICameraControllerSwitcher, IBattleResultsPerson>();
  DisposeBound<ICharactersStorage, ICharacterEvents, IArmorController>();
  DisposeBound<IBotSyncSender, IBotSyncReceiver>();
}

// When a match ends through Leave, both rounds have had their GameOver and the daily tasks are
// saved before this runs.
void GameInfrastructure::DisposeRules() {
  DisposeBound<IDropItemSyncManager, IDropItemMediator, IBarrelsStorage, IBarrelsSyncManager>();
  DisposeBound<IGameRoundController, IGameRoundLandingAreaController, IDeathAreaController>();
  DisposeBound<IBattleResultsController, IBattleResultsBuilder, IPlayerKillsAndDeathsSaver>();
  DisposeBound<liveops::DailyTasksSaver, liveops::IOfferwallInfoController,
               liveops::IOfferwallExternalDataProvider>();
}

void GameInfrastructure::DisposeInterface() {
  DisposeBound<IInputController, IInputBuilder, IUiLayoutDataProviderBuilder>();
  DisposeBound<IPlayersTableController, IBotManagerUi, IRadar, IFullScreenMap, IGameTimeProvider>();
  DisposeBound<IWeaponSelector, IInventoryWindow, IWeaponSelectorBuilder>();
  DisposeBound<ICameraControllerSwitcherBuilder, ICameraSettings>();
  // The settings need the container itself, because their services are disposed by their own
  // function rather than named here.
  DisposeMatchSettings(_container);
  DisposeBound<IAudioController, IAudioControllerBuilder>();
}

// These services stay usable, and only forget this match.
void GameInfrastructure::DisposeRunLongListeners() {
  DisposeBound<services::INetworkObjectEventProvider, services::INetworkEventSystem,
               services::INetworkProperties, liveops::IAnalyticsEvents, services::ITranslator>();
  // ReturnToLogin fetches the navigation again after Dispose has returned, so what is released
  // here must not take the navigation with it.
  _sharedContainer->Dispose();
}

}  // namespace ringfall::core
