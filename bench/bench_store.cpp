#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/SqliteStore.h"

namespace {

// A steady frame of play: about ten values change, then the frame ends and hands them over.
void BM_SqliteStoreFrame(benchmark::State& state) {
    // The process id in the name keeps two benchmark runs going at once out of each other's
    // database.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runner_bench_store_" + std::to_string(::getpid()));
    // An earlier process with the same id may have left its files here, and the store would then
    // open on old data.
    std::filesystem::remove_all(dir);
    {
        // The inner block ends the store's life before the directory under it is deleted.
        eng::SqliteStore store((dir / "prefs.db").string());
        const std::string keys[] = {"Coin", "DonateCoin", "CurrentHero", "Music", "Sound",
                                    "CaseLastTime", "LastTimeQuest", "CurrentDay", "BonusLastTime", "SavedQuests"};
        int frame = 0;
        for (auto _ : state) {
            // The seven ints and the float take new values each frame, while the two strings are
            // set to the same text every time.
            for (int i = 0; i < 7; ++i) store.SetInt(keys[i], frame + i);
            store.SetFloat(keys[7], static_cast<float>(frame) * 0.5f);
            store.SetString(keys[8], "2026-06-01");
            store.SetString(keys[9], R"([{"id":3,"progress":12,"target":50}])");
            store.EndFrame();
            ++frame;
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreFrame);

// What the game thread pays for a Flush: commit and sync, waiting for the writer.
void BM_SqliteStoreFlush(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runner_bench_flush_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        eng::SqliteStore store((dir / "prefs.db").string());
        int n = 0;
        for (auto _ : state) {
            // Counting up gives every Flush a value that differs from the one before.
            store.SetInt("Coin", ++n);
            benchmark::DoNotOptimize(store.Flush());
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreFlush);

const char* const FRAME_KEYS[] = {"Coin", "DonateCoin", "CurrentHero", "Music", "Sound",
                                  "CaseLastTime", "LastTimeQuest", "CurrentDay", "BonusLastTime", "SavedQuests"};
constexpr int BACK_TO_BACK_FRAMES = 20000;
constexpr int SPACED_FRAMES = 4000;

// Frames back to back (spacing 0), or each starting `spacing` microseconds after the last began,
// as a game's frames do with idle time between them for the writer to use.
int FramesFor(const benchmark::State& state) { return state.range(0) == 0 ? BACK_TO_BACK_FRAMES : SPACED_FRAMES; }

void WaitForNextFrame(const benchmark::State& state, std::chrono::steady_clock::time_point frameStart) {
    if (state.range(0) > 0) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(state.range(0)));
}

// Frame times in seconds: worst, 99th percentile and mean, as counters in milliseconds / microseconds.
void ReportFrames(benchmark::State& state, std::vector<double>& times) {
    // Sorting in place loses the frame order, and back() needs at least one sample. Three
    // iterations of 20,000 frames give 60,000 times, so the 99th percentile is the one at index
    // 59,400.
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    state.counters["worst_ms"] = times.back() * 1e3;
    state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
    state.counters["mean_us"] = sum / static_cast<double>(times.size()) * 1e6;
}

// The caller's side of the save store: 20,000 frames back to back (no frame time for the writer
// to catch up in), or 4,000 frames 0.5 ms apart (pinned to one core, the writer then shares it
// with the frames), each changing the same ten keys, timed one by one.
void BM_SqliteStoreBackToBackFrames(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runner_bench_burst_" + std::to_string(::getpid()));
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(BACK_TO_BACK_FRAMES) * 4);
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        eng::SqliteStore store((dir / "prefs.db").string());
        for (int frame = 0; frame < FramesFor(state); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 7; ++i) store.SetInt(FRAME_KEYS[i], frame + i);
            store.SetFloat(FRAME_KEYS[7], static_cast<float>(frame) * 0.5f);
            store.SetString(FRAME_KEYS[8], "2026-06-01");
            store.SetString(FRAME_KEYS[9], R"([{"id":3,"progress":12,"target":50}])");
            store.EndFrame();
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            WaitForNextFrame(state, start);
        }
        benchmark::DoNotOptimize(store.Flush());
    }
    std::filesystem::remove_all(dir);
    ReportFrames(state, times);
}
BENCHMARK(BM_SqliteStoreBackToBackFrames)->ArgName("spacing_us")->Arg(0)->Arg(500)->Iterations(3)->Unit(benchmark::kMillisecond);

// The floor: the same ten values written into a flat array and handed, by swapping two arrays
// under a lock, to a thread that only reads them.
void BM_SqliteStoreBackToBackFrames_Floor(benchmark::State& state) {
    struct Value {
        int i;
        float f;
        std::string s;
    };
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(BACK_TO_BACK_FRAMES) * 4);
    for (auto _ : state) {
        std::vector<Value> frameValues(10, Value{0, 0, std::string(64, ' ')});
        std::vector<Value> handed = frameValues;
        std::mutex mutex;
        std::condition_variable wake;
        bool stop = false;
        bool fresh = false;
        long long seen = 0;
        std::thread reader([&] {
            std::vector<Value> reading = handed;
            std::unique_lock lock(mutex);
            while (!stop) {
                wake.wait(lock, [&] { return stop || fresh; });
                if (fresh) {
                    reading.swap(handed);
                    fresh = false;
                    lock.unlock();
                    seen += reading[0].i;
                    lock.lock();
                }
            }
        });
        for (int frame = 0; frame < FramesFor(state); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 7; ++i) frameValues[static_cast<std::size_t>(i)].i = frame + i;
            frameValues[7].f = static_cast<float>(frame) * 0.5f;
            frameValues[8].s.assign("2026-06-01");
            frameValues[9].s.assign(R"([{"id":3,"progress":12,"target":50}])");
            {
                std::unique_lock lock(mutex, std::try_to_lock);
                if (lock.owns_lock() && !fresh) {
                    handed.swap(frameValues);
                    fresh = true;
                }
            }
            wake.notify_one();
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            WaitForNextFrame(state, start);
        }
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_one();
        reader.join();
        benchmark::DoNotOptimize(seen);
    }
    ReportFrames(state, times);
}
BENCHMARK(BM_SqliteStoreBackToBackFrames_Floor)->ArgName("spacing_us")->Arg(0)->Arg(500)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
