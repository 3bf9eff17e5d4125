/*
 * Gives game time, and a date that follows a web server's clock once that is known. The routine
 * started by SyncDateTimeFromServer reads the response's date header and keeps the difference that
 * DateTime then subtracts.
 */
#include "core/providers/time_provider.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "core/lifecycle/kestrel_api.h"
#include "kestrel/io/http_request.h"
#include "kestrel/scene/time.h"
#include "services/plugins/settings/product_settings.h"

namespace ringfall::core {
namespace {

std::optional<DateTime> ParseHttpDate(const std::string& text) {
  std::istringstream stream(text);
  // Day and month names are matched by locale, and HTTP dates use the English ones.
  stream.imbue(std::locale::classic());
  std::tm fields{};
  if (!(stream >> std::get_time(&fields, "%a, %d %b %Y %H:%M:%S"))) {
    return std::nullopt;
  }
  return DateTime(std::chrono::seconds(timegm(&fields)));
}

}  // namespace

void KestrelKestrelTimeProvider::SyncDateTimeFromServer() {
  _api->StartCoroutineDelegate(Synchronize());
}

float KestrelKestrelTimeProvider::Time() const {
  return kestrel::Time::Now();
}

DateTime KestrelKestrelTimeProvider::DateTime() const {
  const Clock& clock = Clock::Current();
  // If the device showed 12:05 when the server said 12:00, the difference is 5 minutes, and 12:15
  // on the device gives 12:10.
  return _timeDiff ? clock.UtcNow() - *_timeDiff : clock.LocalNow();
}

Routine KestrelKestrelTimeProvider::Synchronize() {
  HttpRequest request(services::ProductSettings::Current().TimeUrl());
  while (!request.IsDone()) {
    co_await NextFrame();
  }
  const HttpResponse& response = request.Response();
  const auto serverTime = ParseHttpDate(response.Header("date").value_or(""));
  // A failed request or an unreadable date leaves an earlier difference in place.
  if (response.Error.empty() && serverTime) {
    _timeDiff = Clock::Current().UtcNow() - *serverTime;
  }
}

}  // namespace ringfall::core
