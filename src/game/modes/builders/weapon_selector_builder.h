/*
 * Declares the holder of the two weapon selectors and of the choice between them. A Variant pairs
 * a selector with its scene object, so that the two are switched together. Build must run before
 * the selector is asked for; from then on the current one follows the profile's layout until
 * Dispose.
 */
#pragma once

#include "game/inventory/selector/weapon_selector.h"
#include "kestrel/support/container.h"

namespace kestrel {
class SceneObject;
}

namespace ringfall::core {
class SharedData;
}

namespace ringfall::game {

// Makes a weapon selector for each HUD layout. The profile's one shows, and is the container's
// IWeaponSelector.
class IWeaponSelectorBuilder : public virtual IDisposable {
 public:
  // Null before Build.
  virtual std::shared_ptr<IWeaponSelector> CurrentWeaponSelector() const = 0;
  virtual void Build(Handle<IPlayer> localPlayer, Handle<SceneObject> weaponSelectorParent) = 0;
};

class WeaponSelectorBuilder final : public IWeaponSelectorBuilder, public Listener {
 public:
  // Both templates must carry a WeaponSelectorView, which BuildVariant fetches to bind the
  // selector to.
  static constexpr char kDefaultTemplate[] = "WeaponSelectorDefault";
  static constexpr char kAlternateTemplate[] = "WeaponSelectorAlternate";

  using Inject = Needs<Container>;
  explicit WeaponSelectorBuilder(Handle<Container> container) : _container(std::move(container)) {}

  std::shared_ptr<IWeaponSelector> CurrentWeaponSelector() const override { return _current; }
  void Build(Handle<IPlayer> localPlayer, Handle<SceneObject> weaponSelectorParent) override;
  void Dispose() override;

 private:
  struct Variant {
    std::shared_ptr<IWeaponSelector> Selector;
    Handle<SceneObject> Object;
  };

  Variant BuildVariant(std::string_view templatePath, EWeaponTypeView type,
                       const Handle<IPlayer>& player, SceneObject& parent);
  void UpdateWeaponSelector();
  void Switch(const Variant& from, const Variant& to);

  Handle<Container> _container;
  // Resolved in Build, so null means that there is nothing to unsubscribe from.
  std::shared_ptr<core::SharedData> _sharedData;
  Variant _default;
  Variant _alternate;
  // The Selector of _default or _alternate, whichever Switch showed last.
  std::shared_ptr<IWeaponSelector> _current;
};

}  // namespace ringfall::game
