/*
 * Turns command line words into GameOptions and wraps the body of main. AddGameOptions only
 * registers the options: values are stored, and its callbacks run, during the caller's later
 * parse. Both write through references, so the options object must outlive that parse. A bad
 * --scene or --set throws CLI::ValidationError, which the parse reports like any other bad
 * argument.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "kestrel/render/freed_memory.h"
#include "kestrel/support/text.h"

namespace ringfall::app {
namespace {

core::ESceneType ParseScene(const std::string& name) {
  const auto scene = EnumFromName<core::ESceneType>(name);
  if (!scene) {
    throw CLI::ValidationError("--scene", "there is no scene named " + name);
  }
  return *scene;
}

void AddOverride(const std::string& setting, core::DeveloperOptions& options) {
  const auto halves = Split(setting, '=');
  const auto property = EnumFromName<core::EConfigProperty>(halves.front());
  const auto value = ParseFloat(halves.back());
  // The count matters because only the two ends are read: A=B=3 would otherwise pass as A set to
  // 3.
  if (halves.size() != 2 || !property || !value) {
    throw CLI::ValidationError("--set", setting + " is not a configuration key and a number");
  }
  // A key given twice keeps its last number.
  options.ConfigOverrides[*property] = *value;
}

}  // namespace

void AddGameOptions(CLI::App& line, GameOptions& options) {
  line.add_option("--data", options.Engine.DataFolder, "Folder for the profile and logs")
      ->type_name("DIR");
  line.add_option("--server", options.Server, "The server to play on")->type_name("HOST:PORT");
  line.add_option("--seed", options.Engine.Seed, "Seed of the random source")->type_name("N");
  line.add_option_function<std::string>(
          "--scene", [&](const auto& name) { options.Developer.StartScene = ParseScene(name); },
          "Where to go once connected")
      ->type_name("NAME");
  line.add_option("--set", "One number of the main configuration; repeatable")
      ->type_name("KEY=VALUE")
      ->take_all()
      ->each([&](const std::string& setting) { AddOverride(setting, options.Developer); });
}

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts; an empty or relative one falls through to HOME. With
  // HOME=/home/player the folder is /home/player/.local/share/ringfall, and with HOME unset it
  // lies under the working directory.
  if (dataHome != nullptr && *dataHome == '/') {
    return std::filesystem::path(dataHome) / "ringfall";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/ringfall";
}

int RunProgram(const std::function<int()>& body) {
  kestrel::KeepFreedMemory();
  try {
    return body();
  } catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return EXIT_FAILURE;
  }
}

}  // namespace ringfall::app
