/*
 * Carries one row through its stay outside the pool. Initialize hooks the button and notes the
 * normal colour, SetData fills in the texts, and Despawn undoes the hooks before returning the
 * row. SetState alters only the looks and the button; just a tap also calls the callback.
 */
#include "game/loot/take_window/item_view.h"

#include "core/pool/pool_wrapper.h"
#include "kestrel/scene/scene_object.h"
#include "services/plugins/localization/translator.h"

namespace ringfall::game {

const Color kGold = Rgb(0xF0C922);
// Multiplies the light letters, which could not be read on gold.
const Color kTintOnGold = Rgb(0x2A1A02);

void TakeBackpackItemView::Initialize(std::shared_ptr<core::IPoolWrapper> poolWrapper,
                                      std::shared_ptr<services::ITranslator> translator) {
  _poolWrapper = std::move(poolWrapper);
  _translator = std::move(translator);
  SelectItemButton->OnClick.Add(this, &TakeBackpackItemView::SelectItemButtonOnClick);
  _currentState = State::Normal;
  _normalColor = Background().GetColor();
}

// Needs the translator from Initialize. `_name` keeps the raw name even where a translation is
// shown, and the selection rules compare rows by it.
void TakeBackpackItemView::SetData(const IInventoryItemData& itemData) {
  _name = itemData.Name();
  _type = itemData.ItemType();
  const bool isArmor = _type == EInventoryItemType::Armor;
  const bool isNameAKey = isArmor || _type == EInventoryItemType::AidKit;
  NameText->SetText(isNameAKey ? _translator->Get(_name) : _name);
  QuantityText->SetText(_translator->Get(isArmor ? QuantityTextArmorKey : QuantityTextOtherKey));
  Icon->SetSprite(itemData.Icon());
  QuantityValueText->SetText(std::to_string(itemData.Quantity()));
}

void TakeBackpackItemView::SetState(State state) {
  _currentState = state;
  // DisabledSelected leaves the button as it was; the tap handler ignores taps in that state.
  if (state != State::DisabledSelected) {
    SelectItemButton->SetInteractable(state != State::Disabled);
  }
  const bool isGold = state == State::Selected || state == State::DisabledSelected;
  Background().SetColor(isGold ? kGold : _normalColor);
  for (const auto& text : {NameText, QuantityText, QuantityValueText}) {
    text->SetTint(isGold ? kTintOnGold : Color(1));
  }
}

void TakeBackpackItemView::Despawn() {
  // Takes the gold off first, because the next Initialize reads the background's colour as the
  // normal one.
  SetState(State::Normal);
  _onItemSelected = nullptr;
  // Without this, a reused row would be hooked twice and handle each tap twice.
  SelectItemButton->OnClick.RemoveAll(this);
  _poolWrapper->Despawn(Object());
}

Image& TakeBackpackItemView::Background() const {
  return SelectItemButton->Object().Require<Image>();
}

void TakeBackpackItemView::SelectItemButtonOnClick() {
  if (_currentState == State::Normal || _currentState == State::Selected) {
    const bool isSelected = _currentState == State::Normal;
    SetState(isSelected ? State::Selected : State::Normal);
    // Comes after SetState, so a callback that counts rows by state sees the new one. It is called
    // unchecked and has to be set before the row can be tapped.
    _onItemSelected(*this, isSelected);
  }
}

}  // namespace ringfall::game
