/*
 * Plays over UDP and keeps a server in the same process when nobody else holds the address. The
 * constructor and every Connect try to start one, and do nothing once it runs. A taken port is no
 * error, so a later Connect can take over after the other server has gone.
 */
#include "app/self_hosting_network.h"

#include "app/hosting.h"
#include "kestrel/support/error.h"
#include "kestrel/support/log.h"

namespace ringfall::app {
namespace {

// The server's thread has no engine, so this goes to the console.
void LogTrouble(relay::ELogLevel level, const std::string& line) {
  if (level <= relay::ELogLevel::Warning) {
    Log::Warning("Server: {}", line);
  }
}

}  // namespace

bool SelfHostingNetwork::CanHost(const relay::Address& address) {
  // Compares the text without looking the name up, so other spellings of this machine do not
  // count.
  return address.Host == "127.0.0.1" || address.Host == "localhost";
}

SelfHostingNetwork::SelfHostingNetwork(relay::ServerSettings settings)
    : _settings(std::move(settings)) {
  RaiseDescriptorLimit(&LogTrouble);
  HostIfNobodyDoes();
}

std::unique_ptr<relay::IConnection> SelfHostingNetwork::Connect(const relay::Address& address,
                                                                relay::Millis lossTimeout) {
  HostIfNobodyDoes();
  return _udp.Connect(address, lossTimeout);
}

std::unique_ptr<relay::IListener> SelfHostingNetwork::Listen(const relay::ListenOptions& options) {
  return _udp.Listen(options);
}

void SelfHostingNetwork::HostIfNobodyDoes() {
  if (_server) {
    return;
  }
  const relay::Address& address = _settings.Listen;
  try {
    // The relay comes first, because its claim on the port decides who hosts: if it throws, no
    // file host is tried. If only the file host fails, the relay stays and the game plays on
    // without remote documents.
    _server.emplace(_settings, &LogTrouble);
    Log::Info("Started a server inside the game, at {}", address.ToString());
    _files.emplace(address.Host, address.Port, HostedFolder());
  } catch (const relay::ListenError&) {
    // The port is taken, so somebody else is serving.
  } catch (const Error& error) {
    Log::Warning("Warning. Playing without remote documents: {}", error.what());
  }
}

}  // namespace ringfall::app
