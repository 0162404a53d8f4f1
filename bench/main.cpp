// The benchmarks' shared entry point: engine log lines would only blur the figures.
#include <benchmark/benchmark.h>

#include "platform/log.h"

int main(int argc, char** argv) {
    eng::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
