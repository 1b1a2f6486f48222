#pragma once
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// Road-clearing operations of the boss fight: hide or show the items of the chunks by their
// distance to the player.
class FindChunks : public eng::Component {
public:
    eng::Ref<eng::GameObject> Player;
    glm::vec3 lastPlayerPos{0};
    const eng::Prefab* _hideEffect = nullptr;

    void Awake() override;
    void Start() override;

    void RemoveChildObjectsExceptTownRoad1();
    void RemoveChunkWithoutParticles();
    void RemoveAfterJetpack();
    void RespawnChunksRemove();
    void ReturnChunks();

    void HideChunk(eng::GameObject& item);
    void ShowChunk(eng::GameObject& item);

private:
    // Every item of every chunk with its distance to the player; chunks far beyond `reach` skipped.
    template <class F> void ForEachItem(F&& f, float reach = std::numeric_limits<float>::infinity());
    // The same over only the items `wants` takes.
    template <class Wants, class F> void ForEachItem(Wants&& wants, F&& f, float reach);
    glm::vec3 PlayerPosition() const;
    void SpawnHideEffect(const eng::GameObject& item);

    // The chunk search's buffer, kept so clearing the road every frame of a fight allocates nothing.
    std::vector<eng::GameObject*> _chunks;
};
