#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"

// The road's physics, and beside each figure its floor: the same work done by straight-line code
// over flat arrays of boxes, with none of the engine's objects in the way.
namespace {

constexpr float CHUNK_LENGTH = 60;
constexpr float ROAD_SPEED = 0.3f; // units per physics step
constexpr float LANES[3] = {-2, 0, 2};

// One chunk's content in its root's space: the chunk's own volume, the road slab, 45 coins in
// three lanes, 9 barriers and 6 cars: 62 boxes.
struct LocalBox {
    glm::vec3 centre;
    glm::vec3 size;
    bool trigger;
    bool coin;
};

std::vector<LocalBox> ChunkContent() {
    std::vector<LocalBox> boxes;
    boxes.push_back({{0, 1, 0}, {CHUNK_LENGTH, 2, 8}, true, false});
    boxes.push_back({{0, -0.5f, 0}, {CHUNK_LENGTH, 1, 8}, false, false});
    for (int row = 0; row < 15; ++row)
        for (float lane : LANES) boxes.push_back({{-28 + row * 4.0f, 0.6f, lane}, {0.6f, 0.6f, 0.2f}, true, true});
    for (int i = 0; i < 9; ++i) boxes.push_back({{-27 + i * 6.5f, 0.75f, LANES[i % 3]}, {0.5f, 1.5f, 1.8f}, true, false});
    for (int i = 0; i < 6; ++i) boxes.push_back({{-25 + i * 9.0f, 0.8f, LANES[(i + 1) % 3]}, {3.5f, 1.6f, 1.8f}, true, false});
    return boxes;
}

// The player's pickup: collected coins go inactive until their chunk comes round again.
class Pickup : public eng::Component {
public:
    long long contacts = 0;
    void OnTriggerEnter(eng::Collider& other) override {
        ++contacts;
        if (other.GetGameObject().CompareTag("Coin")) other.GetGameObject().SetActive(false);
    }
};

// A road of chunks moving toward -x, every box a child of its chunk root (the chunk's own volume
// on the root); a resting player body with a pickup trigger and a magnet volume at the origin, and
// show and destroy zones ahead and behind. 8 chunks make 500 colliders.
struct Road {
    eng::World world{eng::Services::MakeHeadless()};
    std::vector<eng::GameObject*> chunks;
    Pickup* pickup = nullptr;
    int chunkCount;

    Road(int chunkCount_, bool chunkBodies) : chunkCount(chunkCount_) {
        const std::vector<LocalBox> content = ChunkContent();
        for (int c = 0; c < chunkCount; ++c) {
            eng::GameObject& root = world.CreateObject("Chunk");
            root.SetTag("Chunk");
            root.GetTransform().SetPosition({c * CHUNK_LENGTH, 0, 0});
            root.AddComponent<eng::BoxCollider>(content[0].size, content[0].centre, true);
            if (chunkBodies) root.AddComponent<eng::Rigidbody>();
            for (std::size_t i = 1; i < content.size(); ++i) {
                const LocalBox& b = content[i];
                const char* tag = b.coin ? "Coin" : i == 1 ? "Road" : "Obstacles";
                eng::GameObject& o = world.CreateObject(tag, &root.GetTransform());
                o.SetTag(tag);
                o.GetTransform().SetLocalPosition(b.centre);
                o.AddComponent<eng::BoxCollider>(b.size, glm::vec3(0), b.trigger);
            }
            chunks.push_back(&root);
        }
        eng::GameObject& player = world.CreateObject("PlayerPivot");
        player.SetTag("Player");
        player.GetTransform().SetPosition({0, 0.75f, 0});
        player.AddComponent<eng::BoxCollider>(glm::vec3(0.8f, 1.5f, 0.8f), glm::vec3(0), true);
        player.AddComponent<eng::Rigidbody>().SetKinematic(false);
        pickup = &player.AddComponent<Pickup>();
        eng::GameObject& magnet = world.CreateObject("Magnit", &player.GetTransform());
        magnet.AddComponent<eng::SphereCollider>(4.0f, glm::vec3(0), true);
        Zone("ShowChunk", {150, 0, 0});
        Zone("DestroyChunk", {-80, 0, 0});
    }

    void Zone(const char* name, glm::vec3 at) {
        eng::GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<eng::BoxCollider>(glm::vec3(2, 10, 10), glm::vec3(0), true);
    }

