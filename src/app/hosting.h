#pragma once

#include <filesystem>
#include <string>

#include "app/file_host.h"
#include "relay/log.h"
#include "relay/server/server_settings.h"

// What every form of our server has in common.
namespace ringfall::app {

// Throws unless the text is "HOST:PORT".
relay::Address ParseAddress(const std::string& text);

// Settings that let this build's clients in. Needs a current engine, for the resources.
relay::ServerSettings ServerSettingsFor(relay::Address listen);

// The shipped documents and pictures that the file host serves.
std::filesystem::path HostedFolder();

// Files and sockets that a server may hold open at once: a socket and a file for each download
// that its file host serves, and a few hundred for the relay, the log and, in a game that hosts
// its own, the game's own files, fonts and sounds.
constexpr size_t kDescriptorsToHost = 2 * size_t{FileHost::kMostConnections} + 256;

// Raises this process's soft limit of open descriptors, often 1,024, to the hard one, and warns
// when even that is below kDescriptorsToHost. Call it before the server starts.
void RaiseDescriptorLimit(const relay::Log& log);

}  // namespace ringfall::app
