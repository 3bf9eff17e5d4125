/*
 * Reads the options and the script, plays the script in a single driver and quits the game. The
 * script is read before the driver exists, so an unreadable path fails without starting a game.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "kestrel/io/files.h"

namespace {

std::string ReadScript(const std::string& path) {
  if (path == "-") {
    // Reads to the end of the input, so nothing plays until standard input is closed.
    return {std::istreambuf_iterator<char>(std::cin), {}};
  }
  const std::optional<std::string> script = kestrel::ReadFile(path);
  if (!script) {
    throw kestrel::Error("Cannot read the script {}", path);
  }
  return *script;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ringfall;

  app::GameOptions options;
  options.Engine = {.Seed = std::nullopt, .DataFolder = app::DefaultDataFolder()};
  std::string path;
  CLI::App line("Plays Ringfall by a script", "./run drive");
  app::AddGameOptions(line, options);
  line.add_flag_callback(
      "--window", [&] { options.Engine.Display = EDisplay::Window; },
      "Shows the game in a window as it plays");
  line.add_option("SCRIPT", path, "One command a line; - for standard input")->required();
  CLI11_PARSE(line, argc, argv);
  // A run on a private server repeats exactly; players who share a server must differ.
  if (!options.Engine.Seed && options.Server.empty()) {
    options.Engine.Seed = 1;
  }

  return app::RunProgram([&] {
    const std::string script = ReadScript(path);
    drive::Driver driver(options);
    drive::RunScript(driver, script, path, std::cout);
    // Reached only when the script succeeds; after an exception the driver's destructor ends the
    // game without this step.
    driver.Quit();
    return EXIT_SUCCESS;
  });
}
