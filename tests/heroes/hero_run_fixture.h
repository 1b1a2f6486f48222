#pragma once
#include <gtest/gtest.h>

#include <string>

#include "bosses/BossFightManager.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "heroes/Ability.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/testing/TestWorld.h"
#include "run/ChunkSpawner.h"
#include "run/Movement.h"

namespace herotest {

// The game scene with a chosen hero, started by a tap. The road is slowed to a crawl and its
// ramp stopped, so nothing reaches the hero while an ability plays out and the road speed is
// the one the test sets (the ramp would overwrite it every frame).
struct HeroRun : ::testing::Test {
    static constexpr float CRAWL = 0.01f;
    eng::TestWorld tw{gametest::GameScenes()};

    void Start(int hero) {
        eng::Prefs::SetInt("CurrentHero", hero);
        tw.LoadScene(content::GAME_SCENE);
        tw.RunFrames(2);
        tw.Tap();
        tw.RunFrames(3);
        ASSERT_NE(Movement::Instance, nullptr);
        ASSERT_NE(Movement::Instance->Spawner(), nullptr);
        Crawl();
    }
    // The road standing still, for the long waits: nothing arrives, and no speed change shows.
    void Halt() {
        Crawl();
        Movement::Instance->Spawner()->movingSpeed = 0;
    }
    void Crawl() {
        // Nor does the mover's own slow rise change the speed the test reads, nor a boss fight
        // (its score threshold is out of reach) clear the road and shoot at the hero.
        Movement::Instance->scaleSpeed = 0;
        if (BossFightManager::Instance) BossFightManager::Instance->BossFightTargetScore = 1e9f;
        ChunkSpawner* spawner = Movement::Instance->Spawner();
        spawner->speedIncreasing = false;
        spawner->movingSpeed = CRAWL;
    }
    Ability* Skill() const { return Movement::Instance ? dynamic_cast<Ability*>(Movement::Instance->_ablity.Get()) : nullptr; }
    float RoadSpeed() const { return Movement::Instance->Spawner()->movingSpeed; }
    bool Shown(std::string_view name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    // A part of the hero's run body, by name, wherever it hangs.
    eng::GameObject* BodyPart(std::string_view name) {
        eng::GameObject* found = nullptr;
        const eng::GameObject* body = Movement::Instance->Target();
        tw.GetWorld().ForEachObject([&](eng::GameObject& o) {
            if (found || o.Name() != name) return;
            if (&o == body || o.GetTransform().IsChildOf(body->GetTransform())) found = &o;
        });
        return found;
    }
    bool PartShown(std::string_view name) {
        const eng::GameObject* o = BodyPart(name);
        return o && o->ActiveInHierarchy();
    }
};

} // namespace herotest
