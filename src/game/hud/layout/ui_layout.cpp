/*
 * Arranges the HUD from text assets, one for each layout mode. LoadData reads them all and lists
 * the HUD's direct children; SelectMode then looks up each child by name and sets its position,
 * size and anchors. The builder applies the profile's mode at once and again whenever the profile
 * reports a change. LoadData must therefore come before Build, or SelectMode finds no layout and
 * throws.
 */
#include "game/hud/layout/ui_layout.h"

#include "core/profile/shared_data.h"
#include "core/providers/resource_provider.h"
#include "kestrel/scene/scene_object.h"
#include "kestrel/scene/scenes.h"
#include "kestrel/support/text.h"
#include "kestrel/ui/rect_transform.h"

namespace ringfall::game {

// "0.5!1" gives {0.5, 1}. A text without "!" has no second part, so y stays empty and the call
// throws. Parts after the second are ignored.
Vec2 UiLayoutDataProvider::Vector2Parse(std::string_view text) {
  const auto parts = Split(text, '!');
  const auto x = ParseFloat(parts[0]);
  const auto y = parts.size() > 1 ? ParseFloat(parts[1]) : std::nullopt;
  if (!x || !y) {
    throw Error("Error. \"{}\" is not two numbers.", text);
  }
  return {*x, *y};
}

void UiLayoutDataProvider::LoadData(const std::string& jsonCommonPath) {
  for (const auto mode : EnumValues<EGameUiLayoutMode>()) {
    // The name is appended directly, so the common path must end with its separator, as
    // kLayoutsPath does.
    _transformInfoAllModesDictionary[mode] = LoadLayout(jsonCommonPath + EnumName(mode));
  }
  const SceneObject* hud = Scenes::Current().FindObject(HudObjectName);
  if (hud == nullptr) {
    throw Error("Error. object {} doesn't exist in scene", HudObjectName);
  }
  // Listed once: a child that joins the HUD later is not arranged until LoadData runs again.
  _hudComponentsFirstLevel.assign(hud->Children().begin(), hud->Children().end());
}

UiLayoutDataProvider::Layout UiLayoutDataProvider::LoadLayout(const std::string& path) const {
  const auto asset = _resourceProvider->LoadAsset<TextAsset>(path);
  if (!asset) {
    throw Error("Error. Text asset {} has not found", path);
  }
  return JsonMapper::Current().FromText<Layout>(asset->Text);
}

void UiLayoutDataProvider::SelectMode(EGameUiLayoutMode layoutMode) {
  const Layout* layout = _transformInfoAllModesDictionary.Find(layoutMode);
  if (layout == nullptr) {
    throw Error("Error. Nu data for layout mode {}. Update data or jsons.", layoutMode);
  }
  for (const auto& child : _hudComponentsFirstLevel) {
    // The loop goes over children, not entries, so an entry without a child is ignored while a
    // child without an entry throws.
    const RectTransformInfoData* info = layout->Find(child->Name());
    if (info == nullptr) {
      throw Error("Error. No such value {} in transformInfoDictionary. Update data or jsons.",
                  child->Name());
    }
    auto& transform = child->Require<RectTransform>();
    transform.SetAnchoredPosition(Vector2Parse(info->AnchoredPosition));
    transform.SetSizeDelta(Vector2Parse(info->SizeDelta));
    transform.SetAnchors(Vector2Parse(info->AnchorMin), Vector2Parse(info->AnchorMax));
  }
}

UiLayoutDataProviderBuilder::UiLayoutDataProviderBuilder(
    std::shared_ptr<core::SharedData> sharedData,
    std::shared_ptr<IUiLayoutDataProvider> uiLayoutDataProvider)
    : _sharedData(std::move(sharedData)), _uiLayoutDataProvider(std::move(uiLayoutDataProvider)) {}

void UiLayoutDataProviderBuilder::Build() {
  _sharedData->OnChange.Add(this, &UiLayoutDataProviderBuilder::Apply);
  // The subscription covers later changes; this call covers the mode that is already set.
  Apply();
}

void UiLayoutDataProviderBuilder::Dispose() {
  _sharedData->OnChange.RemoveAll(this);
}

// Sets the whole layout again on every change, without comparing the mode to the last one.
void UiLayoutDataProviderBuilder::Apply() {
  _uiLayoutDataProvider->SelectMode(_sharedData->GameUiLayoutMode);
}

}  // namespace ringfall::game
