#pragma once

#include <string>
#include <vector>

#include "relay/protocol/notices.h"
#include "relay/transport/transport.h"

namespace relay {

struct ServerSettings {
  // Port 0 takes any free one.
  Address Listen{"127.0.0.1", 0};

  // Only clients with the same two are let in.
  std::string AppId;
  std::string AppVersion;

  // Those without an address are served here, all from one set of rooms.
  std::vector<Region> Regions{{"asia"}, {"ru"}, {"eu"}, {"us"}, {"jp"}, {"cae"}};

  size_t MaxPeers = 1024;
  size_t MaxPeersPerHost = 64;
  Millis LossTimeout{10000};

  // For each peer.
  double MaxMessagesPerSecond = 1000;
  double MaxBytesPerSecond = 256 * 1024;
  size_t MaxBacklogBytes = 8 * 1024 * 1024;
};

}  // namespace relay
