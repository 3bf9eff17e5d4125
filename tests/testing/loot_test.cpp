/*
 * Puts a client into a Deathmatch without bots and lets tests drop, take and compare items through
 * the game's own services. StartLooting and StartAutoLooting differ in the operations they make,
 * and both end in Start, which clears weapons and ammo before it binds, initializes and registers
 * them. Drop leaves a backpack in the world, while Give empties one straight into the inventory.
 * Rows, TapRow and DragTo work on the screen as a finger would, and Carried and Everything turn
 * items into text.
 */
#include "testing/loot_test.h"

#include "core/lbv/view.h"
#include "core/lifecycle/event_mediator.h"
#include "core/spawning/spawn_point_info.h"
#include "game/bots/registry/bot_manager.h"
#include "game/characters/hitting/avatar_hitting.h"
#include "game/characters/player/player_spawner.h"
#include "game/characters/registry/characters_storage.h"
#include "game/inventory/aid_kits/aid_kits_controller.h"
#include "game/loot/backpacks/drop_item_spawner.h"
#include "game/loot/backpacks/drop_item_sync.h"
#include "game/loot/inventory_window/inventory_window.h"
#include "game/loot/take_window/take_backpack_window_view.h"
#include "game/modes/inventory_operations/survival_operations.h"
#include "kestrel/scene/scenes.h"

namespace ringfall {
namespace {

using namespace game;

class PlainOperations final : public InventoryOperations {
 public:
  explicit PlainOperations(Container& container) : InventoryOperations(container) {}

  // Start is the base class's own, so these operations add nothing of any mode to it.
  void Initialize(Handle<IPlayer> player) override { Start(player, Get<IDropItemSyncManager>()); }
  void CustomUpdate(float) override {}
};

// Ignores its binder, so the aid kit logic can be bound without any widgets.
struct DeafAidKitsView final : core::View<EAidsControllerLogicUnit> {
  void BinderInitialize(core::BinderRef<EAidsControllerLogicUnit>) override {}
};

}  // namespace

LootClient::LootClient(drive::Party& party) : Driver(party, DeathmatchOptions(600, 4)) {
  Driver.WaitScene("Game");
  // The bots go as soon as the scene is there, before the wait for the player's control.
  Get<IBotManager>()->RemoveAllBots();
  WaitUntilPlaying(Driver);
}

std::shared_ptr<IPlayer> LootClient::Me() {
  return std::dynamic_pointer_cast<IPlayer>(Get<ICharactersStorage>()->GetLocalCharacter());
}

void LootClient::MoveTo(const Vec3& ground, float yaw) {
  Get<IPlayerSpawnerBehavior>()->SpawnPlayer(Me(), {ground, Euler(0, yaw, 0), ""}, false);
  Driver.Wait(1);
}

void LootClient::StartLooting() {
  Start(std::make_shared<PlainOperations>(Driver.SceneContainer()));
}

void LootClient::StartAutoLooting() {
  // Has to come before the next statement, which resolves the controller.
  Driver.SceneContainer().Bind<IAidKitsController, AidKitsController>();
  core::BinderExtension::Bind(Get<IAidKitsController>(),
                              SceneObject::Create("AidKits").Add<DeafAidKitsView>());
  Start(Driver.SceneContainer().Create<InventoryOperationsSurvival>());
}

// The scene's container owns them, as it would through a mode's state.
void LootClient::Start(std::shared_ptr<IInventoryOperations> operations) {
  Me()->Inventory()->Weapons()->RemoveAll();
  Me()->Inventory()->Ammos()->RemoveAll();
  Driver.SceneContainer().BindInstance<IInventoryOperations>(operations);
  operations->Initialize(Me());
  Get<IInventoryWindow>()->SetInventoryButtonState(true);
  // Registered last, so that no event reaches operations that have not been given their player.
  Get<core::IKestrelEventMediator>()->Register(operations);
}

std::shared_ptr<IDropItem> LootClient::Drop(const std::string& contents) {
  // Successive backpacks lie side by side: with 2 already there, the next is 0.02 along x from the
  // player.
  const auto count = static_cast<float>(Get<IDropItemMediator>()->Count());
  const Vec3 position = Me()->Position() + Vec3(0.01f * count, DropItemYOffset, 0);
  auto backpack = Get<IDropItemSpawner>()->CreateAndSpawnDropItem(position, contents);
  Get<IDropItemSyncManager>()->SendCreateItem(*backpack);
  Driver.Wait(0.1f);
  return backpack;
}

void LootClient::Give(const std::string& contents) {
  // Made far overhead, out of the way. It is not announced with SendCreateItem, so it is also
  // destroyed without sync below.
  const auto backpack = Get<IDropItemSpawner>()->CreateAndSpawnDropItem({0, 500, 0}, contents);
  for (const ItemDataPtr& item : backpack->GetItems()) {
    backpack->Take(*Me(), item);
  }
  // An item that stayed behind fails the test here, rather than vanishing with the backpack.
  EXPECT_EQ(backpack->Value(), "");
  backpack->DestroyWithoutSync();
}

std::vector<SceneObject*> LootClient::Rows() {
  // Several clients may share the process, and the current scene is that of the current engine.
  Driver.Engine().MakeCurrent();
  return Scenes::Current().Require<TakeBackpackWindowView>().Content->Object().Children();
}

void LootClient::TapRow(int index) {
  // A row that does not exist throws from `at`. The press and the release each get a frame of
  // their own.
  const Vec2 place = Rows().at(index)->Require<RectTransform>().ScreenRect().Center();
  const int finger = Driver.FingerDown(place);
  Driver.Step();
  Driver.LiftFinger(finger);
  Driver.Step();
}

void LootClient::DragTo(std::string_view from, std::string_view to) {
  // Drag takes a start and an offset, not an end: from (100, 50) to (300, 80) the offset is (200,
  // 30).
  Driver.Drag(from, Driver.PlaceOf(to) - Driver.PlaceOf(from), 0.1f);
  Driver.Step();
}

std::string LootClient::Carried() {
  return ContentsToText(Me()->Inventory()->GetAllIInventoryItemData());
}

std::multiset<std::string> LootClient::Everything() {
  // Keeps duplicates but no order, so comparing it before and after a transfer shows an item that
  // was lost or doubled, wherever the items went.
  std::multiset<std::string> texts;
  for (const ItemList& items : {Me()->Inventory()->GetAllIInventoryItemData(),
                                ItemsOf(Get<IDropItemMediator>()->GetDropItems())}) {
    for (const ItemDataPtr& item : items) {
      texts.insert(item->Serialize());
    }
  }
  return texts;
}

}  // namespace ringfall
