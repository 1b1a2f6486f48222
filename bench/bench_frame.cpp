/*
 * Times one headless World step of 1/60 second over a synthetic scene of 2,000 objects, after 60
 * untimed steps that make up one second of game time.
 */
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/testing/SyntheticScene.h"

namespace {

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    eng::World world(eng::Services::MakeHeadless());
    eng::SyntheticScene scene;
    scene.objects = static_cast<int>(state.range(0));
    scene.Build(world);
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Inverting the rate leaves seconds per object: a step of 100 microseconds over 2,000 objects
    // reads as 50 ns.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                    benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
