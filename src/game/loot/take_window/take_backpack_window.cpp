#include "game/loot/take_window/take_backpack_window.h"

#include "core/pool/pool_wrapper.h"
#include "game/loot/take_window/item_view.h"
#include "game/loot/take_window/selection_rules.h"
#include "kestrel/scene/scene_object.h"

namespace ringfall::game {

using Self = TakeBackpackWindowController;
using Unit = ETakeBackpackWindowLogicUnit;

TakeBackpackWindowController::TakeBackpackWindowController(
    std::shared_ptr<core::IPoolWrapper> poolWrapper, std::shared_ptr<IGameWindowFsm> windowFsm,
    std::shared_ptr<services::ITranslator> translator)
    : _poolWrapper(std::move(poolWrapper)),
      _windowFsm(std::move(windowFsm)),
      _translator(std::move(translator)) {}

void TakeBackpackWindowController::BinderInitialize(core::BinderRef<Unit> binder) {
  _binder = binder;
  _binder->AddListenerObject(Unit::TakeButtonPress, this, &Self::OnTakeButtonPress);
  _binder->AddListenerObject(Unit::CloseButtonPress, this, &Self::OnCloseButtonPress);
}

void TakeBackpackWindowController::Initialize(std::shared_ptr<IInventory> inventory) {
  _operationsDictionary = {
      {EInventoryItemType::Weapon, std::make_shared<TakeBackpackWeaponsOperations>(inventory)},
      {EInventoryItemType::Ammo, std::make_shared<TakeBackpackAmmoOperations>(inventory)},
      {EInventoryItemType::AidKit, std::make_shared<TakeBackpackAidKitOperations>(inventory)},
      {EInventoryItemType::Armor, std::make_shared<TakeBackpackArmorOperations>(inventory)},
  };
}

void TakeBackpackWindowController::SetItemViewState(const ItemDataPtr& itemData,
                                                    EInventoryGroupBackpackItemState state) {
  if (const auto* row = _dataDictionary.Find(itemData)) {
    RulesOf(**row).SetViewState(**row, state);
  }
}

void TakeBackpackWindowController::Draw(const ItemList& data) {
  for (const ItemDataPtr& shown : _dataDictionary.Keys()) {
    if (!HasItem(data, shown)) {
      Remove(shown);
    }
  }
  for (const ItemDataPtr& item : data) {
    if (const auto* row = _dataDictionary.Find(item)) {
      (*row)->SetData(*item);
    } else {
      Add(item);
    }
  }
}

void TakeBackpackWindowController::Add(const ItemDataPtr& itemData) {
  if (_dataDictionary.Contains(itemData)) {
    return;
  }
  const Handle<SceneObject> object = _poolWrapper->Spawn(kRowTemplate, {}, nullptr);
  auto& row = object->Require<TakeBackpackItemView>();
  row.Initialize(_poolWrapper, _translator);
  row.SetData(*itemData);
  RulesOf(row).AddItemViewToDictionary(row);
  row.SetOnItemSelectedChange({this, &Self::OnItemSelectedChange});
  _dataDictionary[itemData] = row;
  _binder->InvokeEvent(Unit::AttachObject, Handle(&row));
  _binder->InvokeEvent(Unit::UpdateViewportSize);
}

void TakeBackpackWindowController::Remove(const ItemDataPtr& itemData) {
  if (const auto* found = _dataDictionary.Find(itemData)) {
    TakeBackpackItemView& row = **found;
    RulesOf(row).RemoveContainedElementFromAllDictionaries(row);
    row.Despawn();
    _dataDictionary.Remove(itemData);
    _binder->InvokeEvent(Unit::UpdateViewportSize);
  }
}

void TakeBackpackWindowController::UpdateItemViewsStates() {
  for (const auto& [type, rules] : _operationsDictionary) {
    rules->UpdateViewStates();
  }
}

void TakeBackpackWindowController::Show() {
  _binder->InvokeEvent(Unit::Show);
  _isOpen = true;
}

void TakeBackpackWindowController::Close() {
  Draw(ItemList());
  for (const auto& [type, rules] : _operationsDictionary) {
    rules->Clear();
  }
  _binder->InvokeEvent(Unit::Hide);
  _isOpen = false;
}

ITakeBackpackOperations& TakeBackpackWindowController::RulesOf(
    const TakeBackpackItemView& row) const {
  return *_operationsDictionary.At(row.Type());
}

void TakeBackpackWindowController::OnItemSelectedChange(TakeBackpackItemView& row, bool isSelect) {
  RulesOf(row).OnChange(row, isSelect);
}

void TakeBackpackWindowController::OnTakeButtonPress() {
  ItemList selected;
  for (const auto& [item, row] : _dataDictionary) {
    if (row->CurrentState() == EInventoryGroupBackpackItemState::Selected) {
      selected.push_back(item);
    }
  }
  _onTake(selected);
  UpdateItemViewsStates();
}

void TakeBackpackWindowController::OnCloseButtonPress() {
  OnTakeButtonPress();
  _windowFsm->Advance(EGameWindowType::NothingWindow);
}

}  // namespace ringfall::game
