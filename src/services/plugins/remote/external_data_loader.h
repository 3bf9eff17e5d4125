#pragma once

#include <string>

#include "kestrel/support/delegate.h"
#include "kestrel/support/disposable.h"

namespace kestrel {
class Texture;
}

namespace ringfall::services {

// Each is given whether the file came, and the file.
using StringCallback = Delegate<bool, const std::string&>;
using TextureCallback = Delegate<bool, const std::shared_ptr<Texture>&>;

// Downloads files by identifier; requests for one that is under way share its download. A malformed
// identifier fails at once. A scene change or a disposal leaves those who wait unanswered.
class IExternalDataLoader : public virtual IDisposable {
 public:
  virtual void LoadString(const std::string& dataId, StringCallback onLoaded) = 0;
  virtual void LoadTexture(const std::string& dataId, TextureCallback onLoaded) = 0;
};

}  // namespace ringfall::services
