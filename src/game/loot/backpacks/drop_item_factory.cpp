/*
 * Assembles a backpack from a logic object, which parses the contents text, and a pooled scene
 * object, which carries the view. The public calls differ in type, template and source of the
 * contents, and all meet in Create. The result is bound and placed but not yet registered, which
 * is left to Build.
 */
#include "game/loot/backpacks/drop_item_factory.h"

#include "core/pool/pool_wrapper.h"
#include "game/loot/backpacks/backpack_drop_item.h"
#include "game/loot/backpacks/drop_item_view.h"
#include "game/loot/backpacks/loot_tables.h"
#include "game/modes/parents/vessel_parent_storage.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

DropItemFactory::DropItemFactory(std::shared_ptr<IVesselParentStorage> parents,
                                 std::shared_ptr<IWeaponDataProvider> weapons,
                                 std::shared_ptr<IInventoryItemFactory> itemFactory,
                                 std::shared_ptr<LootTables> tables,
                                 std::shared_ptr<core::IPoolWrapper> pools)
    : _parents(std::move(parents)),
      _weapons(std::move(weapons)),
      _itemFactory(std::move(itemFactory)),
      _tables(std::move(tables)),
      _pools(std::move(pools)) {}

std::shared_ptr<IDropItem> DropItemFactory::CreateDropStartItem() {
  // The drawn contents go through text, so random backpacks are made on the same path as those
  // with given contents. The empty position is a placeholder until the caller calls SetPosition.
  return CreateDropStartItem({}, ContentsToText(_tables->DrawStartContents()));
}

std::shared_ptr<IDropItem> DropItemFactory::CreateDropStartItem(const Vec3& position,
                                                                const std::string& value) {
  return Create(EDropItemType::WeaponBackpackStart, kStartTemplate, position, value);
}

std::shared_ptr<IDropItem> DropItemFactory::CreateDropCharacterItem(const Vec3& position,
                                                                    const std::string& value) {
  return Create(EDropItemType::WeaponBackpackPlayer, kPlayerTemplate, position, value);
}

// The contents are read first, so that a bad text leaves no object behind.
std::shared_ptr<IDropItem> DropItemFactory::Create(EDropItemType type,
                                                   std::string_view templateName,
                                                   const Vec3& position, const std::string& value) {
  auto backpack = std::make_shared<BackpackDropItem>(type, value, _itemFactory, _weapons);
  const Handle<SceneObject> object = _pools->Spawn(templateName, {}, nullptr);
  auto& view = object->Require<DropItemView>();
  view.SetDependences(_pools);
  _parents->AttachObject(kParentName, *object);
  // SetPosition forwards the position to the view through the binder, so binding has to come
  // first. In the other order the event would be invoked on a binder that is not set.
  core::BinderExtension::Bind(backpack, view);
  backpack->SetPosition(position);
  return backpack;
}

}  // namespace ringfall::game
