/*
 * Runs the chosen generators in parallel, each on its own thread, and turns the first failure into
 * a message and exit code 1.
 */
#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <vector>

#include "assetgen/generators.h"

namespace assetgen {
namespace {

// With no names, runs every generator.
void Generate(const Output& output, const std::vector<std::string_view>& names) {
  // All names are checked before anything starts, so a misspelt one leaves no files written.
  for (const std::string_view name : names) {
    if (std::ranges::count(kGenerators, name, &Generator::Name) == 0) {
      throw std::runtime_error(fmt::format("there is no generator '{}'", name));
    }
  }
  std::vector<std::future<void>> runs;
  for (const Generator& generator : kGenerators) {
    if (names.empty() || std::ranges::count(names, generator.Name) > 0) {
      runs.push_back(std::async(std::launch::async, generator.Run, std::cref(output)));
    }
  }
  // Rethrows a generator's exception. The remaining futures still wait for their threads on
  // destruction, so `output` outlives every run.
  for (std::future<void>& run : runs) {
    run.get();
  }
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
  if (argc < 2) {
    fmt::print(stderr, "usage: assetgen OUT_DIR [GENERATOR...]\n");
    return 2;
  }
  try {
    assetgen::Generate(assetgen::Output(argv[1]), {argv + 2, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "assetgen: {}\n", error.what());
    return 1;
  }
}
