#include "run/FindChunks.h"

#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "run/ChunkSpawner.h"

void FindChunks::Awake() {
    // More than the road ever holds, so the first fight of a scene does not grow the buffer.
    _chunks.reserve(ChunkSpawner::LIVE_CHUNKS_ROOM);
}

void FindChunks::Start() {
    // "When first active": the pivot is found by name, as the scene was wired.
    if (eng::GameObject* pivot = eng::World::Current().Find("PlayerPivot")) Player = pivot;
}

glm::vec3 FindChunks::PlayerPosition() const {
    const eng::GameObject* p = Player.Get();
    return p ? p->GetTransform().Position() : glm::vec3(0);
}

// An item lies within this distance along the road of its chunk's origin (half a chunk, or a car
// driven out of it), so a chunk farther than that beyond an operation's reach has nothing in it.
static constexpr float ITEM_REACH = 120;

template <class Wants, class F> void FindChunks::ForEachItem(Wants&& wants, F&& f, float reach) {
    _chunks.clear();
    eng::World::Current().FindGameObjectsWithTag("Chunk", _chunks);
    const glm::vec3 player = PlayerPosition();
    for (eng::GameObject* chunk : _chunks) {
        // The long road ahead is skipped whole: a fight runs this every frame.
        if (std::abs(chunk->GetTransform().Position().x - player.x) > reach + ITEM_REACH) continue;
        const auto& groups = chunk->GetTransform().Children();
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (g == 0) continue; // the road surface itself
            eng::Transform* group = groups[g];
            const auto& items = group->Children();
            // An item's world position is its group's matrix times its local position; the matrix
            // is worked out once per group, and only for a group with an item wanted.
            glm::mat4 toWorld(1.0f);
            bool haveMatrix = false;
            for (std::size_t i = 0; i < items.size(); ++i) {
                eng::GameObject& item = items[i]->GetGameObject();
                if (!wants(item)) continue;
                if (!haveMatrix) {
                    toWorld = group->LocalToWorld();
                    haveMatrix = true;
                }
                const glm::vec3 at(toWorld * glm::vec4(items[i]->LocalPosition(), 1));
                f(item, glm::distance(at, player));
            }
        }
    }
}

template <class F> void FindChunks::ForEachItem(F&& f, float reach) {
    ForEachItem([](const eng::GameObject&) { return true; }, f, reach);
}

void FindChunks::SpawnHideEffect(const eng::GameObject& item) {
    if (_hideEffect)
        eng::World::Current().Instantiate(*_hideEffect, item.GetTransform().Position(), glm::quat(1, 0, 0, 0));
}

static bool IsRoadItem(const eng::GameObject& o) {
    return o.CompareTag("Ramp") || o.CompareTag("Obstacles") || o.CompareTag("Coin") || o.CompareTag("CarObstacle");
}

void FindChunks::HideChunk(eng::GameObject& item) {
    if (!IsRoadItem(item)) return;
    SpawnHideEffect(item);
    item.SetActive(false);
}

void FindChunks::ShowChunk(eng::GameObject& item) {
    if (!item.CompareTag("Ramp") && !item.CompareTag("Obstacles")) return;
    SpawnHideEffect(item);
    item.SetActive(true);
}

void FindChunks::RemoveChildObjectsExceptTownRoad1() {
    if (lastPlayerPos.x - PlayerPosition().x > 20) return;
    eng::Debug::Log("remove");
    ForEachItem([this](eng::GameObject& item, float d) {
        if (d > 10 && d < 150) HideChunk(item);
    }, 150);
    lastPlayerPos = PlayerPosition();
}

void FindChunks::RemoveChunkWithoutParticles() {
    // A fight runs this every frame: hidden items and those it never hides are passed over
    // before their distance is worked out (hiding a hidden item changes nothing).
    const auto hideable = [](const eng::GameObject& item) {
        if (!item.ActiveSelf()) return false;
        if (item.CompareTag("Ramp") || item.CompareTag("Obstacles")) return true;
        const eng::Transform* group = item.GetTransform().Parent();
        const eng::GameObject* g = group ? &group->GetGameObject() : nullptr;
        return g && (g->CompareTag("Coin") || g->CompareTag("CarObstacle"));
    };
    ForEachItem(hideable, [](eng::GameObject& item, float d) {
        if (d > 30 && d < 150) item.SetActive(false);
    }, 150);
    lastPlayerPos = PlayerPosition();
}

void FindChunks::RemoveAfterJetpack() {
    ForEachItem([this](eng::GameObject& item, float) { HideChunk(item); });
    lastPlayerPos = PlayerPosition();
}

void FindChunks::RespawnChunksRemove() {
    eng::Debug::Log("remove");
    ForEachItem([this](eng::GameObject& item, float d) {
        if (d <= 10) HideChunk(item);
    }, 10);
    lastPlayerPos = PlayerPosition();
}

void FindChunks::ReturnChunks() {
    _chunks.clear();
    eng::World::Current().FindGameObjectsWithTag("Chunk", _chunks);
    if (_chunks.empty()) return;
    ForEachItem([this](eng::GameObject& item, float d) {
        if (d > 30) ShowChunk(item);
    });
}
