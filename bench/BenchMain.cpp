/*
 * Registers the engine's types before any benchmark runs, then hands over to Google Benchmark,
 * returning 1 on unrecognized arguments.
 */
#include <benchmark/benchmark.h>

#include "engine/core/EngineTypes.h"
#include "engine/core/TypeRegistry.h"

int main(int argc, char** argv) {
    engine::RegisterTypes(engine::TypeRegistry::Instance());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
