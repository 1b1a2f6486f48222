#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"

namespace {

constexpr int CHUNKS = 8;
constexpr float CHUNK_LENGTH = 60;
constexpr float ROAD_SPEED = 0.3f; // units per physics step
constexpr float LANES[3] = {-2, 0, 2};

// The player's pickup: collected coins go inactive until their chunk comes round again.
class Pickup : public eng::Component {
public:
    long long contacts = 0;
    void OnTriggerEnter(eng::Collider& other) override {
        ++contacts;
        if (other.GetGameObject().CompareTag("Coin")) other.GetGameObject().SetActive(false);
    }
};

// A road of chunks moving toward -x, each with a solid slab, coins in three lanes, barriers and
// cars, all children of the chunk root; a resting player body with a pickup trigger and a magnet
// volume at the origin, and show and destroy zones ahead and behind. 500 colliders in all.
struct Road {
    eng::World world{eng::Services::MakeHeadless()};
    std::vector<eng::GameObject*> chunks;
    Pickup* pickup = nullptr;

    explicit Road(bool chunkBodies) {
        for (int c = 0; c < CHUNKS; ++c) {
            eng::GameObject& root = world.CreateObject("Chunk");
            root.SetTag("Chunk");
            root.GetTransform().SetPosition({c * CHUNK_LENGTH, 0, 0});
            root.AddComponent<eng::BoxCollider>(glm::vec3(CHUNK_LENGTH, 2, 8), glm::vec3(0, 1, 0), true);
            if (chunkBodies) root.AddComponent<eng::Rigidbody>();
            Child(root, "Road", {0, -0.5f, 0}, {CHUNK_LENGTH, 1, 8}, false);
            for (int row = 0; row < 15; ++row)
                for (float lane : LANES)
                    Child(root, "Coin", {-28 + row * 4.0f, 0.6f, lane}, {0.6f, 0.6f, 0.2f}, true);
            for (int i = 0; i < 9; ++i)
                Child(root, "Obstacles", {-27 + i * 6.5f, 0.75f, LANES[i % 3]}, {0.5f, 1.5f, 1.8f}, true);
            for (int i = 0; i < 6; ++i)
                Child(root, "CarObstacle", {-25 + i * 9.0f, 0.8f, LANES[(i + 1) % 3]}, {3.5f, 1.6f, 1.8f}, true);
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

    void Child(eng::GameObject& root, const char* tag, glm::vec3 at, glm::vec3 size, bool trigger) {
        eng::GameObject& o = world.CreateObject(tag, &root.GetTransform());
        o.SetTag(tag);
        o.GetTransform().SetLocalPosition(at);
        o.AddComponent<eng::BoxCollider>(size, glm::vec3(0), trigger);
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
                p.x += CHUNKS * CHUNK_LENGTH;
                for (eng::Transform* child : t.Children()) child->GetGameObject().SetActive(true);
            }
            t.SetLocalPosition(p);
        }
    }
};

void BM_PhysicsStepRoad(benchmark::State& state) {
    Road road(state.range(0) != 0);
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
    const auto colliders = static_cast<double>(physics.ColliderCount());
    state.counters["colliders"] = colliders;
    state.counters["per_collider"] =
        benchmark::Counter(colliders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["player_contacts_per_step"] =
        benchmark::Counter(static_cast<double>(road.pickup->contacts - contactsBefore), benchmark::Counter::kAvgIterations);
    state.counters["entered_pairs"] = static_cast<double>(physics.ContactCount());
}
BENCHMARK(BM_PhysicsStepRoad)->ArgName("chunk_bodies")->Arg(0)->Arg(1);

void BM_RaycastRoad(benchmark::State& state) {
    Road road(false);
    road.world.Physics().Step(0.02f);
    eng::RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road.world.Physics().Raycast({0, 0.85f, 0}, {0, 0, -1}, hit, 1e30f, eng::ALL_LAYERS));
    }
}
BENCHMARK(BM_RaycastRoad);

} // namespace
