/*
 * Drives a headless world for the allocation tests by queueing input and stepping fixed frames.
 * The constructor only registers the scenes, so a test loads one, directly or through StartRun,
 * before it plays.
 */
#include "GameWorld.h"

#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/input/Input.h"
#include "platform/services/Audio.h"
#include "platform/services/Log.h"
#include "run/Player.h"

namespace alloc_test {

std::unique_ptr<eng::Services> QuietServices(unsigned seed) {
    auto services = eng::Services::MakeHeadless(seed);
    services->audio = std::make_unique<eng::SilentAudio>();
    services->log = std::make_unique<eng::Log>(eng::LogLevel::Warning, false);
    return services;
}

GameWorld::GameWorld(std::unique_ptr<eng::Services> services) : world(std::move(services)) { content::RegisterScenes(world); }

void GameWorld::Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(FRAME);
}

// Rounds to the nearest whole frame: 0.51 s is 30.6 frames, plus 0.5 and cut to 31.
void GameWorld::Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

void GameWorld::Tap(glm::vec2 at, int framesAfter) {
    world.GetInput().QueuePointerDown(at);
    Frames(1);
    // With framesAfter 0 the release stays queued until a later step.
    world.GetInput().QueuePointerUp(at);
    Frames(framesAfter);
}

void GameWorld::Crash() {
    // Without a player, or with one already dead, nothing happens.
    if (!Player::Instance || Player::Instance->_death) return;
    eng::GameObject& barrier = world.CreateObject("CountedBarrier");
    barrier.SetTag("Obstacles");
    // Calls the trigger handler directly, so no physics step is needed to make the hit.
    Player::Instance->OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
    world.Destroy(barrier);
}

void GameWorld::StartRun(int framesAfter) {
    world.LoadSceneNow(content::GAME_SCENE);
    Frames(2);
    Tap(CENTRE, framesAfter);
}

} // namespace alloc_test
