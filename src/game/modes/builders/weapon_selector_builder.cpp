/*
 * Builds two weapon selectors, one for each HUD layout, and keeps one in use. Build makes both up
 * front, hidden, then UpdateWeaponSelector picks by the profile's layout and runs again when the
 * profile changes. Switch does the exchange of scene object, container binding and current
 * selector.
 */
#include "game/modes/builders/weapon_selector_builder.h"

#include "core/profile/shared_data.h"
#include "game/inventory/selector/default_selector.h"
#include "game/inventory/selector/selector_view.h"
#include "kestrel/io/resources.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/template.h"

namespace ringfall::game {

void WeaponSelectorBuilder::Build(Handle<IPlayer> localPlayer,
                                  Handle<SceneObject> weaponSelectorParent) {
  _sharedData = _container->Resolve<core::SharedData>();
  _default =
      BuildVariant(kDefaultTemplate, EWeaponTypeView::Default, localPlayer, *weaponSelectorParent);
  _alternate = BuildVariant(kAlternateTemplate, EWeaponTypeView::Alternative, localPlayer,
                            *weaponSelectorParent);
  // Subscribed only now, since the handler needs both variants.
  _sharedData->OnChange.Add(this, &WeaponSelectorBuilder::UpdateWeaponSelector);
  UpdateWeaponSelector();
}

void WeaponSelectorBuilder::Dispose() {
  // Null when Build has not run, and so are both selectors below.
  if (_sharedData) {
    _sharedData->OnChange.RemoveAll(this);
  }
  for (const auto& selector : {_default.Selector, _alternate.Selector}) {
    if (selector) {
      selector->Dispose();
    }
  }
}

WeaponSelectorBuilder::Variant WeaponSelectorBuilder::BuildVariant(std::string_view templatePath,
                                                                   EWeaponTypeView type,
                                                                   const Handle<IPlayer>& player,
                                                                   SceneObject& parent) {
  SceneObject& object = Resources::Require<Template>(templatePath)->Instantiate(&parent);
  // Hidden until Switch shows it; otherwise both layouts could be on screen at once.
  object.SetActive(false);
  const auto selector =
      std::make_shared<WeaponSelector>(_container->Resolve<IWeaponDefaultSelector>());
  // Bound first, so the view is already attached when the selector is initialized.
  core::BinderExtension::Bind(selector, object.Get<WeaponSelectorView>());
  selector->Initialize(player, type);
  return {selector, object};
}

void WeaponSelectorBuilder::UpdateWeaponSelector() {
  // OnChange is not only about the layout, so a change of volume repeats the switch to the same
  // variant; a layout of neither kind changes nothing.
  if (_sharedData->GameUiLayoutMode == EGameUiLayoutMode::UiLayoutDefault) {
    Switch(_alternate, _default);
  } else if (_sharedData->GameUiLayoutMode == EGameUiLayoutMode::UiLayoutAlternate) {
    Switch(_default, _alternate);
  }
}

void WeaponSelectorBuilder::Switch(const Variant& from, const Variant& to) {
  from.Object->SetActive(false);
  // Makes later lookups of IWeaponSelector find the selector on screen.
  _container->BindInstance<IWeaponSelector>(to.Selector);
  to.Object->SetActive(true);
  to.Selector->UpdateView();
  _current = to.Selector;
}

}  // namespace ringfall::game
