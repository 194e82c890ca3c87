#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/BenchChild.h"
#include "engine/core/EngineTypes.h"
#include "engine/core/TypeRegistry.h"

int main(int argc, char** argv) {
    engine::RegisterTypes(engine::TypeRegistry::Instance());
    if (argc == 3 && std::string_view(argv[1]) == "--bench-child") return RunBenchChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
