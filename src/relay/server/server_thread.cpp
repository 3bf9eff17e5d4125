/*
 * Runs a Server on its own thread, which updates it in a steady beat until asked to stop.
 */
#include "relay/server/server_thread.h"

#include "relay/server/server.h"

namespace relay {

void RunInBatches(const std::stop_token& stop, const std::function<void()>& update) {
  constexpr Millis kBatchPeriod{5};
  while (!stop.stop_requested()) {
    // Measured from the start of the update, so a 2 ms update leaves a 3 ms sleep and one over 5
    // ms leaves none.
    const auto next = std::chrono::steady_clock::now() + kBatchPeriod;
    update();
    std::this_thread::sleep_until(next);
  }
}

ServerThread::ServerThread(ServerSettings settings, Log log)
    : _server(std::make_unique<Server>(_network, std::move(settings), std::move(log))),
      _address(_server->LocalAddress()),
      _thread([this](const std::stop_token& stop) {
        RunInBatches(stop, [this] { _server->Update(); });
      }) {}

// `_thread` is declared last and so destroyed first: std::jthread requests the stop and joins
// before `_server` and `_network` go.
ServerThread::~ServerThread() = default;

}  // namespace relay
