#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// The cards of a list (the shop's grid, the inventory's row), kept on the container that lays them
// out. Taking a card shows a resting copy of its template as the last child; putting it back hides
// it. Tabs rebuild their cards whenever they open, so the copies are made once, when the menu is
// built, and every rebuild in play reuses them: opening a tab spawns nothing and takes no heap.
class CardShelf : public eng::Component {
public:
    // Makes `count` resting copies of the template ahead of play.
    void Prewarm(const eng::Prefab& prefab, int count);
    // A copy of the template, shown after the cards already out (a new one when none rests).
    eng::GameObject& Take(const eng::Prefab& prefab);
    // Hides a copy at once; it counts as gone for handles taken with SpawnNumber.
    void Put(eng::GameObject& card);
    // Every copy out goes back to rest: the list is emptied.
    void PutAll();
    // Which showing of the copy is out now (from 1); 0 while it rests or when it is not ours.
    std::uint32_t SpawnNumber(const eng::GameObject& card) const;
    int OutCount() const;

    // Puts the card back on the shelf of the container it lies in, or destroys it if there is none.
    static void Release(eng::GameObject& card);

private:
    struct Copy {
        const eng::Prefab* prefab = nullptr;
        eng::Ref<eng::GameObject> object;
        bool out = false;
        std::uint32_t spawns = 0;
    };
    Copy& Make(const eng::Prefab& prefab);
    Copy* Find(const eng::GameObject& card);
    const Copy* Find(const eng::GameObject& card) const;

    std::vector<Copy> _copies;
};

// A handle to one showing of a shelved card: empty once the card went back to rest, even after it
// came out again for another item.
class ShelvedRef {
public:
    ShelvedRef() = default;
    explicit ShelvedRef(eng::GameObject& card);
    eng::GameObject* Get() const;

private:
    eng::Ref<eng::GameObject> _card;
    std::uint32_t _spawn = 0;
};
