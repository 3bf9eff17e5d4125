#include "services/plugins/remote/file_host_data_loader.h"

#include "core/lifecycle/kestrel_api.h"
#include "kestrel/io/http_request.h"
#include "services/plugins/remote/downloaded_texture.h"
#include "services/plugins/remote/file_id.h"
#include "services/plugins/settings/product_settings.h"

namespace ringfall::services {
namespace {

void Answer(const Event<bool, const std::string&>& waiting, const HttpResponse& response,
            std::string_view) {
  waiting(response.Error.empty(), response.Body);
}

void Answer(const Event<bool, const std::shared_ptr<Texture>&>& waiting,
            const HttpResponse& response, std::string_view dataId) {
  const auto texture =
      response.Error.empty() ? DecodeDownloadedTexture(response.Body, dataId) : nullptr;
  waiting(texture != nullptr, texture);
}

}  // namespace

FileHostDataLoader::FileHostDataLoader(std::shared_ptr<core::IKestrelAPI> kestrelApi)
    : _kestrelApi(std::move(kestrelApi)) {}

void FileHostDataLoader::LoadString(const std::string& dataId, StringCallback onLoaded) {
  Load(_subscriberString, dataId, std::move(onLoaded));
}

void FileHostDataLoader::LoadTexture(const std::string& dataId, TextureCallback onLoaded) {
  Load(_subscriberTextures, dataId, std::move(onLoaded));
}

void FileHostDataLoader::Dispose() {
  _subscriberString.clear();
  _subscriberTextures.clear();
}

template <class File>
void FileHostDataLoader::Load(Subscribers<File>& subscribers, const std::string& dataId,
                              Delegate<bool, const File&> onLoaded) {
  if (!IsFileId(dataId)) {
    Log::Warning("Warning. A file with a malformed identifier was not downloaded.");
    onLoaded(false, File());
    return;
  }
  if (const auto running = subscribers[dataId].lock()) {
    running->Add(std::move(onLoaded));
    return;
  }
  auto waiting = std::make_shared<Waiting<File>>();
  waiting->Add(std::move(onLoaded));
  subscribers[dataId] = waiting;
  _kestrelApi->StartCoroutineDelegate(Download(&subscribers, dataId, std::move(waiting)));
}

template <class File>
Routine FileHostDataLoader::Download(Subscribers<File>* subscribers, std::string dataId,
                                     std::shared_ptr<Waiting<File>> waiting) {
  HttpRequest request(ProductSettings::Current().FileUrl(dataId));
  while (!request.IsDone()) {
    co_await NextFrame();
  }
  const auto listed = subscribers->find(dataId);
  if (listed == subscribers->end() || listed->second.lock() != waiting) {
    co_return;
  }
  // First, so that a request made from a callback starts a download of its own.
  subscribers->erase(listed);
  if (!request.Response().Error.empty()) {
    Log::Warning("Warning. A download from the file host failed: {}.", request.Response().Error);
  }
  Answer(*waiting, request.Response(), dataId);
}

}  // namespace ringfall::services
