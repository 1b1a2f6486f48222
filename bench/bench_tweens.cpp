#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "CountingAllocator.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenEngine.h"

// The benchmark binary links the tests' counting allocator, so the tween benchmarks can show that
// an update allocates nothing.
namespace {

constexpr float FRAME = 1.0f / 60;

// Runs the updates, then reports time per tween, allocations per update and pool growth.
template <class Body> void Measure(benchmark::State& state, eng::World& world, int tweens, Body&& body) {
    eng::TweenEngine& engine = world.Tweens();
    for (int i = 0; i < 3; ++i) body(); // lists the new tweens and warms the caches
    const std::size_t poolBefore = engine.PoolSize();
    alloc_test::StartCounting();
    for (auto _ : state) body();
    const std::size_t allocations = alloc_test::StopCounting();
    state.SetItemsProcessed(state.iterations() * tweens);
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(tweens),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    state.counters["allocs_per_update"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["pool_growth"] = static_cast<double>(engine.PoolSize() - poolBefore);
    state.counters["active"] = engine.ActiveCount();
}

void BM_FloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::World world(eng::Services::MakeHeadless());
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (float& v : values) eng::Tweens::FloatRef(v, 1, 1).SetLoops(-1, eng::LoopType::Yoyo);
    Measure(state, world, count, [&] { world.Tweens().Update(eng::TweenUpdate::Normal, FRAME); });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PositionTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::World world(eng::Services::MakeHeadless());
    for (int i = 0; i < count; ++i) {
        eng::Transform& t = world.CreateObject("coin").GetTransform();
        eng::Tweens::LocalMove(t, {static_cast<float>(i % 7), 1, 2}, 1).SetLoops(-1, eng::LoopType::Yoyo);
    }
    Measure(state, world, count, [&] { world.Tweens().Update(eng::TweenUpdate::Normal, FRAME); });
}
BENCHMARK(BM_PositionTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Steady play: each update 100 short tweens finish and 100 new ones start in recycled slots.
void BM_TweenChurn(benchmark::State& state) {
    constexpr int PER_UPDATE = 100;
    eng::World world(eng::Services::MakeHeadless());
    std::vector<float> values(PER_UPDATE * 8, 0.0f);
    std::size_t next = 0;
    auto body = [&] {
        for (int i = 0; i < PER_UPDATE; ++i) {
            eng::Tweens::FloatRef(values[next], 1, 4 * FRAME).OnComplete([&values, next] { values[next] = 0; });
            next = (next + 1) % values.size();
        }
        world.Tweens().Update(eng::TweenUpdate::Normal, FRAME);
    };
    for (int i = 0; i < 10; ++i) body();
    Measure(state, world, PER_UPDATE, body);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

} // namespace
