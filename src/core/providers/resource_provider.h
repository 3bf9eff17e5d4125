#pragma once

#include "kestrel/io/resources.h"

namespace ringfall::core {

// How logic objects reach the built-in resources. A test replaces one with Resources::Add.
class IKestrelResourceProvider {
 public:
  virtual ~IKestrelResourceProvider() = default;

  // Null when there is none.
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetPath) const {
    return Resources::Load<T>(assetPath);
  }

  template <class T>
  std::vector<std::shared_ptr<T>> LoadAssets(std::string_view assetsPath) const {
    return Resources::LoadAll<T>(assetsPath);
  }
};

class KestrelResourceProvider final : public IKestrelResourceProvider {};

}  // namespace ringfall::core
