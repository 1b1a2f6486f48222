/*
 * Follows a headless Services bundle while it is made, made current, moved, cleared and destroyed.
 * Helpers such as Prefs and Debug reach the services through static Current pointers, so those
 * pointers must stay valid when the owner moves and return to null when it goes. The second test
 * covers the opposite case, where a bundle that was not made current is destroyed and the pointers
 * must stay.
 */
#include <gtest/gtest.h>

#include "platform/services/Ads.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Random.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/Services.h"

namespace eng {
namespace {

TEST(Services, HeadlessServicesBecomeCurrentAndLeaveCleanly) {
    auto services = Services::MakeHeadless(5);
    ASSERT_TRUE(services->log && services->store && services->clock && services->random && services->audio &&
                services->localization && services->ads && services->device);
    services->log->SetStderrEnabled(false);
    services->MakeCurrent();

    // This is noon UTC on 1 June 2026, so the headless clock starts at a fixed time, whatever the
    // machine's clock says.
    EXPECT_EQ(Clock::Current()->UnixSeconds(), 1780315200);
    EXPECT_EQ(Clock::Current()->UtcDate(), "2026-06-01");
    Prefs::SetInt("Coin", 10);
    EXPECT_EQ(services->store->GetInt("Coin"), 10);
    Debug::LogWarning("hello from the game");
    EXPECT_TRUE(services->log->Contains(LogLevel::Warning, "hello from the game"));
    EXPECT_EQ(AudioOutput::Current(), services->audio.get());
    EXPECT_EQ(Localization::Current(), services->localization.get());
    EXPECT_EQ(RewardedAdsSdk::Current(), services->ads.get());
    EXPECT_EQ(Device::Current(), services->device.get());
    EXPECT_NE(dynamic_cast<MemoryStore*>(services->store.get()), nullptr);
    EXPECT_NE(dynamic_cast<ScriptedAdsSdk*>(services->ads.get()), nullptr);

    Random same(5);
    // Both generators are at their first draw, so anything that drew from the current one earlier
    // would break the match.
    EXPECT_EQ(Random::Current()->NextU32(), same.NextU32());

    // The services are held by pointer, so a move keeps their addresses and the Current pointers
    // remain valid. Destroying the emptied source afterwards must not clear them.
    Services moved = std::move(*services);
    EXPECT_EQ(KeyValueStore::Current(), moved.store.get());
    services.reset();
    EXPECT_EQ(Log::Current(), moved.log.get());

    moved.ClearCurrent();
    EXPECT_EQ(Log::Current(), nullptr);
    EXPECT_EQ(KeyValueStore::Current(), nullptr);
    EXPECT_EQ(Clock::Current(), nullptr);
    EXPECT_EQ(Random::Current(), nullptr);
    EXPECT_EQ(Device::Current(), nullptr);

    moved.MakeCurrent();
    {
        // This bundle ends while its services are current and without ClearCurrent, so its
        // destruction has to reset the pointers.
        Services gone = std::move(moved);
    }
    EXPECT_EQ(Log::Current(), nullptr);
    EXPECT_EQ(KeyValueStore::Current(), nullptr);
    EXPECT_EQ(AudioOutput::Current(), nullptr);
    EXPECT_EQ(RewardedAdsSdk::Current(), nullptr);
    Debug::LogError("no log anymore"); // harmless
}

TEST(Services, DestroyingOtherServicesLeavesTheCurrentOnesAlone) {
    auto current = Services::MakeHeadless(1);
    current->MakeCurrent();
    {
        auto other = Services::MakeHeadless(2);
    }
    EXPECT_EQ(Log::Current(), current->log.get());
    EXPECT_EQ(KeyValueStore::Current(), current->store.get());
    current->ClearCurrent();
}

} // namespace
} // namespace eng
