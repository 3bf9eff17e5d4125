/*
 * Runs the relay and the file host as one program until SIGINT or SIGTERM. Serve blocks those
 * signals, raises the descriptor limit and reads the settings before it starts a server thread.
 * The relay opens first, and the file host then takes the same host and port number over TCP. The
 * main thread afterwards only waits for a signal and shuts both down in order.
 */
#include <fmt/chrono.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <optional>

#include "app/command_line.h"
#include "app/file_host.h"
#include "app/hosting.h"
#include "relay/server/server_thread.h"
#include "services/plugins/settings/product_settings.h"

namespace ringfall::app {
namespace {

struct ServerOptions {
  std::string Listen;
  std::vector<std::string> Regions;
  std::filesystem::path Files = HostedFolder();
  // Both limits default to the relay's own, which capture_default_str then shows in the help.
  size_t MaxPeers = relay::ServerSettings().MaxPeers;
  size_t MaxPeersPerAddress = relay::ServerSettings().MaxPeersPerHost;
};

void AddServerOptions(CLI::App& line, ServerOptions& options) {
  constexpr size_t kMostPeers = 4095;
  line.add_option("--listen", options.Listen, "By default every address, at the game's own port")
      ->type_name("HOST:PORT");
  line.add_option("--region", options.Regions, "Sends a region to another server; repeatable")
      ->type_name("CODE=HOST:PORT");
  line.add_option("--files", options.Files, "Folder of the documents and pictures to serve")
      ->type_name("DIR");
  line.add_option("--max-peers", options.MaxPeers, "Connections at once")
      ->check(CLI::Range(size_t{1}, kMostPeers))
      ->capture_default_str();
  line.add_option("--max-peers-per-address", options.MaxPeersPerAddress, "The same, from one host")
      ->check(CLI::Range(size_t{1}, kMostPeers))
      ->capture_default_str();
}

void PointRegion(const std::string& setting, std::vector<relay::Region>& regions) {
  const size_t equals = setting.find('=');
  const auto region = std::ranges::find(regions, setting.substr(0, equals), &relay::Region::Code);
  // Without an equals sign substr yields the whole text, so a bare "eu" does find its region and
  // only the first test refuses it.
  if (equals == std::string::npos || region == regions.end()) {
    throw Error("Error. {:?} is not one of asia, ru, eu, us, jp, cae with an address.", setting);
  }
  // Passing through ParseAddress rejects a malformed address at startup, before it is stored for
  // clients.
  region->Address = ParseAddress(setting.substr(equals + 1)).ToString();
}

relay::ServerSettings ReadSettings(const ServerOptions& options) {
  // Only for the resources, which say what clients of this build expect.
  const Engine engine;
  // The port comes from the address that the game's clients use by default, so a server started
  // without --listen is where they look. The engine above must stay alive for this and for
  // ServerSettingsFor.
  const uint16_t usualPort = ParseAddress(services::ProductSettings::Current().NameServer).Port;
  relay::ServerSettings settings = ServerSettingsFor(
      options.Listen.empty() ? relay::Address{"0.0.0.0", usualPort} : ParseAddress(options.Listen));
  settings.MaxPeers = options.MaxPeers;
  settings.MaxPeersPerHost = options.MaxPeersPerAddress;
  for (const std::string& setting : options.Regions) {
    PointRegion(setting, settings.Regions);
  }
  return settings;
}

void Print(relay::ELogLevel, const std::string& line) {
  fmt::print("{:%F %T} {}\n", fmt::localtime(std::time(nullptr)), line);
  // Standard output is buffered in blocks when it is not a terminal, so without the flush log
  // lines would appear late.
  std::fflush(stdout);
}

// Call this before any thread starts, so that only sigwait hears the signals.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM}) {
    sigaddset(&signals, signal);
  }
  // New threads inherit this mask. In a thread without it, a stop signal would take its default
  // action and end the process before Serve could shut down.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

int Serve(const ServerOptions& options) {
  // With port 0 the system picks a free UDP port, whose TCP twin may be taken: then another is
  // tried.
  constexpr int kPortTries = 10;
  const sigset_t stopSignals = BlockStopSignals();
  RaiseDescriptorLimit(&Print);
  const relay::ServerSettings settings = ReadSettings(options);
  std::optional<relay::ServerThread> server;
  std::optional<FileHost> files;
  for (int attempt = 1; !files; ++attempt) {
    server.emplace(settings, &Print);
    try {
      // The relay's actual address is used, since with port 0 the settings do not hold the port
      // that was picked.
      files.emplace(server->LocalAddress().Host, server->LocalAddress().Port, options.Files);
    } catch (const std::exception&) {
      // A fixed port gets a single try, as another would ask for the same one. With port 0 the
      // tenth failure is passed on.
      if (settings.Listen.Port != 0 || attempt == kPortTries) {
        throw;
      }
      // Gives the UDP port back, so that the next round starts from a new pick.
      server.reset();
    }
  }
  const relay::Address& address = server->LocalAddress();
  Print(relay::ELogLevel::Info, fmt::format("Listening on {} (UDP and TCP)", address.ToString()));
  int signal = 0;
  sigwait(&stopSignals, &signal);
  Print(relay::ELogLevel::Info, "Stopping");
  // The relay first, as nothing holds it up; the file host then drops whatever is still open.
  server.reset();
  // Left to the end of the scope, the two would go in reverse order of declaration, the file host
  // first.
  files.reset();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ringfall::app

int main(int argc, char** argv) {
  using namespace ringfall;

  app::ServerOptions options;
  CLI::App line("Ringfall's multiplayer and file server", "./run server");
  app::AddServerOptions(line, options);
  CLI11_PARSE(line, argc, argv);
  // A bad region or address is found only in here, after parsing, so RunProgram reports it.
  return app::RunProgram([&] { return app::Serve(options); });
}
