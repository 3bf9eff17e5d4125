#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "kestrel/scene/service.h"

namespace ringfall::core {

using ModelValues = std::map<std::string, std::any>;

struct ModelData {
  std::string Name;
  ModelValues Values;
  bool Enable = false;
};

struct CategoryData {
  std::string Name;
  std::vector<ModelData> Data;
  bool Enable = false;
};

// Where code may offer its models' values to a viewer. The game has no viewer, so nothing is kept.
class ModelDataTracker final : public Service<ModelDataTracker> {
 public:
  static ModelDataTracker& Instance() { return Current(); }
  static void DrawModel(std::string_view /*categoryName*/, std::string_view /*modelName*/,
                        const ModelValues& /*data*/) {}
  static void RemoveModel(std::string_view /*categoryName*/, std::string_view /*modelName*/) {}

  const std::vector<CategoryData>& GetModelDatas() const { return _data; }

 private:
  std::vector<CategoryData> _data;
};

}  // namespace ringfall::core
