#include "relay/server/server_thread.h"

#include "relay/server/server.h"

namespace relay {
namespace {

// What gathers for one peer in this time shares a datagram, and datagrams are what costs.
constexpr Millis kBatchPeriod{5};

}  // namespace

ServerThread::ServerThread(ServerSettings settings, Log log)
    : _server(std::make_unique<Server>(_network, std::move(settings), std::move(log))),
      _address(_server->LocalAddress()),
      _thread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
          const auto next = std::chrono::steady_clock::now() + kBatchPeriod;
          _server->Update();
          std::this_thread::sleep_until(next);
        }
      }) {}

ServerThread::~ServerThread() = default;

}  // namespace relay
