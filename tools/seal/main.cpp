// Encrypts a JSON document for the file host, with the product's password, salt and number.

#include <CLI/CLI.hpp>

#include "kestrel/io/files.h"
#include "kestrel/scene/engine.h"
#include "kestrel/support/json.h"
#include "services/plugins/cipher/security_data_provider.h"

namespace ringfall {
namespace {

// Parsing is only a check: the text is sealed exactly as it was read, with its spacing and key
// order. A missing or malformed input throws before the output is touched.
void Seal(const std::filesystem::path& input, const std::filesystem::path& output) {
  const std::optional<std::string> plaintext = ReadFile(input);
  if (!plaintext || !Json::TryParse(*plaintext)) {
    throw Error("Error. {} is no readable JSON file.", input.string());
  }
  WriteFile(output, services::SealDocument(*services::MakeEncryptController(), *plaintext));
}

}  // namespace
}  // namespace ringfall

int main(int argc, char** argv) {
  std::filesystem::path input;
  std::filesystem::path output;
  kestrel::EngineOptions options;
  CLI::App command("Seals a remote configuration document.");
  command.add_option("input", input, "The JSON document")->required();
  command.add_option("output", output, "The sealed file; name it by its file id")->required();
  command.add_option("--data", options.DataFolder, "A folder whose settings.json has other keys");
  // On a bad argument or a request for help this macro returns from main by itself, with the
  // parser's exit code.
  CLI11_PARSE(command, argc, argv);

  try {
    // Needs its name although nothing uses it: a nameless engine would be destroyed at the end of
    // this statement, before Seal runs.
    const kestrel::Engine engine(options);
    ringfall::Seal(input, output);
    return 0;
  } catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return 1;
  }
}
