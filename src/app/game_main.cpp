/*
 * Fills the options with defaults, lets the command line overwrite what it names, then builds,
 * starts and runs one windowed game inside RunProgram.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "kestrel/io/crash_reports.h"

int main(int argc, char** argv) {
  using namespace ringfall;

  app::GameOptions options;
  options.Engine = {.Title = "Ringfall",
                    .Display = EDisplay::Window,
                    .HasSound = true,
                    .DeviceClock = Clock::Real(),
                    .Seed = std::nullopt,
                    .DataFolder = app::DefaultDataFolder()};
  CLI::App line("Ringfall, an online shooter", "./run play");
  app::AddGameOptions(line, options);
  CLI11_PARSE(line, argc, argv);

  return app::RunProgram([&] {
    app::Game game(options);
    CrashReports::Current().Watch();
    game.Start();
    game.Engine().Run();
    // A halt during Start returns normally instead of throwing, so failure has to be read from
    // HaltedBy.
    return game.Engine().HaltedBy().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
  });
}
