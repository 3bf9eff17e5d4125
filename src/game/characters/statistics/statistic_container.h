#pragma once

#include <memory>

#include "kestrel/support/disposable.h"
#include "kestrel/support/event.h"

namespace ringfall::services {
class INetworkProperties;
}

namespace ringfall::game {

// A character's score in this match, and its owner's two ratings.
class IStatisticContainer : public virtual IDisposable {
 public:
  virtual int Kills() const = 0;
  virtual int Deaths() const = 0;
  virtual int Assists() const = 0;
  virtual int InternalDanger() const = 0;
  virtual int PublicDanger() const = 0;

  virtual void SetKills(int kills) = 0;
  virtual void SetDeaths(int deaths) = 0;
  virtual void SetAssists(int assists) = 0;
  virtual void SetInternalDanger(int internalDanger) = 0;
  virtual void SetPublicDanger(int publicDanger) = 0;

  // From now on the setters publish to these properties, and the values follow them.
  virtual void SetNetworkPlayerProperties(
      Handle<services::INetworkProperties> networkPlayerProperties) = 0;

  // Raised by the setters only.
  Event<> OnChange;
};

}  // namespace ringfall::game
