/*
 * Lays a row of air coins ahead of the spawner, long enough for part of a jetpack flight.
 * SpawnCoins works out the length from road speed and boost duration, collects the live chunks,
 * then places the coins one by one and hangs each on the chunk that ChunkAt finds, so that they
 * move with the road.
 */
#include "run/CoinsJetpackSpawner.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/services/Random.h"
#include "run/ChunkSpawner.h"
#include "run/Coin.h"
#include "run/Seams.h"

void CoinsJetpackSpawner::Awake() {
    // The first spawner stays; a later one destroys itself, and OnDestroy leaves Instance alone
    // unless it is its own.
    if (Instance && Instance != this) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    _chunks.reserve(ChunkSpawner::LIVE_CHUNKS_ROOM);
}

void CoinsJetpackSpawner::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The chunk a coin lies on, so that it leaves with the stretch of road it belongs to. A coin
// handed to a chunk behind the hero would vanish with it halfway through the flight.
eng::Transform* CoinsJetpackSpawner::ChunkAt(float x, float chunkSize) const {
    // Fallback for a coin beyond every chunk: the one with the greatest x.
    eng::Transform* ahead = nullptr;
    for (eng::GameObject* chunk : _chunks) {
        eng::Transform& t = chunk->GetTransform();
        if (std::abs(t.Position().x - x) <= chunkSize / 2) return &t;
        if (!ahead || t.Position().x > ahead->Position().x) ahead = &t;
    }
    return ahead;
}

int CoinsJetpackSpawner::SpawnCoins(float distance) {
    if (possibleZValues.size() < 2 || !coinPrefab) return 0;
    float z = possibleZValues[1];
    ChunkSpawner* spawner = eng::World::Current().FindObjectOfType<ChunkSpawner>();
    const float roadSpeed = spawner ? spawner->movingSpeed : 0.0f;
    const float chunkSize = spawner ? spawner->chunkSize : 60.0f;
    const float duration = BoostSeam::Current ? static_cast<float>(BoostSeam::Current->JetpackDuration()) : 0.0f;
    // At road speed 3, a 10-second flight and distance 1 this gives 25.5, so coins 3 apart lie at
    // offsets 0 to 24, nine in all.
    distanceToSpawn = roadSpeed * duration * 0.85f * distance;
    if (!(distanceToSpawn > 0)) return 0;

    _chunks.clear();
    eng::World::Current().FindGameObjectsWithTag("Chunk", _chunks);
    const float x = GetTransform().Position().x;
    int counter = 0;
    int laid = 0;
    float offset = 0;
    do {
        // With the default 10 and 20, a new z is drawn at the eleventh coin and then every 20
        // coins, as the counter goes back to 1, not 0.
        if (counter == randomIntervalMin)
            z = possibleZValues[static_cast<std::size_t>(
                eng::Random::Current()->Range(0, static_cast<int>(possibleZValues.size())))];
        eng::GameObject& coin = eng::World::Current().Instantiate(*coinPrefab, {x + offset, 3.655f, z}, glm::quat(1, 0, 0, 0));
        if (Coin* c = coin.GetComponent<Coin>()) c->IsJetpack = true;
        if (eng::Transform* chunk = ChunkAt(x + offset, chunkSize)) coin.GetTransform().SetParent(chunk);
        ++laid;
        offset += distanceBetweenCoins;
        counter = counter >= randomIntervalMax ? 1 : counter + 1;
    } while (offset < distanceToSpawn);
    return laid;
}
