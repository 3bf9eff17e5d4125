#pragma once

#include "game/inventory/items/item_data.h"
#include "game/loot/take_window/item_state.h"
#include "kestrel/ui/control.h"
#include "kestrel/ui/image.h"
#include "kestrel/ui/text.h"

namespace ringfall::core {
class IPoolWrapper;
}
namespace ringfall::services {
class ITranslator;
}

namespace ringfall::game {

// One pooled row of the take window. A tap moves it between Normal and Selected.
class TakeBackpackItemView final : public Component {
 public:
  using State = EInventoryGroupBackpackItemState;
  // With whether the row is selected now.
  using TapCallback = Delegate<TakeBackpackItemView&, bool>;

  static constexpr char QuantityTextArmorKey[] = "QUANTITY_TEXT_ARMOR";
  static constexpr char QuantityTextOtherKey[] = "QUANTITY_TEXT";

  const std::string& Name() const { return _name; }
  EInventoryItemType Type() const { return _type; }
  State CurrentState() const { return _currentState; }

  // Each time that it leaves the pool.
  void Initialize(std::shared_ptr<core::IPoolWrapper> poolWrapper,
                  std::shared_ptr<services::ITranslator> translator);
  void SetData(const IInventoryItemData& itemData);
  void SetOnItemSelectedChange(TapCallback onItemSelected) {
    _onItemSelected = std::move(onItemSelected);
  }
  void SetState(State state);
  void Despawn();

  Handle<Text> NameText;
  Handle<Image> Icon;
  Handle<Text> QuantityText;
  Handle<Text> QuantityValueText;
  // The image on its object shows the state.
  Handle<Button> SelectItemButton;

 private:
  Image& Background() const;
  void SelectItemButtonOnClick();

  std::string _name;
  EInventoryItemType _type{};
  State _currentState = State::Normal;
  std::shared_ptr<core::IPoolWrapper> _poolWrapper;
  std::shared_ptr<services::ITranslator> _translator;
  Color _normalColor{1};
  TapCallback _onItemSelected;
};

}  // namespace ringfall::game
