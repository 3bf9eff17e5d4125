#pragma once

#include <functional>
#include <string>

namespace relay {

enum class ELogLevel { Error, Warning, Info, Debug };

// Where a client or a server writes its lines. Called on the thread that updates it.
using Log = std::function<void(ELogLevel, const std::string&)>;

}  // namespace relay
