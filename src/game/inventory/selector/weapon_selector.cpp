/*
 * Keeps the weapon in hand, the list of equipped weapons and the HUD in step. The weapon group's
 * events feed Track and Forget, which maintain _equipedWeapons and tell the view to fill or free a
 * slot. Choices made here end in Select, which changes the player's weapons container, the one
 * source for what is in hand. BinderInitialize must run before Initialize, which already sends an
 * event through the binder.
 */
#include "game/inventory/selector/weapon_selector.h"

#include "game/characters/player/player.h"
#include "game/characters/weapons/weapons_container.h"
#include "game/inventory/inventory.h"
#include "game/inventory/magazine/magazine.h"
#include "game/inventory/selector/default_selector.h"
#include "game/inventory/weapons/weapon.h"

namespace ringfall::game {

namespace {
// A stock from here on shows as endless.
constexpr int kEndlessStock = 10000;

std::string AmmunitionText(const std::shared_ptr<IWeapon>& weapon) {
  const auto magazine = weapon ? weapon->WeaponMagazine() : nullptr;
  if (!magazine) {
    return "0/0";
  }
  const int stock = magazine->TotalBulletCount();
  // With 30 loaded, a stock of 9999 reads "30/9999" and one of 10000 reads "30/∞".
  return fmt::format("{}/{}", magazine->BulletCount(),
                     stock >= kEndlessStock ? "∞" : std::to_string(stock));
}

float Fullness(const IWeapon& weapon) {
  const auto magazine = weapon.WeaponMagazine();
  const int capacity = magazine ? magazine->BulletCountInMagazine() : 0;
  // 15 of 30 gives 0.5; without a magazine or a capacity the result is 0 instead of a division by
  // zero.
  return capacity > 0 ? static_cast<float>(magazine->BulletCount()) / static_cast<float>(capacity)
                      : 0;
}
}  // namespace

WeaponSelector::WeaponSelector(std::shared_ptr<IWeaponDefaultSelector> weaponDefaultSelector)
    : _weaponDefaultSelector(std::move(weaponDefaultSelector)) {}

void WeaponSelector::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  binder->AddListenerObject(LogicUnit::SelectWeaponFromView, this, &WeaponSelector::OnSlotTapped);
  binder->AddListenerObject(LogicUnit::DefaultWeaponButtonPress, this,
                            [this] { _weaponDefaultSelector->Select(); });
}

void WeaponSelector::Initialize(Handle<IPlayer> player, EWeaponTypeView weaponTypeView) {
  _player = std::move(player);
  _weaponTypeView = weaponTypeView;
  _weaponGroup = _player->Inventory()->Weapons();
  _player->WeaponsContainer()->OnChangeCurrentWeapon.Add(this,
                                                         &WeaponSelector::UpdateWeaponDefaultState);
  _weaponGroup->OnAddItem.Add(this, &WeaponSelector::OnAdded);
  _weaponGroup->OnRemoveItem.Add(this, &WeaponSelector::OnRemoved);
  _weaponGroup->OnChangeOrder.Add(this, &WeaponSelector::OnReordered);
  _binder->InvokeEvent(LogicUnit::InitializeView);
}

void WeaponSelector::SelectWeapon(int index) {
  // The index counts _equipedWeapons, not the group's places: once the first of three is
  // forgotten, the weapon that was at 1 answers to 0.
  if (index >= 0 && index < std::ssize(_equipedWeapons)) {
    Select(_equipedWeapons[index]);
  }
}

void WeaponSelector::SelectWeapon(const std::string& weaponKey) {
  const auto found = std::ranges::find(_equipedWeapons, weaponKey, &IWeapon::Name);
  if (found != _equipedWeapons.end()) {
    Select(*found);
  }
}

void WeaponSelector::UpdateView() {
  // The profile, whose changes refresh the selector, is also saved after the player has left.
  if (!_player) {
    return;
  }
  // The view marks the slot first and then learns whether the fists are in hand, which lets the
  // default layout drop its current slot before ShowAmmunition writes to it.
  _binder->InvokeEvent(LogicUnit::SelectWeapon, InHand());
  UpdateWeaponDefaultState();
  ShowAmmunition();
}

void WeaponSelector::Dispose() {
  if (_weaponGroup) {
    _weaponGroup->OnAddItem.RemoveAll(this);
    _weaponGroup->OnRemoveItem.RemoveAll(this);
    _weaponGroup->OnChangeOrder.RemoveAll(this);
  }
  if (_player) {
    _player->WeaponsContainer()->OnChangeCurrentWeapon.RemoveAll(this);
  }
}

WeaponSelector::WeaponPtr WeaponSelector::InHand() const {
  return _player->WeaponsContainer()->CurrentWeapon();
}

