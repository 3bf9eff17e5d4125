#pragma once

#include <functional>

#include "app/game.h"

namespace CLI {
class App;
}

namespace ringfall::app {

// Adds --data, --server, --seed, --scene and --set, which fill `options` when the line is parsed.
void AddGameOptions(CLI::App& line, GameOptions& options);

// Where saves and logs go unless --data names another folder.
std::filesystem::path DefaultDataFolder();

// The body of every program's main: prepares the process, and turns an exception into one line on
// standard error and a failing exit code.
int RunProgram(const std::function<int()>& body);

}  // namespace ringfall::app
