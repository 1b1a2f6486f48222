#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/services/SqliteStore.h"

namespace {

// A steady frame of play: about ten values change, then the frame ends and hands them over.
void BM_SqliteStoreFrame(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runner_bench_store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        eng::SqliteStore store((dir / "prefs.db").string());
        const std::string keys[] = {"Coin", "DonateCoin", "CurrentHero", "Music", "Sound",
                                    "CaseLastTime", "LastTimeQuest", "CurrentDay", "BonusLastTime", "SavedQuests"};
        int frame = 0;
        for (auto _ : state) {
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
            store.SetInt("Coin", ++n);
            benchmark::DoNotOptimize(store.Flush());
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SqliteStoreFlush);

} // namespace
