#pragma once

#include <map>

#include "kestrel/scene/routine.h"
#include "kestrel/support/container.h"
#include "kestrel/support/event.h"
#include "services/plugins/remote/external_data_loader.h"

namespace ringfall::core {
class IKestrelAPI;
}

namespace ringfall::services {

class FileHostDataLoader final : public IExternalDataLoader, public Listener {
 public:
  using Inject = Needs<core::IKestrelAPI>;
  explicit FileHostDataLoader(std::shared_ptr<core::IKestrelAPI> kestrelApi);

  void LoadString(const std::string& dataId, StringCallback onLoaded) override;
  void LoadTexture(const std::string& dataId, TextureCallback onLoaded) override;
  void Dispose() override;

 private:
  template <class File>
  using Waiting = Event<bool, const File&>;
  // A download's routine owns its waiting list, so that stopping the one drops the other.
  template <class File>
  using Subscribers = std::map<std::string, std::weak_ptr<Waiting<File>>>;

  template <class File>
  void Load(Subscribers<File>& subscribers, const std::string& dataId,
            Delegate<bool, const File&> onLoaded);
  template <class File>
  Routine Download(Subscribers<File>* subscribers, std::string dataId,
                   std::shared_ptr<Waiting<File>> waiting);

  std::shared_ptr<core::IKestrelAPI> _kestrelApi;
  Subscribers<std::string> _subscriberString;
  Subscribers<std::shared_ptr<Texture>> _subscriberTextures;
};

}  // namespace ringfall::services
