#pragma once

#include <filesystem>
#include <string>

#include "relay/server/server_settings.h"

// What every form of our server has in common.
namespace ringfall::app {

// Throws unless the text is "HOST:PORT".
relay::Address ParseAddress(const std::string& text);

// Settings that let this build's clients in. Needs a current engine, for the resources.
relay::ServerSettings ServerSettingsFor(relay::Address listen);

// The shipped documents and pictures that the file host serves.
std::filesystem::path HostedFolder();

}  // namespace ringfall::app
