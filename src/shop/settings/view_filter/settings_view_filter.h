/*
 * Defines the view filter window's events, its results and its controller. The controller owns the
 * list of tiles and reads the chosen preset from the shared data, so there is no second copy to
 * keep in step. The binder must be set before Initialize, Show or Close.
 */
#pragma once

#include "core/windows/result_window.h"
#include "shop/view_filters/view_filter_data_provider.h"

namespace ringfall::core {
class IPoolWrapper;
class SharedData;
}  // namespace ringfall::core

namespace ringfall::services {
class ITranslator;
}

namespace ringfall::shop {

// Declared and not included, because the view's header includes this one.
class ViewFilterElementView;

KESTREL_ENUM(ESettingsViewFilterWindowResult, OnOpen, OnClose, OnBack);

// AttachView carries the tile's scene object. A choice has no unit here: it comes straight from
// the tile through its callback.
KESTREL_ENUM(ESettingsViewFilterLogicUnit, OnOpenButtonPress, OnCloseButtonPress, OnBackButtonPress,
             Open, Close, AttachView);

// Chooses the view filter, which shows from the next match on.
class ISettingsViewFilterController
    : public core::IResultWindow<ESettingsViewFilterLogicUnit, ESettingsViewFilterWindowResult> {
 public:
  // After the table of filters is loaded.
  virtual void Initialize() = 0;
};

class SettingsViewFilterController final
    : public core::ResultWindow<ISettingsViewFilterController> {
 public:
  // The name that the pool spawns a tile by.
  static constexpr const char* kTileName = "ViewFilterElement";

  using Inject =
      Needs<IViewFilterDataProvider, core::IPoolWrapper, core::SharedData,
            core::IKestrelResourceProvider, services::ITranslator, core::IAudioController>;
  SettingsViewFilterController(std::shared_ptr<IViewFilterDataProvider> filters,
                               std::shared_ptr<core::IPoolWrapper> pool,
                               std::shared_ptr<core::SharedData> sharedData,
                               std::shared_ptr<core::IKestrelResourceProvider> resources,
                               std::shared_ptr<services::ITranslator> translator,
                               std::shared_ptr<core::IAudioController> audio);

  void BinderInitialize(core::BinderRef<LogicUnit> binder) override;
  void Initialize() override;
  void Show() override { _binder->InvokeEvent(LogicUnit::Open); }
  void Close() override { _binder->InvokeEvent(LogicUnit::Close); }
  // Leaves the translator's language event before the base class is disposed.
  void Dispose() override;

 private:
  void AddTile(const ViewFilterData& filter);
  // Takes the preset index of the pressed tile, saves it, then renews the marks.
  void Choose(int presetIndex);
  // Sets every tile anew, so the previous choice is released without being remembered.
  void MarkChosen();
  void Translate();

  std::shared_ptr<IViewFilterDataProvider> _filters;
  std::shared_ptr<core::IPoolWrapper> _pool;
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<core::IKestrelResourceProvider> _resources;
  std::shared_ptr<services::ITranslator> _translator;
  // In the order of the filter data. MarkChosen and Translate go through it.
  std::vector<Handle<ViewFilterElementView>> _viewFilterViews;
};

}  // namespace ringfall::shop
