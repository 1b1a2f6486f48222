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

// The run of the run-manager fixture with the booster controller fully wired: four upgrade tables
// of two seconds, a bar per booster (fill inside a track inside its group, as the HUD has it),
// the hero controller's booster states, and the air-coin spawner on a road chunk.
struct BoostFixture : runtest::RunFixture {
    std::array<BoosterConfig, 4> configs;
    std::array<eng::Image*, 4> fills{};
    std::array<eng::GameObject*, 4> groups{};
    eng::Prefab coinPrefab{"Coin", [](eng::GameObject& root) {
                               root.SetTag("Coin");
                               root.AddComponent<eng::SphereCollider>(0.5f, glm::vec3(0), true);
                               root.AddComponent<Coin>();
                           }};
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
            eng::GameObject& group = w.CreateObject("BarGroup" + std::to_string(i), &tw.Find("Canvas")->GetTransform());
            eng::GameObject& track = w.CreateObject("Track", &group.GetTransform());
            fills[i] = &w.CreateObject("Fill", &track.GetTransform()).AddComponent<eng::Image>();
            group.SetActive(false);
            groups[i] = &group;
            b.progressBarBoostUI[i] = fills[i];
        }
        // The models start hidden, as the scene builds them.
        for (const auto& model : ThePlayer().boosts->BoostItems().boostItems) model->SetActive(false);
        chunk = &w.CreateObject("Chunk");
        chunk->SetTag("Chunk");
        auto& coins = w.CreateObject("CoinsJetpackSpawner").AddComponent<CoinsJetpackSpawner>();
        coins.coinPrefab = &coinPrefab;
        coins.GetTransform().SetPosition({20, 0, 0});
        StartRun();
    }

    Boost& TheBoost() { return *Boost::Instance; }
    bool BarShown(int index) const { return groups[static_cast<std::size_t>(index)]->ActiveSelf(); }
    float Fill(int index) const { return fills[static_cast<std::size_t>(index)]->fillAmount; }
    bool ModelShown(int index) {
        eng::GameObject* model = ThePlayer().boosts->BoostItems().boostItems[static_cast<std::size_t>(index)].Get();
        return model && model->ActiveSelf();
    }
    bool ToiletShown() { return Shown("ToiletSkin0"); }
    bool Flag(const char* name) { return BodyAnimator().GetBool(name); }
    float Speed() { return Spawner().movingSpeed; }
    float Multiplier() { return Gm().ScoreMultiplayer(); }
};

} // namespace boosttest
