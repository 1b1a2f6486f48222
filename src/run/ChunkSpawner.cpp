/*
 * Lays the opening road in Awake, holds the speed at zero until a tap, then ramps it up in Update
 * and adds a batch of chunks whenever the last one comes near. lastChunk ties the steps together:
 * each new chunk is placed one chunkSize beyond it and then replaces it. Chunks ahead start with
 * their children hidden, and the chunks of the opening road are also removed on a delay after a
 * refill. A routine started in Awake sways the road every frame for as long as it runs.
 */
#include "run/ChunkSpawner.h"

#include <algorithm>

#include "common/DelayTimer.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"
#include "run/RunnerChunk.h"
#include "run/ShowChunk.h"

void ChunkSpawner::Awake() {
    chunksBackup = chunks;
    // The configured speed is kept aside because zero is what marks the run as not yet started:
    // Update accepts the starting tap only while movingSpeed is 0.
    speedStart = movingSpeed;
    movingSpeed = 0;
    StartRoutine(Roaddistortion());
    if (Movement::Instance) Movement::Instance->SetActiveAbilityButton(false);
    // A long start road: what lies beyond the show zone waits empty, as refilled chunks do, so the
    // far road costs nothing until the zone reveals it.
    const ShowChunk* showZone = eng::FindObjectOfType<ShowChunk>();
    const float showX = showZone ? showZone->GetTransform().Position().x : 0.0f;
    for (int i = 0; i < initialSpawnCount; ++i) {
        // Only the first chunk comes from Startchunks. If that list is empty its place stays
        // vacant, since positions follow the index and not the number of chunks laid.
        const eng::Prefab* prefab = PickTemplate(i == 0 ? Startchunks : chunks);
        if (!prefab) continue;
        eng::GameObject& copy = SpawnChunk(*prefab);
        copy.SetActive(true);
        const float x = chunkSize * static_cast<float>(i);
        copy.GetTransform().SetPosition({x, 0, GetTransform().Position().z});
        // The near edge decides, so a chunk that already reaches into the zone stays visible. With
        // chunkSize 60 and the zone at x 100, the chunk at 120 begins at 90 and is shown, while
        // the one at 180 begins at 150 and is emptied.
        if (showZone && x - chunkSize / 2 > showX)
            for (eng::Transform* child : copy.GetTransform().Children()) child->GetGameObject().SetActive(false);
        lastChunk = &copy;
        lastChanksForDelete.emplace_back(&copy);
    }
    currentCount = initialSpawnCount;
}

const eng::Prefab* ChunkSpawner::PickTemplate(const std::vector<const eng::Prefab*>& from) const {
    if (from.empty()) return nullptr;
    // The list's size is passed as the upper bound, so Range must exclude it: the size itself is
    // not a valid index.
    return from[static_cast<std::size_t>(eng::Random::Current()->Range(0, static_cast<int>(from.size())))];
}

eng::GameObject& ChunkSpawner::SpawnChunk(const eng::Prefab& prefab) {
    eng::GameObject& copy = eng::World::Current().Instantiate(prefab);
    if (RunnerChunk* rc = copy.GetComponent<RunnerChunk>()) {
        rc->spawner = this;
    } else {
        eng::Debug::LogError("Chunk template '" + prefab.name + "' has no RunnerChunk");
    }
    return copy;
}