    // What the chunks' FixedUpdate does before the physics step: move, and wrap round the back.
    void MoveChunks() {
        for (eng::GameObject* root : chunks) {
            eng::Transform& t = root->GetTransform();
            glm::vec3 p = t.LocalPosition();
            p.x -= ROAD_SPEED;
            if (p.x < -CHUNK_LENGTH * 1.5f) {
                p.x += static_cast<float>(chunkCount) * CHUNK_LENGTH;
                for (eng::Transform* child : t.Children()) child->GetGameObject().SetActive(true);
            }
            t.SetLocalPosition(p);
        }
    }
};

void PerCollider(benchmark::State& state, std::size_t colliders) {
    state.counters["colliders"] = static_cast<double>(colliders);
    state.counters["ns_per_collider"] = benchmark::Counter(static_cast<double>(colliders),
                                                           benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

void BM_PhysicsStepRoad(benchmark::State& state) {
    Road road(8, state.range(0) != 0);
    eng::PhysicsWorld& physics = road.world.Physics();
    // Warm up past one full lap so buffers, the sweep order and the contact set are settled.
    for (int i = 0; i < 2000; ++i) {
        road.MoveChunks();
        physics.Step(0.02f);
    }
    const long long contactsBefore = road.pickup->contacts;
    for (auto _ : state) {
        road.MoveChunks();
        physics.Step(0.02f);
    }
    PerCollider(state, physics.ColliderCount());
    state.counters["player_contacts_per_step"] =
        benchmark::Counter(static_cast<double>(road.pickup->contacts - contactsBefore), benchmark::Counter::kAvgIterations);
    state.counters["entered_pairs"] = static_cast<double>(physics.ContactCount());
}
BENCHMARK(BM_PhysicsStepRoad)->ArgName("chunk_bodies")->Arg(0)->Arg(1);

// The floor of a step: the same road in flat arrays. Each box is its chunk's offset plus its local
// box; the step moves the chunks, rebuilds the boxes, insertion-sorts along x, sweeps for pairs
// (a trigger, layers, not one body), and looks each pair up in last step's set of entered pairs.
struct FlatRoad {
    struct Box {
        glm::vec3 min, max;
    };
    std::vector<glm::vec3> chunkAt;
    std::vector<Box> local;           // per box, relative to its chunk
    std::vector<std::int32_t> chunk;  // owning chunk (its body), -1 for the player's and zones
    std::vector<std::uint8_t> trigger, active, coin, layer;
    std::vector<Box> world;
    std::vector<std::uint32_t> order;
    std::vector<std::uint64_t> entered, current;
    std::vector<std::uint64_t> set;
    long long playerContacts = 0;
    std::uint32_t playerBox = 0;
    bool bodies;

    FlatRoad(int chunks, bool bodies_) : bodies(bodies_) {
        const std::vector<LocalBox> content = ChunkContent();
        for (int c = 0; c < chunks; ++c) {
            chunkAt.push_back({c * CHUNK_LENGTH, 0, 0});
            for (const LocalBox& b : content) Add(b.centre, b.size, b.trigger, b.coin, c);
        }
        playerBox = static_cast<std::uint32_t>(local.size());
        Add({0, 0.75f, 0}, {0.8f, 1.5f, 0.8f}, true, false, -1);
        Add({0, 0.75f, 0}, {8, 8, 8}, true, false, -1);
        Add({150, 0, 0}, {2, 10, 10}, true, false, -1);
        Add({-80, 0, 0}, {2, 10, 10}, true, false, -1);
        world.resize(local.size());
        for (std::uint32_t i = 0; i < local.size(); ++i) order.push_back(i);
        set.assign(4096, 0);
    }
    void Add(glm::vec3 c, glm::vec3 size, bool trig, bool isCoin, int owner) {
        local.push_back({c - size * 0.5f, c + size * 0.5f});
        chunk.push_back(owner);
        trigger.push_back(trig);
        active.push_back(1);
        coin.push_back(isCoin);
        layer.push_back(0);
    }
    static std::size_t Hash(std::uint64_t k) { return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> 40); }
    bool WasEntered(std::uint64_t k) const {
        for (std::size_t i = Hash(k) & (set.size() - 1);; i = (i + 1) & (set.size() - 1)) {
            if (set[i] == k) return true;
            if (set[i] == 0) return false;
        }
    }
    void Step() {
        const float wrap = static_cast<float>(chunkAt.size()) * CHUNK_LENGTH;
        for (std::size_t c = 0; c < chunkAt.size(); ++c) {
            chunkAt[c].x -= ROAD_SPEED;
            if (chunkAt[c].x < -CHUNK_LENGTH * 1.5f) {
                chunkAt[c].x += wrap;
                for (std::size_t i = 0; i < local.size(); ++i)
                    if (chunk[i] == static_cast<std::int32_t>(c)) active[i] = 1;
            }
        }
        for (std::size_t i = 0; i < local.size(); ++i) {
            const glm::vec3 at = chunk[i] >= 0 ? chunkAt[static_cast<std::size_t>(chunk[i])] : glm::vec3(0);
            world[i] = {local[i].min + at, local[i].max + at};
        }
        for (std::size_t i = 1; i < order.size(); ++i) {
            const std::uint32_t e = order[i];
            std::size_t j = i;
            while (j > 0 && world[order[j - 1]].min.x > world[e].min.x) {
                order[j] = order[j - 1];
                --j;
            }
            order[j] = e;
        }
        current.clear();
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::uint32_t a = order[i];
            if (!active[a]) continue;
            for (std::size_t j = i + 1; j < order.size() && world[order[j]].min.x <= world[a].max.x; ++j) {
                const std::uint32_t b = order[j];
                if (!active[b] || (!trigger[a] && !trigger[b]) || layer[a] != layer[b]) continue;
                if (bodies && chunk[a] >= 0 && chunk[a] == chunk[b]) continue;
                const Box& x = world[a];
                const Box& y = world[b];
                if (x.min.y > y.max.y || x.max.y < y.min.y || x.min.z > y.max.z || x.max.z < y.min.z) continue;
                current.push_back((static_cast<std::uint64_t>(std::min(a, b)) + 1) << 32 | (std::max(a, b) + 1));
            }
        }
        for (std::uint64_t k : current) {
            if (WasEntered(k)) continue;
            const std::uint32_t a = static_cast<std::uint32_t>(k >> 32) - 1;
            const std::uint32_t b = static_cast<std::uint32_t>(k & 0xffffffffu) - 1;
            if (a == playerBox || b == playerBox) {
                ++playerContacts;
                const std::uint32_t other = a == playerBox ? b : a;
                if (coin[other]) active[other] = 0;
            }
        }
        entered.swap(current);
        std::size_t size = 64;
        while (size < entered.size() * 2) size *= 2;
        if (set.size() < size) set.resize(size);
        std::fill(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(size), 0);
        set.resize(size);
        for (std::uint64_t k : entered) {
            std::size_t i = Hash(k) & (size - 1);
            while (set[i] != 0) i = (i + 1) & (size - 1);
            set[i] = k;
        }
    }
};

void BM_PhysicsStepRoad_Floor(benchmark::State& state) {
    FlatRoad road(8, state.range(0) != 0);
    for (int i = 0; i < 2000; ++i) road.Step();
    const long long before = road.playerContacts;
    for (auto _ : state) road.Step();
    PerCollider(state, road.local.size());
    state.counters["player_contacts_per_step"] =
        benchmark::Counter(static_cast<double>(road.playerContacts - before), benchmark::Counter::kAvgIterations);
    state.counters["entered_pairs"] = static_cast<double>(road.entered.size());
}
BENCHMARK(BM_PhysicsStepRoad_Floor)->ArgName("chunk_bodies")->Arg(0)->Arg(1);

// Two rays across the road from its sides (so no cast starts inside a volume), on a road of
// 8 chunks (500 colliders) or 128 (7,940): what a sub-linear cast gains shows in the second.
void BM_RaycastRoad(benchmark::State& state) {
    Road road(static_cast<int>(state.range(0)), false);
    eng::PhysicsWorld& physics = road.world.Physics();
    for (int i = 0; i < 3; ++i) physics.Step(0.02f);
    eng::RaycastHit hit;
    long long hits = 0;
    for (auto _ : state) {
        hits += physics.Raycast({1.3f, 0.85f, 6}, {0, 0, -1}, hit, 1e30f, eng::ALL_LAYERS);
        hits += physics.Raycast({20.5f, 0.3f, -6}, {0, 0, 1}, hit, 1e30f, eng::ALL_LAYERS);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
    state.counters["hits_per_cast"] = benchmark::Counter(static_cast<double>(hits) / 2, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaycastRoad)->ArgName("chunks")->Arg(8)->Arg(128);

// The floor of a cast: every box in a flat array, slab-tested in one straight loop.
void BM_RaycastRoad_Floor(benchmark::State& state) {
    FlatRoad road(static_cast<int>(state.range(0)), false);
    road.Step();
    auto cast = [&road](glm::vec3 o, glm::vec3 d) {
        float best = 1e30f;
        int found = -1;
        for (std::size_t i = 0; i < road.world.size(); ++i) {
            if (!road.active[i]) continue;
            float near = -1e30f, far = best;
            bool miss = false;
            for (int axis = 0; axis < 3 && !miss; ++axis) {
                if (d[axis] == 0) {
                    miss = o[axis] < road.world[i].min[axis] || o[axis] > road.world[i].max[axis];
                    continue;
                }
                float t1 = (road.world[i].min[axis] - o[axis]) / d[axis];
                float t2 = (road.world[i].max[axis] - o[axis]) / d[axis];
                if (t1 > t2) std::swap(t1, t2);
                near = std::max(near, t1);
                far = std::min(far, t2);
                miss = near > far;
            }
            if (!miss && near >= 0 && near < best) {
                best = near;
                found = static_cast<int>(i);
            }
        }
        return found >= 0;
    };
    long long hits = 0;
    for (auto _ : state) {
        hits += cast({1.3f, 0.85f, 6}, {0, 0, -1});
        hits += cast({20.5f, 0.3f, -6}, {0, 0, 1});
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["colliders"] = static_cast<double>(road.local.size());
    state.counters["hits_per_cast"] = benchmark::Counter(static_cast<double>(hits) / 2, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RaycastRoad_Floor)->ArgName("chunks")->Arg(8)->Arg(128);

} // namespace
