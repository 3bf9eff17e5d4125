#pragma once

#include <string_view>

// A new benchmark is a function declared here and a line in bench_main.cpp. It throws when what
// it measured went wrong.
namespace ringfall::bench {

// Prints one "name value unit" line.
void Report(std::string_view name, double value, std::string_view unit);

void BenchRelay();
// The game's own figures: simulation, frames, launch and memory.
void BenchSimulation();
void BenchFrames();
void BenchLaunch();
void BenchMemory();
// The two halves of BenchMemory, each run by it in a process of its own.
void BenchMemoryPeak();
void BenchMemoryGrowth();

}  // namespace ringfall::bench
