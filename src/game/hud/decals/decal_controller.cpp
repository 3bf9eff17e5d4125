/*
 * Keeps one pooled label for each character except the local player. UpdateList runs when the
 * storage changes, returning the labels of departed characters to the pool and spawning new ones;
 * CustomUpdate refreshes hit points and positions, then orders the labels by distance. Visibility
 * and draw distance are stored as well as applied, so labels spawned later get them too. The
 * binder announces each new label to the view, which gives it a parent.
 */
#include "game/hud/decals/decal_controller.h"

#include <algorithm>

#include "game/characters/model/character_model.h"
#include "game/characters/registry/characters_storage.h"
#include "game/hud/decals/decal_view.h"
#include "game/hud/pooled_widget.h"

namespace ringfall::game {

DecalController::DecalController(std::shared_ptr<ICharactersStorage> charactersStorage,
                                 std::shared_ptr<core::IPoolWrapper> poolWrapper)
    : _charactersStorage(std::move(charactersStorage)), _poolWrapper(std::move(poolWrapper)) {
  _charactersStorage->OnChange.Add(this, &DecalController::UpdateList);
}

void DecalController::BinderInitialize(core::BinderRef<EDecalLogicUnit> binder) {
  _binder = binder;
  // When the view is destroyed, this stops following the storage.
  _binder->AddListenerObject(EDecalLogicUnit::DestroyByView, this, &DecalController::Dispose);
}

void DecalController::Dispose() {
  _charactersStorage->OnChange.RemoveAll(this);
}

void DecalController::SetVisible(bool state) {
  _isVisible = state;
  for (const auto& [character, decal] : _characterDecals) {
    // Needed in both directions, because CustomUpdate returns early while the labels are hidden
    // and so could not hide them. A label turned on here may be hidden again by the next update if
    // its character is dead or out of range.
    decal->Object().SetActive(state);
  }
}

void DecalController::SetVisibleNickname(bool isVisible) {
  _isVisibleNickname = isVisible;
  ApplySettings();
}

void DecalController::SetVisibleHp(bool isVisible) {
  _isVisibleHp = isVisible;
  ApplySettings();
}

void DecalController::SetMaxDistanceForDraw(float distance) {
  _maxDistanceForDraw = distance;
  ApplySettings();
}

void DecalController::ApplySettings() const {
  for (const auto& [character, decal] : _characterDecals) {
    decal->SetVisibleHp(_isVisibleHp);
    decal->SetVisibleNickname(_isVisibleNickname);
    decal->SetMaxDistanceForDraw(_maxDistanceForDraw);
  }
}

void DecalController::UpdateList() {
  const auto characters = _charactersStorage->GetCharacters();
  for (const auto& character : _characterDecals.Keys()) {
    if (std::ranges::find(characters, character) == characters.end()) {
      // Despawned before the removal, because the label is reached through its map entry.
      _poolWrapper->Despawn((*_characterDecals.Find(character))->Object());
      _characterDecals.Remove(character);
    }
  }
  for (const auto& character : characters) {
    if (character->IsLocalPlayer()) {
      _localCharacter = character;
    } else if (!_characterDecals.Contains(character)) {
      AddDecal(character);
    }
  }
  // Covers the labels spawned just above as well, which may come from the pool with the settings
  // of an earlier use.
  ApplySettings();
}

void DecalController::AddDecal(const std::shared_ptr<ICharacter>& character) {
  // When no label can be spawned, the character stays out of the map, and the next UpdateList
  // tries again.
  if (auto* decal = SpawnWidget<DecalView>(*_poolWrapper, kDecalTemplate)) {
    decal->SetNickname(character->Model()->Nickname());
    decal->Object().SetActive(_isVisible);
    _characterDecals[character] = decal;
    _binder->InvokeEvent(EDecalLogicUnit::AddNewDecal, &decal->Object());
  }
}

void DecalController::CustomUpdate(float) {
  if (!_isVisible || !_localCharacter) {
    return;
  }
  const Vec3 self = _localCharacter->Model()->Position();
  // Refilled from empty each frame, so that no pointer to a label despawned since the last frame
  // is used.
  _drawOrder.clear();
  for (const auto& [character, decal] : _characterDecals) {
    const auto model = character->Model();
    if (model->IsLive() && model->IsVisible()) {
      const float distance = Distance(self, model->Position());
      decal->UpdateHp(model->Hp(), model->MaxHp());
      decal->UpdatePosition(model->ViewPosition(), distance);
      // A label that UpdatePosition has just hidden for its distance still takes a place in the
      // order, which does no harm as it is not drawn.
      _drawOrder.emplace_back(distance, decal.Get());
    } else {
      decal->Object().SetActive(false);
    }
  }
  // The labels of nearer characters are drawn later, over those of the characters behind them.
  std::ranges::sort(_drawOrder, std::greater{}, &std::pair<float, DecalView*>::first);
  // The farthest label comes first: characters at 40, 12 and 5 m get indices 0, 1 and 2. Labels
  // already in place are left alone, which avoids needless reordering.
  for (int index = 0; index < std::ssize(_drawOrder); ++index) {
    if (SceneObject& label = _drawOrder[index].second->Object(); label.SiblingIndex() != index) {
      label.SetSiblingIndex(index);
    }
  }
}

}  // namespace ringfall::game
