#pragma once

#include "shop/view_filters/view_filter_data_provider.h"

namespace ringfall::core {
class SharedData;
}

namespace ringfall::shop {

class IViewFilterSettingsSetter {
 public:
  virtual ~IViewFilterSettingsSetter() = default;

  // Gives the scene the fog, sun and sky of the player's view filter, or else of preset 0.
  virtual void Initialize() = 0;
};

class ViewFilterSettingsSetter final : public IViewFilterSettingsSetter {
 public:
  using Inject = Needs<core::SharedData, IViewFilterDataProvider>;
  ViewFilterSettingsSetter(std::shared_ptr<core::SharedData> sharedData,
                           std::shared_ptr<IViewFilterDataProvider> filters)
      : _sharedData(std::move(sharedData)), _filters(std::move(filters)) {}

  void Initialize() override;

 private:
  std::shared_ptr<core::SharedData> _sharedData;
  std::shared_ptr<IViewFilterDataProvider> _filters;
};

}  // namespace ringfall::shop
