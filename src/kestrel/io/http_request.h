#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrel {

struct HttpLimits {
  std::size_t MaxBytes = 8 << 20;
  float TimeoutSeconds = 20;  // Real time, for the whole transfer.
};

struct HttpResponse {
  std::string Error;  // Empty when the whole body came with a 2xx status.
  int Status = 0;     // 0 when no server answered.
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;

  // Names compare without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
};

// One HTTP or HTTPS GET. It starts no thread of ours: ask IsDone() once a frame to move it on.
// Destroying it cancels the transfer.
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& url, HttpLimits limits = {});
  ~HttpRequest();

  // The first call always answers false. On the real clock no call ever waits. On a stepped clock
  // the second call waits for the end, so that a run does not depend on the network's speed.
  bool IsDone();
  // Complete once IsDone() has answered true.
  const HttpResponse& Response() const;

 private:
  class Transfer;

  std::unique_ptr<Transfer> _transfer;
  bool _asked = false;
};

}  // namespace kestrel
