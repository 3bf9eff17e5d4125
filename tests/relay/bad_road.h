#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "relay/loopback_socket.h"
#include "relay/transport/transport.h"

namespace relay {

// What a spoiled road does to each datagram, each way.
struct RoadFaults {
  int LossPercent = 25;
  int DoublePercent = 10;
  // Each datagram is delayed by at least `Delay`, and by less than `Delay + DelaySpread`, which
  // reorders them.
  Millis Delay{150};
  Millis DelaySpread{40};
};

// Stands between clients and a server, on loopback. Until it is spoiled it carries everything;
// while cut, it loses all.
class BadRoad {
 public:
  explicit BadRoad(uint16_t serverPort)
      : _serverPort(serverPort), _thread([this](const std::stop_token& stop) {
          for (; !stop.stop_requested(); std::this_thread::sleep_for(Millis(1))) {
            Forward();
          }
        }) {}

  Address Entrance() const { return {"127.0.0.1", _entrance.Port()}; }
  // Only once.
  void Spoil(RoadFaults faults = {}) {
    _faults = faults;
    _isSpoiled = true;
  }
  void Cut(bool isCut) { _isCut = isCut; }

 private:
  struct Parcel {
    const Socket* From;
    uint16_t To;
    Bytes Datagram;
  };

  void Forward() {
    while (const auto received = _entrance.Receive()) {
      Carry({&_exits[received->first], _serverPort, received->second});
    }
    for (const auto& [clientPort, exit] : _exits) {
      while (const auto received = exit.Receive()) {
        Carry({&_entrance, clientPort, received->second});
      }
    }
    while (!_onTheWay.empty() && _onTheWay.begin()->first <= std::chrono::steady_clock::now()) {
      const Parcel parcel = std::move(_onTheWay.extract(_onTheWay.begin()).mapped());
      parcel.From->SendTo(parcel.To, parcel.Datagram);
    }
  }

  void Carry(const Parcel& parcel) {
    const auto now = std::chrono::steady_clock::now();
    if (_isCut) {
      return;
    }
    if (!_isSpoiled) {
      _onTheWay.emplace(now, parcel);
      return;
    }
    const auto luck = static_cast<int>(_random() % 100);
    const int lost = _faults.LossPercent;
    for (int copies = luck < lost                           ? 0
                      : luck < lost + _faults.DoublePercent ? 2
                                                            : 1;
         copies > 0; --copies) {
      const auto spread = static_cast<unsigned>(_faults.DelaySpread.count());
      const Millis delay = _faults.Delay + Millis(spread > 0 ? _random() % spread : 0);
      _onTheWay.emplace(now + delay, parcel);
    }
  }

  uint16_t _serverPort;
  Socket _entrance;
  std::map<uint16_t, Socket> _exits;
  std::multimap<std::chrono::steady_clock::time_point, Parcel> _onTheWay;
  std::mt19937 _random{7};
  RoadFaults _faults;
  std::atomic<bool> _isSpoiled = false;
  std::atomic<bool> _isCut = false;
  std::jthread _thread;
};

}  // namespace relay
