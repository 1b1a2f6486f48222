#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

class Coin;
namespace eng {
class GameObject;
class Transform;
}

// Lays out the line of air coins for a jetpack flight.
class CoinsJetpackSpawner : public eng::Component {
public:
    static inline CoinsJetpackSpawner* Instance = nullptr;

    const eng::Prefab* coinPrefab = nullptr;
    float distanceBetweenCoins = 3;
    float distanceToSpawn = 0;
    std::vector<float> possibleZValues{-1.1475f, 0.765f, 2.2525f};
    int randomIntervalMin = 10;
    int randomIntervalMax = 20;

    void Awake() override;
    void OnDestroy() override;
    // Returns how many coins it laid.
    int SpawnCoins(float distance);

private:
    eng::Transform* ChunkAt(float x, float chunkSize) const;

    std::vector<eng::GameObject*> _chunks; // the tag search's buffer, kept to spare an allocation
};

// A list of coins kept together on a template; no behaviour of its own.
class CoinsStartRotate : public eng::Component {
public:
    std::vector<eng::Ref<Coin>> _coins;
};
