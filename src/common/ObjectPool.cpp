/*
 * Reuses hidden copies of templates instead of instantiating each time. Spawn picks a resting copy
 * or has Make add one, places it and shows it; Despawn only flags it, and LateUpdate hides the
 * flagged and the expired ones, after which they can be picked again. A PooledCopy mark on each
 * object leads back to its pool, which lets the free Despawn and SpawnedRef work from the object
 * alone. The spawn count tells one use of a copy from the next.
 */
#include "common/ObjectPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace {

// Marks a copy with the pool it belongs to, so whoever ends it can hand it back.
class PooledCopy final : public eng::Component {
public:
    eng::Ref<ObjectPool> pool;
};

} // namespace

// Copies are made under a hidden holder, so they wake only when first spawned.
ObjectPool::Copy& ObjectPool::Make(const eng::Prefab& prefab) {
    // The holder is made on first need, and again if it has been destroyed.
    if (!_resting) {
        eng::GameObject& holder = eng::World::Current().CreateObject("PoolResting", &GetTransform());
        holder.SetActive(false);
        _resting = &holder;
    }
    eng::GameObject& object = eng::Instantiate(prefab, &_resting.Get()->GetTransform());
    object.AddComponent<PooledCopy>().pool = this;
    // Switched off in its own right, or it would wake as soon as Spawn takes it out from under the
    // hidden holder, before it is placed.
    object.SetActive(false);
    Copy& copy = _copies.emplace_back();
    copy.prefab = &prefab;
    copy.object = &object;
    // The reference points into _copies and holds only until the next copy is added.
    return copy;
}

void ObjectPool::Prewarm(const eng::Prefab& prefab, int count) {
    // A negative count adds nothing; cast unchecked it would become a huge size.
    _copies.reserve(_copies.size() + static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) Make(prefab);
}

eng::GameObject& ObjectPool::Spawn(const eng::Prefab& prefab, glm::vec3 position, glm::quat rotation, float lifetime) {
    Copy* chosen = nullptr;
    // Templates are matched by address, so a prefab must stay where it is while its copies are in
    // use. Entries whose object was destroyed are passed over.
    for (Copy& c : _copies)
        if (c.prefab == &prefab && !c.live && c.object) {
            chosen = &c;
            break;
        }
    if (!chosen) chosen = &Make(prefab);
    eng::GameObject& object = *chosen->object.Get();
    eng::Transform& t = object.GetTransform();
    // Only a copy with a parent needs this, such as a new one under the holder; LateUpdate does
    // not put copies back there.
    if (t.Parent()) t.SetParent(nullptr, false);
    t.SetPosition(position);
    t.SetRotation(rotation);
    chosen->live = true;
    chosen->releasing = false;
    // A new number makes every SpawnedRef to an earlier spawn of this copy read empty.
    ++chosen->spawns;
    // Spawned at 12.0 with lifetime 0.5, it ends in the first late update at 12.5 or later; 0
    // means no end time.
    chosen->endsAt = lifetime > 0 ? eng::Time::GameTime() + lifetime : 0;
    // A copy still showing (its release is due later this frame) plays again from the start.
    if (object.ActiveSelf()) object.SetActive(false);
    object.SetActive(true);
    return object;
}

ObjectPool::Copy* ObjectPool::Find(const eng::GameObject& copy) {
    for (Copy& c : _copies)
        if (c.object.Get() == &copy) return &c;
    return nullptr;
}

const ObjectPool::Copy* ObjectPool::Find(const eng::GameObject& copy) const {
    for (const Copy& c : _copies)
        if (c.object.Get() == &copy) return &c;
    return nullptr;
}

bool ObjectPool::Despawn(const eng::GameObject& copy) {
    Copy* c = Find(copy);
    if (!c) return false;
    // The copy stays live and visible until LateUpdate. A copy already at rest also gives true, so
    // the free Despawn does not destroy it.
    if (c->live) c->releasing = true;
    return true;
}

bool ObjectPool::IsLive(const eng::GameObject& copy) const {
    const Copy* c = Find(copy);
    return c && c->live;
}

std::uint32_t ObjectPool::SpawnNumber(const eng::GameObject& copy) const {
    const Copy* c = Find(copy);
    return c && c->live ? c->spawns : 0;
}

int ObjectPool::LiveCount() const {
    int n = 0;
    for (const Copy& c : _copies) n += c.live ? 1 : 0;
    return n;
}

void ObjectPool::LateUpdate() {
    const double now = eng::Time::GameTime();
    for (Copy& c : _copies) {
        if (!c.live) continue;
        eng::GameObject* object = c.object.Get();
        if (!object) {
            // Destroyed from elsewhere while out: the entry stops counting as live and is not used
            // again.
            c.live = false;
            continue;
        }
        if (c.releasing || (c.endsAt > 0 && now >= c.endsAt)) {
            c.live = false;
            c.releasing = false;
            object->SetActive(false);
        }
    }
}

ObjectPool* ObjectPool::PoolOf(const eng::GameObject& copy) {
    const PooledCopy* mark = copy.GetComponent<PooledCopy>();
    return mark ? mark->pool.Get() : nullptr;
}

SpawnedRef::SpawnedRef(eng::GameObject* object) : _object(object) {
    const ObjectPool* pool = object ? ObjectPool::PoolOf(*object) : nullptr;
    _spawn = pool ? pool->SpawnNumber(*object) : 0;
}

eng::GameObject* SpawnedRef::Get() const {
    eng::GameObject* object = _object.Get();
    if (!object) return nullptr;
    const ObjectPool* pool = ObjectPool::PoolOf(*object);
    // A handle taken at spawn 3 reads empty while the copy rests (number 0) and when it is out
    // again (number 4). Without a pool, only the object's existence counts.
    return !pool || pool->SpawnNumber(*object) == _spawn ? object : nullptr;
}

void Despawn(eng::GameObject& object) {
    // Falls through to a destroy when the object has no mark, its pool is gone or the pool does
    // not know it.
    if (ObjectPool* pool = ObjectPool::PoolOf(object); pool && pool->Despawn(object)) return;
    eng::Destroy(object);
}

eng::GameObject& SpawnFrom(ObjectPool* pool, const eng::Prefab& prefab, glm::vec3 position, glm::quat rotation,
                           float lifetime) {
    if (pool) return pool->Spawn(prefab, position, rotation, lifetime);
    eng::GameObject& object = eng::Instantiate(prefab, position, rotation);
    if (lifetime > 0) eng::Destroy(object, lifetime);
    return object;
}