void ChunkSpawner::Update() {
    if (speedIncreasing) {
        elapsedTime += eng::Time::DeltaTime();
        if (elapsedTime < speedIncreaseDuration) {
            // A linear ramp from 0.16 to targetSpeed, replacing speedStart from the first frame
            // after the tap. With a target of 3 and a duration of 2100 seconds, the speed after
            // 1050 seconds is 0.16 + 2.84 * 0.5 = 1.58.
            movingSpeed = 0.16f + (targetSpeed - 0.16f) * std::clamp(elapsedTime / speedIncreaseDuration, 0.0f, 1.0f);
        } else {
            movingSpeed = targetSpeed;
            speedIncreasing = false;
        }
    }
    // Comes after the ramp so that a loss overrides the speed computed in this same frame.
    if (lost) {
        movingSpeed = 0;
        speedIncreasing = false;
    }
    // With the default five chunks of 60 the last one starts at x 240, so the first refill waits
    // until it has come down to 70.
    if (eng::GameObject* last = lastChunk.Get(); last && last->GetTransform().Position().x <= 70 && !_spawniung) {
        _spawniung = true;
        NewSpawnFragment();
    }
    const bool playerDead = Player::Instance && Player::Instance->_death;
    // A lost run also has zero speed, so the death check keeps a tap after dying from starting it
    // again.
    if (eng::Input::Current().GetMouseButtonDown(0) && movingSpeed == 0 && !playerDead) {
        movingSpeed = speedStart;
        startGameEvent.Invoke();
        if (Movement::Instance) {
            if (eng::GameObject* hero = Movement::Instance->Target())
                if (auto* animator = hero->GetComponent<eng::Animator>()) animator->SetBool("Idle", false);
            Movement::Instance->SetActiveAbilityButton(true);
        }
        if (PoliceZubbo::Instance) PoliceZubbo::Instance->StartMoveForward();
        speedIncreasing = true;
    }
}

void ChunkSpawner::NewSpawnFragment() {
    for (int i = 0; i < initialSpawnCount; ++i) {
        if (static_cast<std::size_t>(i) >= lastChanksForDelete.size()) break;
        eng::Ref<eng::GameObject> chunk = lastChanksForDelete[static_cast<std::size_t>(i)];
        eng::Ref<ChunkSpawner> self(this);
        // The delayed call holds Refs instead of raw pointers, because the spawner or the chunk
        // may be gone when the five seconds are over.
        DelayTimer::RunWithDelay(
            [self, chunk] {
                if (ChunkSpawner* s = self.Get()) s->DestroyChunkIfRunGoesOn(chunk);
            },
            5.0f);
    }
    for (int i = 0; i < initialSpawnCount; ++i) {
        const eng::Prefab* prefab = PickTemplate(chunks);
        if (!prefab) break;
        eng::GameObject& copy = SpawnChunk(*prefab);
        for (eng::Transform* child : copy.GetTransform().Children()) child->GetGameObject().SetActive(false);
        ++currentCount;
        // lastChunk is read again on each pass because the previous pass moved it on. With the
        // last chunk at 70 and chunkSize 60, the batch lands at 130, 190, 250 and so on, without
        // gaps.
        const float lastX = lastChunk ? lastChunk->GetTransform().Position().x : 0.0f;
        copy.GetTransform().SetPosition({lastX + chunkSize, 0, GetTransform().Position().z});
        lastChunk = &copy;
    }
    _spawniung = false;
}

void ChunkSpawner::DestroyChunk(eng::GameObject*) {}

void ChunkSpawner::DestroyChunkIfRunGoesOn(const eng::Ref<eng::GameObject>& chunk) {
    // Checked when the delay runs out, not when it is set, so a run that ended in between keeps
    // its road under the end window.
    if (GameManager::Instance && GameManager::Instance->GameEnd) return;
    if (eng::GameObject* c = chunk.Get()) eng::Destroy(*c);
}

// Moves the bend back and forth between about -4 and 4, turning at each limit; _isright is true
// while the value falls. The step is per frame, not per second: at 0.01 a sweep from one limit to
// the other takes about 800 frames.
eng::Routine ChunkSpawner::Roaddistortion() {
    for (;;) {
        const float d = _directionRoadDistirtion;
        float step;
        if (d >= 4) {
            _isright = true;
            step = -_speedRoadDistriction;
        } else if (d <= -4) {
            _isright = false;
            step = _speedRoadDistriction;
        } else {
            step = _isright ? -_speedRoadDistriction : _speedRoadDistriction;
        }
        _directionRoadDistirtion = d + step;
        eng::World::Current().Render().horizontalBendSize = _directionRoadDistirtion;
        co_await eng::NextFrame{};
    }
}
