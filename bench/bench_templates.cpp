#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/Services.h"

// Spawning the game's templates in steady play: a road refill (a chunk) and an explosion, each
// copy destroyed again a frame later, on the game scene's world; the time is that of making the
// two copies. Beside it, the floor: as many records as the copies have objects and components,
// written into arrays made beforehand (and so no allocation at all).
namespace {

constexpr double FRAME = 1.0 / 60.0;

std::unique_ptr<eng::Services> QuietServices() {
    auto services = eng::Services::MakeHeadless(1);
    services->audio = std::make_unique<eng::SilentAudio>();
    return services;
}

int CountObjects(const eng::GameObject& o, int& components) {
    components += static_cast<int>(o.Components().size());
    int n = 1;
    for (const eng::Transform* c : o.GetTransform().Children()) n += CountObjects(c->GetGameObject(), components);
    return n;
}

void BM_SpawnChunkAndExplosion(benchmark::State& state) {
    eng::World world(QuietServices());
    content::RegisterScenes(world);
    world.LoadSceneNow(content::GAME_SCENE);
    world.Step(FRAME);
    const content::Library& lib = content::Library::Get();
    std::size_t next = 0;
    int objects = 0;
    int components = 0;
    // Returns the seconds the two copies took to make; the frames after are not timed.
    auto spawn = [&] {
        const eng::Prefab& chunk = *lib.Chunks()[next++ % lib.Chunks().size()];
        const auto start = std::chrono::steady_clock::now();
        eng::GameObject& c = world.Instantiate(chunk, glm::vec3(0, -100, 0), glm::quat(1, 0, 0, 0));
        eng::GameObject& e = world.Instantiate(lib.Explosion(), glm::vec3(0, -100, 0), glm::quat(1, 0, 0, 0));
        const double made = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        components = 0;
        objects = CountObjects(c, components) + CountObjects(e, components);
        world.Step(FRAME);
        world.Destroy(c);
        world.Destroy(e);
        world.Step(FRAME);
        return made;
    };
    for (int i = 0; i < 3 * static_cast<int>(lib.Chunks().size()); ++i) spawn(); // pools reach their size
    alloc_test::StartCounting();
    for (auto _ : state) state.SetIterationTime(spawn());
    const std::size_t allocations = alloc_test::StopCounting();
    state.counters["allocs_per_spawn"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["objects"] = objects;
    state.counters["components"] = components;
}
BENCHMARK(BM_SpawnChunkAndExplosion)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor counts only the records: a name, a tag, a transform and a parent per object, a type
// and an owner per component, and the two frames' worth of nothing else.
void BM_SpawnChunkAndExplosion_Floor(benchmark::State& state) {
    struct ObjectRecord {
        char name[24];
        char tag[16];
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        int parent = -1;
    };
    struct ComponentRecord {
        int type;
        int owner;
        float data[8];
    };
    constexpr int OBJECTS = 41; // what the game's chunk and explosion copies hold
    constexpr int COMPONENTS = 62;
    std::vector<ObjectRecord> objects(OBJECTS);
    std::vector<ComponentRecord> components(COMPONENTS);
    for (auto _ : state) {
        for (int i = 0; i < OBJECTS; ++i) {
            ObjectRecord& o = objects[static_cast<std::size_t>(i)];
            std::snprintf(o.name, sizeof o.name, "Coin(Clone)");
            std::snprintf(o.tag, sizeof o.tag, "Coin");
            o.position = glm::vec3(static_cast<float>(i), 0, 0);
            o.parent = i == 0 ? -1 : 0;
        }
        for (int i = 0; i < COMPONENTS; ++i) components[static_cast<std::size_t>(i)] = {i % 7, i % OBJECTS, {}};
        benchmark::DoNotOptimize(objects.data());
        benchmark::DoNotOptimize(components.data());
    }
    state.counters["objects"] = OBJECTS;
    state.counters["components"] = COMPONENTS;
}
BENCHMARK(BM_SpawnChunkAndExplosion_Floor)->Unit(benchmark::kMicrosecond);

} // namespace
