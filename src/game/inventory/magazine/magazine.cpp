/*
 * Counts the rounds a weapon may fire and times its reloads. The owner's ammunition group holds
 * the real rounds; the stock here is a copy of their sum, renewed whenever the group reports a
 * change, and the clip never exceeds it. Firing takes a round from the group, and an emptied clip
 * schedules a reload that CustomUpdate starts later. A new magazine knows of no rounds until
 * OnChangeAmmoInvoke or a notice from the group makes it count.
 */
#include "game/inventory/magazine/magazine.h"

#include "game/characters/character.h"
#include "game/inventory/ammo/ammo.h"
#include "game/inventory/inventory.h"

namespace ringfall::game {

namespace {
// True in the frame in which a running timer falls below zero, which stops it.
bool RunsOut(std::optional<float>& timer, float deltaTime) {
  // Exactly zero still counts as running. A timer of 0.5 with frames of 0.25 goes to 0.25, 0 and
  // -0.25, and so ends in the third frame.
  if (!timer || (*timer -= deltaTime) >= 0) {
    return false;
  }
  timer.reset();
  return true;
}
}  // namespace

// The group is read through the member, as the parameter has been moved from by then. This works
// because the header declares the owner before the group. The owner must already have its
// inventory.
DefaultMagazine::DefaultMagazine(Handle<ICharacter> owner, WeaponDataPtr weaponData,
                                 Handle<core::IKestrelEventMediator> mediator)
    : _owner(std::move(owner)),
      _weaponData(std::move(weaponData)),
      _mediator(std::move(mediator)),
      _ammos(_owner->Inventory()->Ammos()) {
  _mediator->Register(this);
  _ammos->OnAddItem.Add(this, &DefaultMagazine::OnAmmoAdded);
  _ammos->OnRemoveItem.Add(this, &DefaultMagazine::Recount);
  _ammos->OnChangeQuantity.Add(this, &DefaultMagazine::OnAmmoQuantityChanged);
  _owner->OnDie.Add(this, &DefaultMagazine::OnOwnerDied);
}

float DefaultMagazine::ReloadProgress() const {
  const float duration = _weaponData->ReloadTime;
  // With 0.5 of 2 seconds left this gives 0.75. It is 1 when no reload runs, and the test of the
  // duration avoids a division by zero.
  return _reloadLeft && duration > 0 ? 1 - *_reloadLeft / duration : 1;
}

void DefaultMagazine::PopAmmo() {
  // Several used-up items of this calibre may lie in the group, and each would hide a full one
  // behind it.
  while (RemoveSpentAmmo()) {
  }
  const auto ammo = CurrentAmmo();
  if (!ammo) {
    return;
  }
  if (_clip > 0) {
    UseRoundOf(ammo);
  }
  if (_clip == 0) {
    ReloadByTimeout(_weaponData->Cooldown);
  }
}

void DefaultMagazine::Reload() {
  // A clip that already holds the whole stock gains nothing: with 3 rounds in all and room for 10,
  // no reload starts.
  if (_clip < _stock) {
    StartReload();
  }
}

void DefaultMagazine::ReloadByTimeout(float delay) {
  if (CanReload()) {
    _autoReloadIn = delay;
  }
}

void DefaultMagazine::OnChangeAmmoInvoke() {
  // Fills from the stock known so far. On a new magazine that is 0, so the clip stays empty until
  // Recount finds, say, 30 rounds and StartReload fills it.
  FillClip();
  Recount();
  StartReload();
  OnChangeBullet();
  OnChangeAmmo();
}

void DefaultMagazine::CustomUpdate(float deltaTime) {
  // The running reload is finished first. In the other order, a reload started in this frame would
  // at once lose the frame's time.
  if (RunsOut(_reloadLeft, deltaTime)) {
    OnReload(EReloadState::Done);
  }
  if (RunsOut(_autoReloadIn, deltaTime)) {
    StartReload();
  }
}

void DefaultMagazine::Dispose() {
  // The mediator and the owner are handles and may be gone by now, while the group is kept alive
  // by this magazine's own pointer.
  if (_mediator) {
    _mediator->UnRegister(this);
  }
  if (_owner) {
    _owner->OnDie.RemoveAll(this);
  }
  _ammos->OnAddItem.RemoveAll(this);
  _ammos->OnRemoveItem.RemoveAll(this);
  _ammos->OnChangeQuantity.RemoveAll(this);
  OnChangeAmmo.Clear();
  OnReload.Clear();
}

void DefaultMagazine::StartReload() {
  if (!CanReload()) {
    return;
  }
  // Otherwise the pending one could start a second reload, since a clip of 4 with a stock of 4 and
  // room for 10 still passes CanReload.
  _autoReloadIn.reset();
  _reloadLeft = _weaponData->ReloadTime;
  // Precedes the events, so that their listeners read the new count.
  FillClip();
  OnReload(EReloadState::Start);
  OnChangeAmmo();
  OnChangeBullet();
}

void DefaultMagazine::FillClip() {
  _clip = std::min(BulletCountInMagazine(), _stock);
}

void DefaultMagazine::Recount() {
  // Summed in 64 bits, as several large quantities together may exceed an int.
  std::int64_t sum = 0;
  for (const auto& ammo : _ammos->GetContainsItems()) {
    sum += ammo->Name() == _weaponData->BulletName ? ammo->Quantity() : 0;
  }
  const int stock = std::max(0, SaturateToInt(sum));
  if (stock != _stock) {
    _stock = stock;
    // Only lowers the clip: if the stock falls from 30 to 4, a clip of 10 becomes 4. Filling it is
    // left to a reload.
    _clip = std::min(_clip, stock);
    OnChangeBullet();
  }
}

// The group's notice reaches every magazine of the owner, this one included.
void DefaultMagazine::UseRoundOf(const std::shared_ptr<IAmmo>& ammo) {
  // Both counts drop before the group is told. The Recount that its notice causes here then finds
  // the same sum and raises no second event.
  --_clip;
  --_stock;
  ammo->Data()->ChangeQuantity(-1);
  _ammos->OnChangeItemQuantity(ammo);
  OnChangeBullet();
}

std::shared_ptr<IAmmo> DefaultMagazine::CurrentAmmo() const {
  return _ammos->GetByName(_weaponData->BulletName);
}

bool DefaultMagazine::RemoveSpentAmmo() {
  const auto ammo = CurrentAmmo();
  return ammo && ammo->Quantity() == 0 && _ammos->Remove(ammo) >= 0;
}

void DefaultMagazine::OnAmmoAdded() {
  Recount();
  // A clip with rounds left is not topped up; the new rounds only add to the stock.
  if (_clip == 0) {
    StartReload();
  }
}

void DefaultMagazine::OnAmmoQuantityChanged(const std::shared_ptr<IAmmo>& ammo, int) {
  // A removal already brings about a Recount through OnRemoveItem, so it is called here only when
  // nothing was removed.
  if (ammo->Name() == _weaponData->BulletName && !RemoveSpentAmmo()) {
    Recount();
  }
}

// The owner respawns with a full clip.
void DefaultMagazine::OnOwnerDied() {
  if (CanReload()) {
    // Skips StartReload, so no timer starts and OnReload is not raised.
    FillClip();
    OnChangeAmmo();
  }
}

}  // namespace ringfall::game
