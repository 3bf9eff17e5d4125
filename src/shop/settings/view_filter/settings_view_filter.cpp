/*
 * Fills the view filter window with one tile per filter and keeps the player's choice in the
 * shared data. Initialize creates the tiles, hands them to the view through the binder, then marks
 * and names them. A click returns through the tile's callback to Choose, and a change of language
 * runs Translate again. BinderInitialize must therefore come before Initialize.
 */
#include "shop/settings/view_filter/settings_view_filter.h"

#include "core/pool/pool_wrapper.h"
#include "core/profile/shared_data.h"
#include "core/providers/resource_provider.h"
#include "kestrel/render/texture.h"
#include "services/plugins/localization/translator.h"
#include "shop/settings/view_filter/settings_view_filter_view.h"

namespace ringfall::shop {

using enum ESettingsViewFilterLogicUnit;

SettingsViewFilterController::SettingsViewFilterController(
    std::shared_ptr<IViewFilterDataProvider> filters, std::shared_ptr<core::IPoolWrapper> pool,
    std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<core::IKestrelResourceProvider> resources,
    std::shared_ptr<services::ITranslator> translator,
    std::shared_ptr<core::IAudioController> audio)
    : ResultWindow(std::move(audio)),
      _filters(std::move(filters)),
      _pool(std::move(pool)),
      _sharedData(std::move(sharedData)),
      _resources(std::move(resources)),
      _translator(std::move(translator)) {}

void SettingsViewFilterController::BinderInitialize(core::BinderRef<LogicUnit> binder) {
  _binder = binder;
  ReportPress(OnOpenButtonPress, WindowResult::OnOpen);
  ReportPress(OnBackButtonPress, WindowResult::OnBack);
  ReportPress(OnCloseButtonPress, WindowResult::OnClose);
}

// Call it once, since each call adds a full set of tiles. Marking and translating come last
// because both walk the list that AddTile fills.
void SettingsViewFilterController::Initialize() {
  _translator->OnLanguageChange.Add(this, &SettingsViewFilterController::Translate);
  for (const ViewFilterData& filter : _filters->GetAllData()) {
    AddTile(filter);
  }
  MarkChosen();
  Translate();
}

void SettingsViewFilterController::Dispose() {
  // The translator is shared and may outlive this controller, so the subscription must go before
  // the rest is disposed.
  _translator->OnLanguageChange.RemoveAll(this);
  ResultWindow::Dispose();
}

void SettingsViewFilterController::AddTile(const ViewFilterData& filter) {
  // The spawned object must carry a ViewFilterElementView.
  auto& tile = Handle(_pool->Spawn(kTileName, {}, nullptr))->Require<ViewFilterElementView>();
  tile.Initialize(filter.PresetIndex, filter.PresetName,
                  _resources->LoadAsset<Texture>(filter.IconPath));
  tile.SetOnButtonClick({this, &SettingsViewFilterController::Choose});
  _viewFilterViews.push_back(tile);
  // Sent last, so the view receives a tile that already has its index, icon and callback.
  _binder->InvokeEvent(AttachView, &tile.Object());
}

void SettingsViewFilterController::Choose(int presetIndex) {
  // Must be set before MarkChosen, which compares the tiles with the stored preset and not with
  // the argument.
  _sharedData->ViewFilterPreset = presetIndex;
  _sharedData->Save();
  MarkChosen();
  Click();
}

void SettingsViewFilterController::MarkChosen() {
  for (const auto& tile : _viewFilterViews) {
    // With preset 2 stored, the tile of index 2 is selected and the others are released. If no
    // tile has the stored index, none is selected.
    tile->SetSelectedState(tile->Index() == _sharedData->ViewFilterPreset);
  }
}

void SettingsViewFilterController::Translate() {
  for (const auto& tile : _viewFilterViews) {
    // The tile keeps the key and not the translated text, so its name can be looked up anew in
    // each language.
    tile->SetName(_translator->Get(tile->NameKey()));
  }
}

}  // namespace ringfall::shop
