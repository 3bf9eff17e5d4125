/*
 * Shows the current map's texts and icon, and sends presses of the two arrows to the logic. The
 * texts are translated in the view, so a change of language redraws them without a new event from
 * the logic.
 */
#include "lobby/map_selector/map_selector_view.h"

#include "services/plugins/localization/lexicon.h"

namespace ringfall::lobby {

using enum EMapSelectorLogicUnit;
using services::Lexicon;

void MapSelectorControllerView::BinderInitialize(core::BinderRef<EMapSelectorLogicUnit> binder) {
  _binder = binder;
  _binder->AddListenerObject(ShowMapInfo, this, &MapSelectorControllerView::ShowMap);
  _binder->AddListenerObject(SetMapIcon, MapIcon, &Image::SetSprite);
  LeftButton->OnClick.Add(Sender(LeftButtonPress));
  RightButton->OnClick.Add(Sender(RightButtonPress));
  Lexicon::Current().OnLanguageSet.Add(this, &MapSelectorControllerView::Retranslate);
}

void MapSelectorControllerView::ShowMap(const MapInfoData& map) {
  // Kept so that Retranslate can look the translation keys up again later.
  _map = map;
  Retranslate();
}

void MapSelectorControllerView::Retranslate() {
  // The language can be set before the first map arrives.
  if (_map) {
    MapNameText->SetText(Lexicon::Current().Translate(_map->Name));
    DescriptionText->SetText(Lexicon::Current().Translate(_map->Description));
  }
}

}  // namespace ringfall::lobby
