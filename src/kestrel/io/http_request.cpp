/*
 * Runs one GET on a curl multi handle that moves on only when its owner asks. IsDone() drives
 * Transfer::Advance(), during which curl hands the body to Receive(); at the end Finish() fills in
 * the status, the error and the headers. Curl holds a pointer to the Transfer, which therefore
 * must not move.
 */
#include "kestrel/io/http_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "kestrel/support/clock.h"
#include "kestrel/support/error.h"

namespace kestrel {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMs = 100;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because curl_strnequal stops after the given count, and would
  // take a mere prefix for a match.
  return a.size() == b.size() && curl_strnequal(a.data(), b.data(), a.size());
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  const auto found = std::ranges::find_if(
      Headers, [name](const auto& header) { return EqualIgnoringCase(header.first, name); });
  return found == Headers.end() ? std::nullopt : std::optional(found->second);
}

class HttpRequest::Transfer {
 public:
  Transfer(const std::string& url, HttpLimits limits) : _maxBytes(limits.MaxBytes) {
    if (!_easy || !_multi) {
      throw Error("Error. HTTP is not available.");
    }
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Curl counts in whole milliseconds: 20 seconds become 20000.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.TimeoutSeconds * 1000));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a slow name look-up.
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (IsOnThisMachine(url)) {
      // An empty name also overrides a proxy set in the environment, so a local server is asked
      // directly.
      Set(CURLOPT_PROXY, "");
    }
    curl_multi_add_handle(_multi.get(), _easy.get());
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // Detaches the request while both handles still exist; the members are destroyed after this.
  ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  const HttpResponse& Response() const { return _response; }

  // Does what can be done without waiting; true once the transfer has ended.
  bool Advance() {
    if (_done) {
      return true;
    }
    int count = 0;
    if (curl_multi_perform(_multi.get(), &count) != CURLM_OK) {
      // Without this the transfer would have no result, and Wait() could loop for ever.
      Finish(CURLE_FAILED_INIT);
    } else if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
      Finish(message->data.result);
    }
    return _done;
  }

  void Wait() {
    while (!Advance()) {
      curl_multi_poll(_multi.get(), nullptr, 0, kWaitSliceMs, nullptr);
    }
  }

 private:
  static bool IsOnThisMachine(std::string_view url) {
    // The colon ends the host name, so a longer name that begins with "localhost" does not match,
    // and neither does a URL without a port.
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // Checked before appending, so the body stays within the limit. With 10 bytes held and a limit
    // of 12, a piece of 2 is kept, while one of 3 ends the transfer with CURLE_WRITE_ERROR, which
    // Describe() words as a body too long.
    if (self._response.Body.size() + count > self._maxBytes) {
      return CURL_WRITEFUNC_ERROR;
    }
    self._response.Body.append(bytes, count);
    return count;
  }

  // curl_easy_setopt is variadic and converts nothing: numeric options must arrive as long, hence
  // the 1L above.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(_easy.get(), option, value);
  }

  void Finish(CURLcode result) {
    _done = true;
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Set before Describe(), which reads it.
    _response.Status = static_cast<int>(status);
    _response.Error = Describe(result);
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));) {
      // Request -1 means the last one, so after a redirect these are the final answer's headers.
      _response.Headers.emplace_back(header->name, header->value);
    }
  }

  std::string Describe(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) {
      return fmt::format("The body is longer than {} bytes", _maxBytes);
    }
    if (result != CURLE_OK) {
      return curl_easy_strerror(result);
    }
    return _response.Status / 100 == 2 ? "" : fmt::format("HTTP status {}", _response.Status);
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(),
                                                               &curl_multi_cleanup};
  std::size_t _maxBytes;
  HttpResponse _response;
  bool _done = false;
};

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits)
    : _transfer(std::make_unique<Transfer>(url, limits)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
  // The first call starts the transfer and answers false even if it ended at once.
  if (!std::exchange(_asked, true)) {
    _transfer->Advance();
    return false;
  }
  if (!Clock::Current().IsReal()) {
    _transfer->Wait();
  }
  return _transfer->Advance();
}

const HttpResponse& HttpRequest::Response() const {
  return _transfer->Response();
}

}  // namespace kestrel
