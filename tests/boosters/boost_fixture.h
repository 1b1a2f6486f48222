#pragma once
#include <array>
#include <string>

#include "boosters/Boost.h"
#include "boosters/BoosterConfig.h"
#include "content/looks/BoosterPoses.h"
#include "platform/core/GameObject.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/Coin.h"
#include "run/CoinsJetpackSpawner.h"
#include "run/run_manager_fixture.h"

namespace boosttest {

// The run of the run-manager fixture with the scene's booster controller, its bars and the air-coin
// spawner, four upgrade tables of two seconds, the hero controller's booster states and a road
// chunk for the air coins.
struct BoostFixture : runtest::RunFixture {
    std::array<BoosterConfig, 4> configs;
    std::array<eng::Image*, 4> fills{};
    std::array<eng::GameObject*, 4> groups{};
    eng::GameObject* chunk = nullptr;

    BoostFixture() {
        content::AddBoosterStates(*controller);
        const char* names[] = {"Toilet", "Blaster", "Jetpack", "DoubleCoins"};
        for (std::size_t i = 0; i < configs.size(); ++i) {
            configs[i].Name = names[i];
            // Steps shorter than a frame would stretch a countdown to 100 frames.
            configs[i].Duration = {2};
        }
    }

    // Loads the run and starts it with the first tap.
    void StartBoostedRun() {
        Load();
        eng::World& w = tw.GetWorld();
        Boost& b = TheBoost();
        for (std::size_t i = 0; i < configs.size(); ++i) {
            b._boosters[i] = &configs[i];
            fills[i] = b.progressBarBoostUI[i].Get();
            groups[i] = tw.Find("BoosterBar" + std::to_string(i));
        }
        chunk = &w.CreateObject("Chunk");
        chunk->SetTag("Chunk");
        StartRun();
    }

    Boost& TheBoost() { return *Boost::Instance; }
    bool BarShown(int index) const { return groups[static_cast<std::size_t>(index)]->ActiveSelf(); }
    float Fill(int index) const { return fills[static_cast<std::size_t>(index)]->fillAmount; }
    bool ModelShown(int index) {
        eng::GameObject* model = ThePlayer().boosts->BoostItems().boostItems[static_cast<std::size_t>(index)].Get();
        return model && model->ActiveSelf();
    }
    bool ToiletShown() { return DefaultSkinShown(); }
    bool Flag(const char* name) { return BodyAnimator().GetBool(name); }
    float Speed() { return Spawner().movingSpeed; }
    float Multiplier() { return Gm().ScoreMultiplayer(); }
};

} // namespace boosttest
