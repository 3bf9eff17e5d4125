#pragma once

#include "services/plugins/ads/ads.h"

namespace ringfall::services {

// Whoever supplies and shows the adverts. A real provider goes behind this interface.
class IAdvertNetwork {
 public:
  virtual ~IAdvertNetwork() = default;

  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsReady(std::string_view placement) const = 0;
  // Answers exactly once: when the advert closes, or at once when it cannot be shown.
  virtual void Show(std::string_view placement, Delegate<EShowResult> onResult) = 0;
};

}  // namespace ringfall::services
