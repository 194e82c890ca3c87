// BenchChild.h — the work of the benchmarks that measure a whole process: the benchmark program starts
// itself as `alienhunt_bench --bench-child MODE`, and main hands MODE here before any benchmark set-up.
#pragma once

#include <string_view>

// Runs one child mode ("menu", "play-level") and returns the process's exit code.
int RunBenchChild(std::string_view mode);
