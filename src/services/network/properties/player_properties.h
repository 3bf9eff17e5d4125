#pragma once

#include "kestrel/scene/component.h"
#include "services/network/properties/network_properties.h"

namespace ringfall::services {

// The properties of the player who owns this component's network object. Only that player can
// write them: on a copy, SetProperty does nothing.
class RelayPlayerProperties final : public Component, public RelayProperties {
 public:
  void Wake() override;

  void SetProperty(const std::string& propName, NetworkValue value) override;
  NetworkValue GetProperty(const std::string& propName) const override;
  // Clears the local player's set.
  void ClearProperties() override;

 private:
  int OwnerNumber() const;
};

}  // namespace ringfall::services
