#pragma once
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "content/data/Data.h"
#include "content/looks/Dimensions.h"
#include "platform/core/Prefab.h"

namespace eng {
class AnimatorController;
}

class PoseClipSet;

namespace content {

class BossTemplates;
class HeroTemplates;
class ShellTemplates;

// Sibling order of a chunk's groups; group 0 is the road surface.
enum ChunkGroup { ROAD_GROUP = 0, OBSTACLE_GROUP = 1, CAR_GROUP = 2, COIN_GROUP = 3, BOOSTER_GROUP = 4, GIFT_GROUP = 5 };

// Every template of the game's content, built once from data/ and kept for the whole program so
// the component fields that point at them stay valid. Library::Get() is the one way to them: the
// road's own here, the heroes', the fight's and the shell's through Heroes(), Bosses() and Shell().
class Library {
public:
    static const Library& Get();
    explicit Library(const GameData& data);
    Library(const Library&) = delete;
    ~Library();

    const GameData& Data() const { return _data; }

    const eng::Prefab& Coin() const { return *_coin; }
    const eng::Prefab& Explosion() const { return *_explosion; }
    const eng::Prefab& Infection() const { return *_infection; }
    const eng::Prefab& CoinPickup() const { return *_coinPickup; }
    const eng::Prefab& HideEffect() const { return *_hideEffect; }
    const eng::Prefab& ToiletBreak() const { return *_toiletBreak; }
    const eng::Prefab& ObstacleBreak() const { return *_obstacleBreak; }
    const eng::Prefab& Bullet() const { return *_bullet; }
    const eng::Prefab& BlasterShot() const { return *_blasterShot; }
    const eng::Prefab& Hero(int index) const;
    const HeroTemplates& Heroes() const { return *_heroTemplates; }
    // Built on first use, as a scene asks for them (the game's content is built on the main thread).
    const BossTemplates& Bosses() const;
    const ShellTemplates& Shell() const;
    const eng::Prefab& Managers() const { return *_managers; }
    const eng::Prefab& Pursuer() const { return *_pursuer; }

    const std::vector<const eng::Prefab*>& StartChunks() const { return _startChunks; }
    const std::vector<const eng::Prefab*>& Chunks() const { return _chunks; }
    const eng::Prefab* FindChunk(std::string_view name) const;

    const std::shared_ptr<const eng::AnimatorController>& HeroController() const { return _heroController; }
    const std::shared_ptr<const PoseClipSet>& HeroPoses() const { return _heroPoses; }

private:
    const eng::Prefab* Add(eng::Prefab prefab);
    void BuildChunk(eng::GameObject& root, const ChunkLayout& layout) const;
    void AddBarrier(eng::GameObject& group, const ChunkItem& item, float z) const;
    void AddCar(eng::GameObject& group, const ChunkItem& item, float z) const;
    void AddRamp(eng::GameObject& group, const ChunkItem& item, float z) const;
    void AddCoins(eng::GameObject& group, const ChunkItem& item, float z, bool air) const;
    void AddBooster(eng::GameObject& group, const ChunkItem& item, float z, eng::GameObject& chunk) const;

    GameData _data;
    std::deque<eng::Prefab> _prefabs; // a deque keeps every template at a fixed address
    const eng::Prefab* _coin = nullptr;
    const eng::Prefab* _explosion = nullptr;
    const eng::Prefab* _infection = nullptr;
    const eng::Prefab* _coinPickup = nullptr;
    const eng::Prefab* _hideEffect = nullptr;
    const eng::Prefab* _toiletBreak = nullptr;
    const eng::Prefab* _obstacleBreak = nullptr;
    const eng::Prefab* _bullet = nullptr;
    const eng::Prefab* _blasterShot = nullptr;
    const eng::Prefab* _managers = nullptr;
    const eng::Prefab* _pursuer = nullptr;
    std::unique_ptr<HeroTemplates> _heroTemplates;
    mutable std::unique_ptr<BossTemplates> _bossTemplates;
    mutable std::unique_ptr<ShellTemplates> _shellTemplates;
    std::vector<const eng::Prefab*> _startChunks;
    std::vector<const eng::Prefab*> _chunks;
    std::shared_ptr<const eng::AnimatorController> _heroController;
    std::shared_ptr<const PoseClipSet> _heroPoses;
};

} // namespace content
