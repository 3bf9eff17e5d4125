/*
 * Gathers the steps that a dedicated server and a game hosting its own share: reading addresses,
 * building relay settings and making room for descriptors.
 */
#include "app/hosting.h"

#include <sys/resource.h>

#include <fmt/format.h>

#include "kestrel/io/files.h"
#include "kestrel/support/error.h"
#include "services/network/connection/relay_settings.h"

namespace ringfall::app {

relay::Address ParseAddress(const std::string& text) {
  const std::optional<relay::Address> address = relay::Address::Parse(text);
  if (!address) {
    throw Error("Error. The address {:?} is not of the form HOST:PORT.", text);
  }
  return *address;
}

relay::ServerSettings ServerSettingsFor(relay::Address listen) {
  // The app id and version come from the clients' own relay configuration, so both sides agree on
  // them.
  const auto client = services::RelaySettings::LoadFrom(services::kRelayConfigPath);
  return {.Listen = std::move(listen), .AppId = client.AppId, .AppVersion = client.Version};
}

std::filesystem::path HostedFolder() {
  return ProgramFolder() / "data/generated/Hosted";
}

void RaiseDescriptorLimit(const relay::Log& log) {
  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  const rlimit raised{descriptors.rlim_max, descriptors.rlim_max};
  // If raising fails, the old values stay and the check below judges those. A hard limit of 4,096
  // passes it, since 2 * 1024 + 256 is 2,304; one of 2,048 brings the warning.
  if (descriptors.rlim_cur < raised.rlim_cur && setrlimit(RLIMIT_NOFILE, &raised) == 0) {
    descriptors = raised;
  }
  if (descriptors.rlim_cur < kDescriptorsToHost) {
    log(relay::ELogLevel::Warning,
        fmt::format("Warning. This process may open {} files and sockets at once, fewer than the "
                    "{} that a full file host needs; beyond them it answers downloads with 503.",
                    descriptors.rlim_cur, kDescriptorsToHost));
  }
}

}  // namespace ringfall::app
