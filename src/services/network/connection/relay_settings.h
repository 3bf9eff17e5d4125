#pragma once

#include <string>

#include "services/network/cloud_region_code.h"

namespace ringfall::services {

KESTREL_ENUM(ERelayDebugLevel, OFF, ERROR, WARNING, INFO, ALL);
KESTREL_ENUM(ERelayLogLevel, ErrorsOnly, Informational, Full);

inline constexpr std::string_view kRelayConfigPath = "Jsons/RelayConfig";

struct RelaySettings {
  // Throws a DamagedFile, naming the file, when the resource, one of its seven keys or a value's
  // name is missing.
  static RelaySettings LoadFrom(std::string_view assetPath);

  std::string AppId;
  std::string Version;
  ERelayDebugLevel DebugLevel = ERelayDebugLevel::OFF;
  ERelayLogLevel RelayLogLevel = ERelayLogLevel::ErrorsOnly;
  // How many seconds each step of connecting may take.
  float TimeOut = 0;
  CloudRegionCode DefaultRegion = CloudRegionCode::none;
  // How many milliseconds the server may stay silent.
  int DisconnectTimeout = 0;
};

}  // namespace ringfall::services
