/*
 * Pools instantiated cards under one container, so a list is rebuilt by hiding and showing copies.
 * Prewarm and Take both create through Make, which appends to _copies; Take marks a copy as out
 * and raises its showing count, and Put clears the mark. Release and ShelvedRef reach the shelf
 * through the card's parent, so a card must stay a direct child of the container.
 */
#include "shop/CardShelf.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tweens/Tween.h"

void CardShelf::Prewarm(const eng::Prefab& prefab, int count) {
    _copies.reserve(_copies.size() + static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        Copy& copy = Make(prefab);
        if (eng::GameObject* o = copy.object.Get()) o->SetActive(false);
    }
}

// The reference points into _copies and is sure to hold only until the next Make, as push_back may
// move the entries.
CardShelf::Copy& CardShelf::Make(const eng::Prefab& prefab) {
    eng::GameObject& object = eng::World::Current().Instantiate(prefab, &GetTransform());
    Copy copy;
    copy.prefab = &prefab;
    copy.object = &object;
    _copies.push_back(copy);
    return _copies.back();
}

eng::GameObject& CardShelf::Take(const eng::Prefab& prefab) {
    Copy* chosen = nullptr;
    for (Copy& c : _copies)
        if (!c.out && c.prefab == &prefab && c.object) {
            chosen = &c;
            break;
        }
    if (!chosen) chosen = &Make(prefab);
    eng::GameObject& object = *chosen->object.Get();
    chosen->out = true;
    ++chosen->spawns;
    object.GetTransform().SetLocalScale(glm::vec3(1));
    // Resting copies are children too, so the last index puts the card behind them and behind the
    // cards taken earlier. Without it, reused cards would appear in the order they were made.
    object.GetTransform().SetSiblingIndex(static_cast<int>(GetTransform().Children().size()) - 1);
    object.SetActive(true);
    return object;
}

void CardShelf::Put(eng::GameObject& card) {
    Copy* copy = Find(card);
    if (!copy) {
        eng::Destroy(card);
        return;
    }
    if (!copy->out) return;
    copy->out = false;
    // A farewell under way must not shrink the card's next showing.
    eng::Tweens::Kill(card);
    card.SetActive(false);
}

void CardShelf::PutAll() {
    for (Copy& c : _copies)
        if (c.out)
            if (eng::GameObject* o = c.object.Get()) Put(*o);
}

std::uint32_t CardShelf::SpawnNumber(const eng::GameObject& card) const {
    const Copy* copy = Find(card);
    return copy && copy->out ? copy->spawns : 0;
}

int CardShelf::OutCount() const {
    int n = 0;
    for (const Copy& c : _copies) n += c.out && c.object ? 1 : 0;
    return n;
}

CardShelf::Copy* CardShelf::Find(const eng::GameObject& card) {
    for (Copy& c : _copies)
        if (c.object.Get() == &card) return &c;
    return nullptr;
}

const CardShelf::Copy* CardShelf::Find(const eng::GameObject& card) const {
    for (const Copy& c : _copies)
        if (c.object.Get() == &card) return &c;
    return nullptr;
}

namespace {

CardShelf* ShelfOf(const eng::GameObject& card) {
    eng::Transform* parent = card.GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<CardShelf>() : nullptr;
}

} // namespace

void CardShelf::Release(eng::GameObject& card) {
    if (CardShelf* shelf = ShelfOf(card))
        shelf->Put(card);
    else
        eng::Destroy(card);
}

ShelvedRef::ShelvedRef(eng::GameObject& card) : _card(&card) {
    if (const CardShelf* shelf = ShelfOf(card)) _spawn = shelf->SpawnNumber(card);
}

// A handle made at a card's first showing holds 1; after Put the shelf reports 0 and after the
// next Take 2, so it reads empty both times. The test against 0 keeps a handle made for a resting
// card empty. A card without a shelf is returned as long as it exists.
eng::GameObject* ShelvedRef::Get() const {
    eng::GameObject* card = _card.Get();
    if (!card) return nullptr;
    const CardShelf* shelf = ShelfOf(*card);
    if (!shelf) return card;
    return shelf->SpawnNumber(*card) == _spawn && _spawn != 0 ? card : nullptr;
}
