#include "app/hosting.h"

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
  const auto client = services::RelaySettings::LoadFrom(services::kRelayConfigPath);
  return {.Listen = std::move(listen), .AppId = client.AppId, .AppVersion = client.Version};
}

std::filesystem::path HostedFolder() {
  return ProgramFolder() / "data/generated/Hosted";
}

}  // namespace ringfall::app
