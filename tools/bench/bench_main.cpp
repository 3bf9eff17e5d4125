/*
 * Runs the game's benchmarks by name, one after another in this process: without a name those of
 * the first table in its order, with a name the one that matches in either table.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "bench/bench.h"

namespace ringfall::bench {
namespace {

const std::vector<std::pair<std::string, void (*)()>> kBenchmarks{
    {"sim", &BenchSimulation}, {"frame", &BenchFrames}, {"launch", &BenchLaunch},
    {"memory", &BenchMemory},  {"relay", &BenchRelay},
};

// Not run by default: the memory benchmark starts these in processes of their own.
const std::vector<std::pair<std::string, void (*)()>> kParts{
    {"memory-peak", &BenchMemoryPeak},
    {"memory-growth", &BenchMemoryGrowth},
};

}  // namespace

void Report(std::string_view name, double value, std::string_view unit) {
  // Whole values and those from 1000 up print without decimals, the others with three: 20 gives
  // 20, 1234.56 gives 1235 and 0.5 gives 0.500.
  fmt::print("{} {:.{}f} {}\n", name, value, value == std::round(value) || value >= 1000 ? 0 : 3,
             unit);
  std::fflush(stdout);
}

}  // namespace ringfall::bench

int main(int argc, char** argv) {
  using namespace ringfall;

  std::string chosen;
  CLI::App line("Ringfall's benchmarks", "./run bench");
  line.add_option("NAME", chosen, "The one to run; by default all")
      ->check(CLI::IsMember(bench::kBenchmarks) | CLI::IsMember(bench::kParts));
  CLI11_PARSE(line, argc, argv);

  return app::RunProgram([&] {
    // With no name given, the empty string equals none of these, so a plain run passes them by.
    for (const auto& [name, run] : bench::kParts) {
      if (chosen == name) {
        run();
      }
    }
    for (const auto& [name, run] : bench::kBenchmarks) {
      if (chosen.empty() || chosen == name) {
        run();
      }
    }
    return EXIT_SUCCESS;
  });
}
