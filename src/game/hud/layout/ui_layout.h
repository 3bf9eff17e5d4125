#pragma once

#include <string>
#include <vector>

#include "game/hud/layout/ui_layout_mode.h"
#include "kestrel/support/container.h"
#include "kestrel/support/disposable.h"
#include "kestrel/support/json_mapper.h"
#include "kestrel/support/math.h"

namespace kestrel {
class SceneObject;
}
namespace ringfall::core {
class IKestrelResourceProvider;
class SharedData;
}  // namespace ringfall::core

namespace ringfall::game {

// Where one widget lies. Each text is "x!y", with "." or "," before a fraction.
struct RectTransformInfoData {
  std::string AnchoredPosition;
  std::string SizeDelta;
  std::string AnchorMin;
  std::string AnchorMax;
  KESTREL_JSON(AnchoredPosition, SizeDelta, AnchorMin, AnchorMax);
};

// Arranges the children of the scene's "HUD" object. Each needs an entry in every layout.
class IUiLayoutDataProvider {
 public:
  virtual ~IUiLayoutDataProvider() = default;

  // A layout's resource is this path followed by the layout's name. The HUD must be active.
  virtual void LoadData(const std::string& jsonCommonPath) = 0;
  virtual void SelectMode(EGameUiLayoutMode layoutMode) = 0;
};

class UiLayoutDataProvider final : public IUiLayoutDataProvider {
 public:
  static constexpr const char* HudObjectName = "HUD";
  static constexpr const char* kLayoutsPath = "Jsons/UiLayout/";

  static Vec2 Vector2Parse(std::string_view text);

  using Inject = Needs<core::IKestrelResourceProvider>;
  explicit UiLayoutDataProvider(std::shared_ptr<core::IKestrelResourceProvider> resourceProvider)
      : _resourceProvider(std::move(resourceProvider)) {}

  void LoadData(const std::string& jsonCommonPath) override;
  void SelectMode(EGameUiLayoutMode layoutMode) override;

 private:
  using Layout = OrderedMap<std::string, RectTransformInfoData>;

  Layout LoadLayout(const std::string& path) const;

  std::shared_ptr<core::IKestrelResourceProvider> _resourceProvider;
  OrderedMap<EGameUiLayoutMode, Layout> _transformInfoAllModesDictionary;
  std::vector<Handle<SceneObject>> _hudComponentsFirstLevel;
};

// Keeps the HUD in the layout that the profile names.
class IUiLayoutDataProviderBuilder : public virtual IDisposable {
 public:
  virtual void Build() = 0;
};

class UiLayoutDataProviderBuilder final : public IUiLayoutDataProviderBuilder, public Listener {
 public:
  using Inject = Needs<core::SharedData, IUiLayoutDataProvider>;
  UiLayoutDataProviderBuilder(std::shared_ptr<core::SharedData> sharedData,
                              std::shared_ptr<IUiLayoutDataProvider> uiLayoutDataProvider);

  void Build() override;
  void Dispose() override;

 private:
  void Apply();

  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<IUiLayoutDataProvider> _uiLayoutDataProvider;
};

}  // namespace ringfall::game