bool WeaponSelector::AreFistsInHand() const {
  // Without the first test, an empty hand and a missing default weapon would compare equal as
  // nulls.
  return InHand() && InHand() == _player->WeaponsContainer()->DefaultWeapon();
}

void WeaponSelector::Select(WeaponPtr weapon) {
  // The container changes first, because ShowAmmunition and the handler of its change event read
  // the hand from it.
  _player->WeaponsContainer()->SetCurrentWeapon(weapon);
  _binder->InvokeEvent(LogicUnit::SelectWeapon, weapon);
  ShowAmmunition();
}

void WeaponSelector::TakeAnotherWeapon() {
  const auto equipped = _weaponGroup->GetEquipedItems();
  Select(equipped.empty() ? _player->WeaponsContainer()->DefaultWeapon() : equipped.front());
}

void WeaponSelector::Track(const WeaponPtr& weapon) {
  _equipedWeapons.push_back(weapon);
  if (const auto magazine = weapon->WeaponMagazine()) {
    magazine->OnChangeAmmo.Add(this, &WeaponSelector::ShowAmmunition);
    magazine->OnChangeBullet.Add(this, &WeaponSelector::ShowAmmunition);
  }
  _binder->InvokeEvent(LogicUnit::AddWeapon, weapon);
}

void WeaponSelector::Forget(const WeaponPtr& weapon) {
  // A weapon that was not tracked stops here, since the view throws when told to remove one it
  // does not hold.
  if (std::erase(_equipedWeapons, weapon) == 0) {
    return;
  }
  if (const auto magazine = weapon->WeaponMagazine()) {
    magazine->OnChangeAmmo.RemoveAll(this);
    magazine->OnChangeBullet.RemoveAll(this);
  }
  _binder->InvokeEvent(LogicUnit::RemoveWeapon, weapon);
}

void WeaponSelector::OnAdded(const WeaponPtr& weapon, int index) {
  if (!_weaponGroup->IsIndexEquip(index)) {
    return;
  }
  // A firearm in hand stays there; only an empty hand or the fists give way to the newcomer.
  if (!InHand() || AreFistsInHand()) {
    Select(weapon);
  }
  Track(weapon);
  // A Select above came before the view had a slot for the weapon, so the selection is sent again
  // now.
  UpdateView();
}

void WeaponSelector::OnRemoved(const WeaponPtr& weapon, int index) {
  if (!_weaponGroup->IsIndexEquip(index)) {
    return;
  }
  Forget(weapon);
  if (weapon == InHand()) {
    TakeAnotherWeapon();
  }
  UpdateView();
}

void WeaponSelector::OnReordered(int indexA, int indexB) {
  if (!_weaponGroup->IsIndexEquip(indexA) && !_weaponGroup->IsIndexEquip(indexB)) {
    return;
  }
  // Loops over a copy because Forget erases from _equipedWeapons. Freeing every slot first lets
  // Track refill them from slot 0 in the group's new order.
  for (const auto& weapon : std::vector(_equipedWeapons)) {
    Forget(weapon);
  }
  for (const auto& weapon : _weaponGroup->GetEquipedItems()) {
    Track(weapon);
  }
  // A weapon in hand that was swapped out of the equipped places gives way to the first equipped
  // one, or to the fists when there is none.
  if (!_weaponGroup->IsIndexEquip(_weaponGroup->GetIndexByItem(InHand()))) {
    TakeAnotherWeapon();
  }
  UpdateView();
}

void WeaponSelector::OnSlotTapped(WeaponPtr weapon) {
  if (weapon != InHand()) {
    SelectWeapon(weapon->Name());
  } else if (const auto magazine = weapon->WeaponMagazine()) {
    magazine->Reload();
  }
}

void WeaponSelector::UpdateWeaponDefaultState() {
  _binder->InvokeEvent(LogicUnit::SetDefaultWeaponSelectState, AreFistsInHand());
}

// The text of the weapon in hand comes first, so that each slot ends up with its own.
void WeaponSelector::ShowAmmunition() {
  ByWeapon<std::string> texts;
  ByWeapon<float> fullness;
  for (const auto& weapon : _equipedWeapons) {
    texts.emplace_back(weapon, AmmunitionText(weapon));
    fullness.emplace_back(weapon, Fullness(*weapon));
  }
  // In the alternate layout _currentSlot survives a switch to the fists, so their "0/0" lands in
  // that slot until the next event restores, say, "12/90".
  _binder->InvokeEvent(LogicUnit::SetCurrentWeaponBulletCount, AmmunitionText(InHand()));
  _binder->InvokeEvent(LogicUnit::SetWeaponBulletStrings, texts);
  if (_weaponTypeView == EWeaponTypeView::Alternative) {
    _binder->InvokeEvent(LogicUnit::SetWeaponsMagazineFullnessValues, fullness);
  }
}

}  // namespace ringfall::game
