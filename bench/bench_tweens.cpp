/*
 * Measures how long the tween engine takes to advance many tweens by one frame, for floats,
 * rotations and positions, each beside a floor that does plain arithmetic over a flat array. A
 * fourth case starts 100 tweens in every update while older ones finish. The engine cases set up a
 * headless World and pass their update to Measure, which warms up, counts allocations round the
 * timed loop and then fills in the counters. They call the tween update alone and not World::Step,
 * so the rest of a frame is not in the figures.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CountingAllocator.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenData.h"
#include "platform/tweens/TweenEngine.h"

// The benchmark binary links the tests' counting allocator, so the tween benchmarks can show that
// an update allocates nothing.
namespace {

constexpr float FRAME = 1.0f / 60;

// Bytes of slot memory the pool holds for its tweens: the engine tells, or (an engine that keeps
// both records for every slot of its 256-slot blocks, and five index lists sized to them) the
// blocks times both records and the lists.
template <class Engine> auto SlotBytes(const Engine& e, int) -> decltype(static_cast<double>(e.SlotBytes())) {
    return static_cast<double>(e.SlotBytes());
}
// Measure passes 0, an int, so the overload above is the better match. For an engine without a
// SlotBytes member its return type cannot be formed, and this one, taking the 0 as a long, is what
// remains.
template <class Engine> double SlotBytes(const Engine& e, long) {
    // Rounds up to whole blocks: with 256 slots a block, a pool of 1,000 gives (1000 + 255) / 256
    // = 4 blocks, or 1,024 slots.
    const std::size_t slots = (e.PoolSize() + eng::BLOCK_SIZE - 1) / eng::BLOCK_SIZE * eng::BLOCK_SIZE;
    return static_cast<double>(slots * (sizeof(eng::TweenCore) + sizeof(eng::TweenExtra) + 5 * sizeof(std::uint32_t)));
}

// Runs the updates, then reports time per tween, allocations per update and pool growth.
template <class Body> void Measure(benchmark::State& state, eng::World& world, int tweens, Body&& body) {
    eng::TweenEngine& engine = world.Tweens();
    for (int i = 0; i < 3; ++i) body(); // lists the new tweens and warms the caches
    // Taken after the warm-up, so slots added by the first updates do not show as growth.
    const std::size_t poolBefore = engine.PoolSize();
    alloc_test::StartCounting();
    for (auto _ : state) body();
    // Counting stops before the counters are filled in, because they live in a map whose new
    // entries allocate.
    const std::size_t allocations = alloc_test::StopCounting();
    state.SetItemsProcessed(state.iterations() * tweens);
    // The time is shared among the count the caller passes, not the active tweens: the churn case
    // passes the 100 it starts per update, though several hundred are running.
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(tweens),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    state.counters["allocs_per_update"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["pool_growth"] = static_cast<double>(engine.PoolSize() - poolBefore);
    state.counters["active"] = engine.ActiveCount();
    // The lower bound of 1 avoids a division by zero when no tween is active.
    state.counters["slot_bytes_per_tween"] = SlotBytes(engine, 0) / std::max(1, engine.ActiveCount());
}

// The floors: the same tweens as plain records in a flat array, advanced by one straight loop.
struct FlatTween {
    // invDuration must be kept at 1 / duration; it turns the division in the loop into a
    // multiplication.
    float position, duration, invDuration, from, to;
    int loops;
    float* target;
};

// On the way back of a yoyo, with loops at 1 and position at 0.25 of a 1 second tween, u becomes
// 0.75 and the eased value 0.75 * 1.25 = 0.9375, so the target is still close to its end value.
void AdvanceFlat(std::vector<FlatTween>& tweens) {
    for (FlatTween& t : tweens) {
        t.position += FRAME;
        if (t.position >= t.duration) {
            // Subtracting keeps the part of the step that ran past the end, where a reset to 0
            // would lose it. One subtraction is enough only while a step is no longer than the
            // duration.
            t.position -= t.duration;
            ++t.loops;
        }
        float u = t.position * t.invDuration;
        if (t.loops & 1) u = 1 - u; // yoyo
        const float e = u * (2 - u); // OutQuad
        *t.target = t.from * (1 - e) + t.to * e;
    }
}

void BM_FloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::World world(eng::Services::MakeHeadless());
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    // The tweens refer to elements of values, so the vector gets its full size first and is not
    // resized afterwards.
    for (float& v : values) eng::Tweens::FloatRef(v, 1, 1).SetLoops(-1, eng::LoopType::Yoyo);
    Measure(state, world, count, [&] { world.Tweens().Update(eng::TweenUpdate::Normal, FRAME); });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FloatTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FloatTweens_Floor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<FlatTween> tweens;
    // In field order: position 0, duration 1 and its inverse 1, from 0 to 1, no loops done. The
    // pointers stay good because values keeps its size.
    for (float& v : values) tweens.push_back({0, 1, 1, 0, 1, 0, &v});
    for (auto _ : state) AdvanceFlat(tweens);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                                        benchmark::Counter::kInvert);
    // On a 64-bit target five floats and an int take 24 bytes and the pointer 8, so 32 in all.
    state.counters["slot_bytes_per_tween"] = sizeof(FlatTween);
}
BENCHMARK(BM_FloatTweens_Floor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Coins spin by rotating their yaw beyond 360 degrees: a tween of Euler angles.
void BM_RotationTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::World world(eng::Services::MakeHeadless());
    for (int i = 0; i < count; ++i) {
        eng::Transform& t = world.CreateObject("coin").GetTransform();
        eng::Tweens::LocalRotate(t, {0, 360, 0}, 1, eng::RotateMode::FastBeyond360)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Restart);
    }
    Measure(state, world, count, [&] { world.Tweens().Update(eng::TweenUpdate::Normal, FRAME); });
}
BENCHMARK(BM_RotationTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The floor: yaw advanced linearly, turned into a quaternion about y and written out.
void BM_RotationTweens_Floor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    struct Spin {
        float position, duration, invDuration, from, to;
    };
    std::vector<Spin> spins(count, Spin{0, 1, 1, 0, 360});
    std::vector<glm::quat> rotations(count);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            Spin& s = spins[i];
            s.position += FRAME;
            // No loop count is needed, since each turn restarts from the same angle instead of
            // running back.
            if (s.position >= s.duration) s.position -= s.duration;
            // A quarter of the way through, 360 * 0.25 gives 90 degrees, or about 1.571 radians.
            const float yaw = glm::radians(s.from + (s.to - s.from) * s.position * s.invDuration);
            // The arguments are w, x, y, z, and a quaternion takes half the angle: a yaw of 90
            // degrees gives w and y of about 0.707.
            rotations[i] = glm::quat(std::cos(yaw * 0.5f), 0, std::sin(yaw * 0.5f), 0);
        }
        // Exposing the array on each pass keeps the compiler from dropping rotations that nothing
        // here reads.
        benchmark::DoNotOptimize(rotations.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_RotationTweens_Floor)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_PositionTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::World world(eng::Services::MakeHeadless());
    for (int i = 0; i < count; ++i) {
        eng::Transform& t = world.CreateObject("coin").GetTransform();
        // The x target runs from 0 to 6, while y and z have the same distance to go for every
        // object.
        eng::Tweens::LocalMove(t, {static_cast<float>(i % 7), 1, 2}, 1).SetLoops(-1, eng::LoopType::Yoyo);
    }
    Measure(state, world, count, [&] { world.Tweens().Update(eng::TweenUpdate::Normal, FRAME); });
}
BENCHMARK(BM_PositionTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_PositionTweens_Floor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    struct Move {
        float position, duration, invDuration;
        int loops;
        glm::vec3 from, to;
    };
    std::vector<Move> moves;
    // The same targets as in the engine's case, with a duration of 1 and so an inverse of 1.
    for (std::size_t i = 0; i < count; ++i) moves.push_back({0, 1, 1, 0, glm::vec3(0), {static_cast<float>(i % 7), 1, 2}});
    std::vector<glm::vec3> positions(count);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            Move& m = moves[i];
            m.position += FRAME;
            if (m.position >= m.duration) {
                m.position -= m.duration;
                ++m.loops;
            }
            float u = m.position * m.invDuration;
            // Odd loops run backwards, by mirroring u before the easing is applied.
            if (m.loops & 1) u = 1 - u;
            const float e = u * (2 - u);
            positions[i] = m.from * (1 - e) + m.to * e;
        }
        benchmark::DoNotOptimize(positions.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_PositionTweens_Floor)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Steady play: each update 100 short tweens finish and 100 new ones start in recycled slots.
void BM_TweenChurn(benchmark::State& state) {
    constexpr int PER_UPDATE = 100;
    eng::World world(eng::Services::MakeHeadless());
    // 800 values at 100 a round come up again after eight updates. A tween lasts about four, so it
    // has finished before another one takes the same value.
    std::vector<float> values(PER_UPDATE * 8, 0.0f);
    std::size_t next = 0;
    auto body = [&] {
        for (int i = 0; i < PER_UPDATE; ++i) {
            // next is captured by copy because it moves on before the tween completes. The
            // callback puts the value back to 0, so that the next tween on it again has the way to
            // 1 to go.
            eng::Tweens::FloatRef(values[next], 1, 4 * FRAME).OnComplete([&values, next] { values[next] = 0; });
            next = (next + 1) % values.size();
        }
        world.Tweens().Update(eng::TweenUpdate::Normal, FRAME);
    };
    // Ten rounds outlast the four-frame tweens, so finishing and starting are in balance before
    // Measure reads the pool's size.
    for (int i = 0; i < 10; ++i) body();
    Measure(state, world, PER_UPDATE, body);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

} // namespace
